// The components screens place on forms: labels, buttons, panels, images, timers, lists, edits, grids.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Form.h"

class QTimer;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Base of every visible component: a rectangle on a form or panel with a font, colours and events.
// Place it with Setup(parent, left, top, width, height[, caption]) in the screen's constructor. A
// component takes the form's Font and Color at Setup unless SetFont / SetColor gave it its own, so
// set the form's before placing components. Handlers that throw are reported like form handlers.
class TControl : public TKeyTarget {
 public:
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  void Setup(TContainer* parent, int left, int top, int width, int height);
  void SetBounds(int left, int top, int width, int height);
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void SetVisible(bool v);
  bool Visible() const { return visible_; }
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  void SetEnabled(bool e);
  bool Enabled() const { return enabled_; }
  void SetHint(const std::string& h);
  void SetCursor(TCursor c);
  virtual void SetFont(const TFont& f);
  const TFont& Font() const { return font_; }
  virtual void SetColor(TColor c);
  TColor Color() const { return color_; }
  void Repaint();
  void Invalidate();
  void BringToFront();
  void SetFocus();
  TForm* OwnerForm() const { return form_; }
  QWidget* Widget() const { return w_; }

  std::function<void()> OnClick;
  std::function<void(TMouseButton, TShiftState, int, int)> OnMouseDown;
  std::function<void(TMouseButton, TShiftState, int, int)> OnMouseUp;
  std::function<void(TShiftState, int, int)> OnMouseMove;

  // Layer plumbing: event delivery from the widget.
  void FireClick();
  void FireMouseDown(TMouseButton b, TShiftState s, int x, int y);
  void FireMouseUp(TMouseButton b, TShiftState s, int x, int y);
  void FireMouseMove(TShiftState s, int x, int y);

 protected:
  explicit TControl(QWidget* w);
  virtual void Applied() {}  // font or colour changed
  QPointer<QWidget> w_;
  TForm* form_ = nullptr;
  TFont font_;
  TColor color_ = clBtnFace;
  bool fontSet_ = false, colorSet_ = false;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
};

// A text; transparent labels show what lies beneath them. Clicks go to the label, not the form.
// As labels are, it sizes itself to its text (AutoSize on): boxes of a fixed size (centred or
// right-aligned texts) need SetAutoSize(false).
class TLabel : public TControl {
 public:
  TLabel();
  void Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption = "");
  void SetCaption(const std::string& c);
  const std::string& Caption() const { return caption_; }
  void SetTransparent(bool t);
  bool Transparent() const { return transparent_; }
  void SetAlignment(TAlignment a);
  // On: the label takes the size of its text whenever caption or font change.
  void SetAutoSize(bool a);
  void SetWordWrap(bool w);
  void SetFont(const TFont& f) override;

  // Layer plumbing.
  void PaintOn(class QPainter& p);

 private:
  void Fit();
  std::string caption_;
  bool transparent_ = false, autoSize_ = true, wordWrap_ = false;
  TAlignment align_ = taLeftJustify;
  int designWidth_ = 0, designHeight_ = 0;  // the box the layout gave, kept for when sizing to the text stops
};

class TButton : public TControl {
 public:
  TButton();
  void Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption = "");
  void SetCaption(const std::string& c);
  const std::string& Caption() const { return caption_; }
  void Click() { FireClick(); }

 protected:
  void Applied() override;

 private:
  std::string caption_;
};

// A button that draws a glyph (its bottom-left pixel's colour is see-through) and a caption; a flat
// one shows no frame until the pointer is over it. It never takes the focus.
class TSpeedButton : public TControl {
 public:
  TSpeedButton();
  void Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption = "");
  void SetCaption(const std::string& c);
  const std::string& Caption() const { return caption_; }
  void SetGlyph(const TBitmap& b);
  const TBitmap& Glyph() const { return glyph_; }
  void SetFlat(bool f);
  bool Flat() const { return flat_; }
  void SetDown(bool d);
  bool Down() const { return down_; }
  void Click() { FireClick(); }

  // Layer plumbing.
  void PaintOn(class QPainter& p, bool hover, bool pressed);

 private:
  std::string caption_;
  TBitmap glyph_;
  bool flat_ = false, down_ = false;
};

// A container with a colour and a raised edge; components placed on it are clipped to it.
class TPanel : public TControl, public TContainer {
 public:
  TPanel();
  void Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption = "");
  void SetCaption(const std::string& c);
  void SetBevel(bool raised);  // false: no edge
  QWidget* ContainerWidget() const override { return w_; }
  TForm* OwnerForm() override { return form_; }

  // Layer plumbing.
  void PaintOn(class QPainter& p);

 private:
  std::string caption_;
  bool bevel_ = true;
};

// A picture with a canvas of its own; mouse coordinates are the picture's. Drawing on Canvas(),
// LoadFromFile and Assign show at once; after changing Picture() in other ways call Invalidate().
class TImage : public TControl {
 public:
  TImage();
  void Setup(TContainer* parent, int left, int top, int width, int height);
  // The picture shown; draw on it through Canvas() (sized to the component when still empty).
  TBitmap& Picture() { return picture_; }
  TCanvas& Canvas();
  void LoadFromFile(const std::string& path);  // throws EPictureError
  void Assign(const TGraphic& g);
  void Clear();
  void SetTransparent(bool t);
  void SetStretch(bool s);

  // Layer plumbing.
  void PaintOn(class QPainter& p);
  bool screenDirty = false;

 private:
  void Hook();
  TBitmap picture_;
  bool transparent_ = false, stretch_ = false;
};

// Calls OnTimer every Interval ms while enabled. Ticks come only from an event loop: never during
// a busy wait, and a tick that fell due meanwhile comes once, after it.
class TTimer {
 public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;
  void SetInterval(int ms);
  int Interval() const { return interval_; }
  void SetEnabled(bool e);
  bool Enabled() const { return enabled_; }
  std::function<void()> OnTimer;

 private:
  void Apply();
  QTimer* timer_;
  int interval_ = 1000;
  bool enabled_ = true;
};

class TListBox : public TControl {
 public:
  TListBox();
  void Setup(TContainer* parent, int left, int top, int width, int height);
  void Add(const std::string& s);
  void Clear();
  int Count() const;
  std::string Item(int i) const;
  int ItemIndex() const;
  void SetItemIndex(int i);
  void SetFont(const TFont& f) override;

 protected:
  void Applied() override;
};

class TEdit : public TControl {
 public:
  TEdit();
  void Setup(TContainer* parent, int left, int top, int width, int height, const std::string& text = "");
  std::string Text() const;
  void SetText(const std::string& t);
  void SetMaxLength(int n);
  void SetReadOnly(bool r);
  // Keeps only what the game's Latin-1 texts can hold: control characters, typed, pasted or set,
  // are dropped; a typed letter or a paste holding a letter outside Latin-1 is refused whole (the
  // text stays as it was) and OnRefused tells the screen, which says so to the player.
  void SetPrintableOnly();
  std::function<void()> OnChange;
  std::function<void()> OnRefused;

 protected:
  void Applied() override;
};

enum TComboStyle { csDropDown, csDropDownList };

class TComboBox : public TControl {
 public:
  TComboBox();
  void Setup(TContainer* parent, int left, int top, int width, int height);
  void SetStyle(TComboStyle s);
  void Add(const std::string& s);
  void Clear();
  int Count() const;
  std::string Item(int i) const;
  int ItemIndex() const;
  void SetItemIndex(int i);  // does not fire OnChange
  std::string Text() const;
  void SetText(const std::string& t);
  std::function<void()> OnChange;  // the user picked or typed

 protected:
  void Applied() override;

 private:
  bool quiet_ = false;
};

class TCheckBox : public TControl {
 public:
  TCheckBox();
  void Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption = "");
  bool Checked() const;
  void SetChecked(bool c);
  void SetCaption(const std::string& c);

 protected:
  void Applied() override;
};

class TMemo : public TControl {
 public:
  TMemo();
  void Setup(TContainer* parent, int left, int top, int width, int height);
  void Add(const std::string& line);
  void Clear();
  std::string Text() const;
  void SetText(const std::string& t);
  void SetReadOnly(bool r);
  void SetScrollBars(bool vertical);

 protected:
  void Applied() override;
};

enum TGridDrawStateFlag : uint8_t { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = uint8_t;

// A grid of texts the program may draw over: column widths, row heights, fixed rows, a selected
// row, per-column fonts and alignment, an optional picture behind the cells, vertical scrolling.
class TStringGrid : public TControl {
 public:
  TStringGrid();
  void Setup(TContainer* parent, int left, int top, int width, int height);

  void SetColCount(int n);
  int ColCount() const { return cols_; }
  void SetRowCount(int n);
  int RowCount() const { return rows_; }
  void SetFixedRows(int n);
  int FixedRows() const { return fixedRows_; }
  void SetFixedCols(int n);
  int FixedCols() const { return fixedCols_; }
  void SetDefaultColWidth(int w);
  void SetColWidth(int col, int w);
  int ColWidth(int col) const;
  void SetDefaultRowHeight(int h);
  void SetRowHeight(int row, int h);
  int RowHeight(int row) const;
  void SetGridLineWidth(int w);
  void SetRowSelect(bool r) { rowSelect_ = r; }

  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, const std::string& s);
  void ClearCells();
  void InsertRow(int row);  // a blank row before row (or at the end)
  void DeleteRow(int row);

  int Row() const { return row_; }
  int Col() const { return col_; }
  // Selects a cell; OnSelectCell is asked first, as for a click.
  void SetRow(int r);
  void SetCol(int c);
  int TopRow() const { return topRow_; }
  void SetTopRow(int r);
  int VisibleRowCount() const;

  void SetColumnFont(int col, const TFont& f);
  void SetColumnAlignment(int col, TAlignment a);
  void SetBackground(const TBitmap& b);
  void ClearBackground();

  // The canvas OnDrawCell draws on (the grid's own image while a cell is drawn).
  TCanvas& Canvas() { return canvas_; }
  bool DefaultDrawing = true;
  std::function<void(int col, int row, const TRect& rect, TGridDrawState state)> OnDrawCell;
  std::function<void(int col, int row, bool& canSelect)> OnSelectCell;

  // Layer plumbing.
  void Render(class QImage& img);
  bool CellAt(int x, int y, int& col, int& row) const;
  void ClickAt(int x, int y);
  void Scroll(int delta);
  void SyncScrollBar();

 private:
  bool TrySelect(int col, int row);
  int cols_ = 5, rows_ = 5, fixedRows_ = 1, fixedCols_ = 0;
  int defaultColWidth_ = 64, defaultRowHeight_ = 24, lineWidth_ = 1;
  std::vector<int> colWidths_, rowHeights_;
  std::vector<std::vector<std::string>> cells_;  // [row][col]
  std::vector<TFont> colFonts_;
  std::vector<bool> colFontSet_;
  std::vector<TAlignment> colAlign_;
  int row_ = 1, col_ = 0, topRow_ = 1;
  bool rowSelect_ = true;
  TBitmap background_;
  bool hasBackground_ = false;
  TCanvas canvas_;
};
