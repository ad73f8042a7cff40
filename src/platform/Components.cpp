// Components on Qt widgets: the drawn ones (label, speed button, panel, image, grid) paint themselves.
#include "platform/Components.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QValidator>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

#include "platform/QtGlue.h"

namespace {

using qtglue::ButtonOf;
QColor Q(TColor c) { return QColor::fromRgb(ToQRgb(c)); }
using qtglue::ShiftOf;
QString ToQ(const std::string& s) { return qtglue::TextToQ(s); }
std::string FromQ(const QString& s) { return qtglue::TextFromQ(s); }


// Gives the horizontal part only; a caller adds its own vertical flag. Values other than right and
// center fall back to left.
Qt::Alignment AlignOf(TAlignment a) {
  switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
  }
}

// Hands a widget's mouse input to its component. Drawn components keep the input (it never reaches
// the form beneath) and make their own clicks; standard widgets go on with their own behaviour.
class MouseForwarder : public QObject {
 public:
  // The filter is made a child of the widget it watches, so Qt deletes both together. Drawn
  // components pass own as true, standard ones false.
  MouseForwarder(TControl* c, bool own, QObject* parent) : QObject(parent), control(c), ownsInput(own) {}
  TControl* control;
  bool ownsInput;
  bool pressed = false;
  // Returning true ends the event here; returning false lets the widget handle it afterwards. So
  // for a standard widget the mouse handlers run before the widget itself reacts.
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = static_cast<QWidget*>(o);
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      // Qt sends the second press of a quick pair as a double click. Taking it as a press lets two
      // fast clicks on a drawn component give two OnClick calls.
      case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(e);
        QPoint p = m->position().toPoint();
        if (m->button() == Qt::LeftButton) pressed = true;
        control->FireMouseDown(ButtonOf(m->button()), ShiftOf(m->modifiers(), m->buttons()), p.x(), p.y());
        // Drawn components may look different while pressed, so they are painted again on press
        // and release.
        if (ownsInput) w->update();
        return ownsInput;
      }
      case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(e);
        QPoint p = m->position().toPoint();
        // A click needs a left press that began on this widget and a release inside it. On a
        // widget 80 wide, a press at x 10 and a release at x 90 give OnMouseUp but no OnClick.
        bool click = m->button() == Qt::LeftButton && pressed && w->rect().contains(p);
        if (m->button() == Qt::LeftButton) pressed = false;
        if (ownsInput) {
          w->update();
          // Drawn components get OnClick before OnMouseUp. A push button gets them the other way
          // round, as Qt emits its clicked signal only after this filter has returned.
          if (click) control->FireClick();
        }
        control->FireMouseUp(ButtonOf(m->button()), ShiftOf(m->modifiers(), m->buttons()), p.x(), p.y());
        return ownsInput;
      }
      case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(e);
        QPoint p = m->position().toPoint();
        control->FireMouseMove(ShiftOf(m->modifiers(), m->buttons()), p.x(), p.y());
        return ownsInput;
      }
      // Repaints for the hover look, but leaves the event to Qt, which keeps its own under-mouse
      // state.
      case QEvent::Enter:
      case QEvent::Leave:
        if (ownsInput) w->update();
        return false;
      default:
        return false;
    }
  }
};

template <typename Owner>
class DrawnWidget : public QWidget {
 public:
  // With tracking on, Qt sends moves with no button held, so OnMouseMove also runs for a plain
  // hover.
  explicit DrawnWidget(Owner* o) : owner(o) { setMouseTracking(true); }
  Owner* owner = nullptr;
  bool Hover() const { return underMouse(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    if (!owner) return;
    QPainter p(this);
    owner->PaintOn(p);
  }
};

// Paints through its owner like DrawnWidget, but passes hover and pressed too. Both are read from
// Qt at paint time, so a change shows only once something asks for a repaint.
class SpeedButtonWidget : public QWidget {
 public:
  explicit SpeedButtonWidget(TSpeedButton* o) : owner(o) { setMouseTracking(true); }
  TSpeedButton* owner;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    owner->PaintOn(p, underMouse(), (QApplication::mouseButtons() & Qt::LeftButton) && underMouse());
  }
};

// Changes only the named roles of the widget's present palette. Without a base the background
// roles stay as they are, which is what TButton uses.
void ApplyPalette(QWidget* w, TColor text, std::optional<TColor> base) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::WindowText, Q(text));
  pal.setColor(QPalette::ButtonText, Q(text));
  pal.setColor(QPalette::Text, Q(text));
  if (base) {
    pal.setColor(QPalette::Base, Q(*base));
    pal.setColor(QPalette::Window, Q(*base));
  }
  w->setPalette(pal);
}

}  // namespace

// ---------------------------------------------------------------- control

TControl::TControl(QWidget* w) : w_(w) {
  // Default answers to keys: a control takes them while visible and enabled, and a key press
  // counts as a click. Both lambdas hold this, so they are valid only as long as the control stays
  // at its address.
  AnswersKeys = [this] { return Visible() && Enabled(); };
  PressByKey = [this] { FireClick(); };
}

TControl::~TControl() {
  if (w_) delete w_.data();
}

// Puts the control on its parent. The form's font and color are taken only where none was set
// before, and only at this moment. Applied must come after that, so the widget gets the final font
// and colors.
void TControl::Setup(TContainer* parent, int left, int top, int width, int height) {
  if (parent) {
    form_ = parent->OwnerForm();
    if (!fontSet_ && form_) font_ = form_->Font;
    if (!colorSet_ && form_) color_ = form_->Color;
    if (w_) w_->setParent(parent->ContainerWidget());
  }
  Applied();
  SetBounds(left, top, width, height);
  // Comes last because QWidget::setParent hides the widget; without this line a control would stay
  // unseen after moving to its parent.
  if (w_) w_->setVisible(visible_);
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  // A negative size becomes 0; the position is taken as given and may be negative.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  if (w_) w_->setGeometry(left_, top_, width_, height_);
}

void TControl::SetVisible(bool v) {
  visible_ = v;
  // A QWidget shown without a parent opens as a window of its own. Until there is a parent only
  // visible_ is kept, and Setup applies it.
  if (w_ && w_->parentWidget()) w_->setVisible(v);
}

void TControl::SetEnabled(bool e) {
  enabled_ = e;
  if (w_) {
    w_->setEnabled(e);
    // Drawn components choose their text color from enabled_, so the change needs a repaint.
    w_->update();
  }
}

void TControl::SetHint(const std::string& h) {
  if (w_) w_->setToolTip(ToQ(h));
}

void TControl::SetCursor(TCursor c) {
  if (!w_) return;
  // Cursors other than the cross and the hand are shown as the arrow.
  w_->setCursor(c == crCross ? Qt::CrossCursor : c == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TControl::SetFont(const TFont& f) {
  font_ = f;
  // Marks the font as the control's own, so a later Setup does not replace it with the form's.
  fontSet_ = true;
  Applied();
  if (w_) w_->update();
}

void TControl::SetColor(TColor c) {
  color_ = c;
  // Same rule as for the font: from here on Setup leaves color_ alone.
  colorSet_ = true;
  Applied();
  if (w_) w_->update();
}

// Paints at once, before returning, and only if the widget is visible. Invalidate just asks for a
// paint, and Qt may join several such requests into one.
void TControl::Repaint() {
  if (w_ && w_->isVisible()) w_->repaint();
}

void TControl::Invalidate() {
  if (w_) w_->update();
}

void TControl::BringToFront() {
  if (w_) w_->raise();
}

void TControl::SetFocus() {
  if (w_) w_->setFocus();
}

// The Fire methods share one rule: nothing happens without a handler or while this control's own
// enabled_ is off. Handlers run inside Application().Guard.
void TControl::FireClick() {
  if (OnClick && enabled_) Application().Guard([this] { OnClick(); });
}

void TControl::FireMouseDown(TMouseButton b, TShiftState s, int x, int y) {
  if (OnMouseDown && enabled_) Application().Guard([&] { OnMouseDown(b, s, x, y); });
}

void TControl::FireMouseUp(TMouseButton b, TShiftState s, int x, int y) {
  if (OnMouseUp && enabled_) Application().Guard([&] { OnMouseUp(b, s, x, y); });
}

void TControl::FireMouseMove(TShiftState s, int x, int y) {
  if (OnMouseMove && enabled_) Application().Guard([&] { OnMouseMove(s, x, y); });
}

// ---------------------------------------------------------------- label

TLabel::TLabel() : TControl(new DrawnWidget<TLabel>(this)) {
  w_->installEventFilter(new MouseForwarder(this, true, w_));
}

// The size given here is kept apart from width_ and height_, since Fit overwrites those. Fit must
// follow the base Setup, because it does nothing until the widget has a parent.
void TLabel::Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption) {
  caption_ = caption;
  designWidth_ = width;
  designHeight_ = height;
  TControl::Setup(parent, left, top, width, height);
  Fit();
}

void TLabel::SetCaption(const std::string& c) {
  caption_ = c;
  Fit();
  if (w_) w_->update();
}

void TLabel::SetTransparent(bool t) {
  transparent_ = t;
  if (w_) w_->update();
}

void TLabel::SetAlignment(TAlignment a) {
  align_ = a;
  if (w_) w_->update();
}

void TLabel::SetAutoSize(bool a) {
  autoSize_ = a;
  // Fit returns early once autoSize_ is off, so the size from Setup is put back here. When it is
  // turned on, the Fit below sets the size to the text.
  if (!a) SetBounds(left_, top_, designWidth_, designHeight_);
  Fit();
  if (w_) w_->update();
}

void TLabel::SetWordWrap(bool w) {
  wordWrap_ = w;
  // A wrapped label needs a fixed width to break lines at, so it goes back to the size from Setup.
  // Fit leaves it alone while wrapping is on.
  if (w) SetBounds(left_, top_, designWidth_, designHeight_);
  if (w_) w_->update();
}

void TLabel::SetFont(const TFont& f) {
  TControl::SetFont(f);
  // The text takes a different width and height in the new font.
  Fit();
}

// Shrinks or grows the label to one line of its text, with the top left corner kept in place. At
// (10, 20), with a text 62 wide and 15 high, the bounds become 10, 20, 62, 15. An empty caption
// gives width 0.
void TLabel::Fit() {
  if (!autoSize_ || wordWrap_ || !w_ || !w_->parentWidget()) return;
  QFontMetrics fm(ToQFont(font_));
  SetBounds(left_, top_, fm.horizontalAdvance(ToQ(caption_)), fm.height());
}

void TLabel::PaintOn(QPainter& p) {
  // A transparent label paints only its text, so whatever lies beneath shows through.
  if (!transparent_) p.fillRect(QRect(0, 0, width_, height_), Q(color_));
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setFont(ToQFont(font_));
  p.setPen(enabled_ ? Q(font_.Color) : Q(clGray));
  // Text starts at the top edge in every alignment; only the horizontal place and the wrapping
  // vary.
  int flags = static_cast<int>(AlignOf(align_)) | Qt::AlignTop | (wordWrap_ ? Qt::TextWordWrap : 0);
  p.drawText(QRect(0, 0, width_, height_), flags, ToQ(caption_));
}

// ---------------------------------------------------------------- button

TButton::TButton() : TControl(new QPushButton) {
  auto* b = static_cast<QPushButton*>(w_.data());
  // In a Qt dialog an auto-default button can be pressed by Enter while the focus is elsewhere;
  // this turns that off.
  b->setAutoDefault(false);
  b->installEventFilter(new MouseForwarder(this, false, b));
  // OnClick comes from Qt's own signal, which also covers the keyboard. The forwarder is made with
  // own set to false so that it adds no second click.
  QObject::connect(b, &QPushButton::clicked, b, [this] { FireClick(); });
}

void TButton::Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption) {
  caption_ = caption;
  TControl::Setup(parent, left, top, width, height);
  static_cast<QPushButton*>(w_.data())->setText(ToQ(caption_));
}

void TButton::SetCaption(const std::string& c) {
  caption_ = c;
  if (w_) static_cast<QPushButton*>(w_.data())->setText(ToQ(c));
}

// Passes no base color, so SetColor on a button changes color_ but not the button's background.
void TButton::Applied() {
  if (!w_) return;
  w_->setFont(ToQFont(font_));
  ApplyPalette(w_, font_.Color, std::nullopt);
}

// ---------------------------------------------------------------- speed button

TSpeedButton::TSpeedButton() : TControl(new SpeedButtonWidget(this)) {
  // WA_Hover makes Qt repaint the widget when the mouse enters or leaves, which the flat look
  // depends on.
  w_->setAttribute(Qt::WA_Hover);
  w_->installEventFilter(new MouseForwarder(this, true, w_));
}

void TSpeedButton::Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption) {
  caption_ = caption;
  TControl::Setup(parent, left, top, width, height);
  // Must follow the base Setup, which may have put the form's color here.
  color_ = clBtnFace;
}

void TSpeedButton::SetCaption(const std::string& c) {
  caption_ = c;
  if (w_) w_->update();
}

void TSpeedButton::SetGlyph(const TBitmap& b) {
  glyph_ = b;
  glyph_.Transparent = true;
  if (w_) w_->update();
}

void TSpeedButton::SetFlat(bool f) {
  flat_ = f;
  if (w_) w_->update();
}

void TSpeedButton::SetDown(bool d) {
  down_ = d;
  if (w_) w_->update();
}

void TSpeedButton::PaintOn(QPainter& p, bool hover, bool pressed) {
  QRect r(0, 0, width_, height_);
  // A button held down by SetDown looks the same as one being pressed.
  bool sunken = pressed || down_;
  // A flat button has a frame only while hovered or sunken, and its face is never filled. Other
  // buttons have both at all times.
  if (!flat_ || (hover && enabled_) || sunken) {
    if (!flat_) p.fillRect(r, Q(clBtnFace));
    // Light comes from the top left: a raised button has white top and left edges and gray bottom
    // and right ones. Sunken swaps the two colors.
    p.setPen(Q(sunken ? clGray : clWhite));
    p.drawLine(0, 0, width_ - 1, 0);
    p.drawLine(0, 0, 0, height_ - 1);
    p.setPen(Q(sunken ? clWhite : clGray));
    p.drawLine(0, height_ - 1, width_ - 1, height_ - 1);
    p.drawLine(width_ - 1, 0, width_ - 1, height_ - 1);
  }
  QFont f = ToQFont(font_);
  QFontMetrics fm(f);
  int gw = glyph_.Empty() ? 0 : glyph_.Width(), gh = glyph_.Empty() ? 0 : glyph_.Height();
  int tw = caption_.empty() ? 0 : fm.horizontalAdvance(ToQ(caption_));
  int gap = (gw && tw) ? 4 : 0;
  // Centers glyph, gap and text as one block. In a width of 100, a 16 wide glyph and a 40 wide
  // text make 16 + 4 + 40 = 60, so x is 20 and the text starts at 40. Sunken moves everything by
  // one pixel right and down.
  int x = (width_ - (gw + gap + tw)) / 2 + (sunken ? 1 : 0);
  int shift = sunken ? 1 : 0;
  if (gw) {
    // ARGB32 gives each pixel an alpha byte, so a pixel set to 0 becomes fully transparent. The
    // loop works on its own image; the glyph keeps its pixels.
    QImage g = glyph_.Picture().convertToFormat(QImage::Format_ARGB32);
    // Alpha is masked off on both sides, so only the color counts: a pixel 0xFFFF00FF matches the
    // key 0xFF00FF.
    uint32_t key = glyph_.KeyColor() & 0xFFFFFFu;
    for (int y = 0; y < g.height(); ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(g.scanLine(y));
      for (int i = 0; i < g.width(); ++i)
        if ((row[i] & 0xFFFFFFu) == key) row[i] = 0;
    }
    if (!enabled_) p.setOpacity(0.45);
    p.drawImage(x, (height_ - gh) / 2 + shift, g);
    // Opacity stays on the painter until changed; without this the caption of a disabled button
    // would be faded on top of being gray.
    p.setOpacity(1.0);
  }
  if (tw) {
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(f);
    p.setPen(enabled_ ? Q(font_.Color) : Q(clGray));
    // drawText takes the baseline here, not the top of the text. With a height of 24, a font
    // height of 14 and an ascent of 11 the baseline is at 5 + 11 = 16.
    p.drawText(x + gw + gap, (height_ - fm.height()) / 2 + fm.ascent() + shift, ToQ(caption_));
  }
}


// ---------------------------------------------------------------- panel

TPanel::TPanel() : TControl(new DrawnWidget<TPanel>(this)) {
  w_->installEventFilter(new MouseForwarder(this, true, w_));
}

void TPanel::Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption) {
  caption_ = caption;
  TControl::Setup(parent, left, top, width, height);
}

void TPanel::SetCaption(const std::string& c) {
  caption_ = c;
  if (w_) w_->update();
}

// Without a bevel no edge is drawn at all; there is no sunken form.
void TPanel::SetBevel(bool raised) {
  bevel_ = raised;
  if (w_) w_->update();
}

void TPanel::PaintOn(QPainter& p) {
  p.fillRect(QRect(0, 0, width_, height_), Q(color_));
  if (bevel_) {
    p.setPen(Q(clWhite));
    p.drawLine(0, 0, width_ - 1, 0);
    p.drawLine(0, 0, 0, height_ - 1);
    p.setPen(Q(clGray));
    p.drawLine(0, height_ - 1, width_ - 1, height_ - 1);
    p.drawLine(width_ - 1, 0, width_ - 1, height_ - 1);
  }
  // Drawn last, so the caption lies over the fill and the bevel.
  if (!caption_.empty()) {
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(ToQFont(font_));
    p.setPen(Q(font_.Color));
    p.drawText(QRect(0, 0, width_, height_), Qt::AlignCenter, ToQ(caption_));
  }
}

// ---------------------------------------------------------------- image

TImage::TImage() : TControl(new DrawnWidget<TImage>(this)) {
  w_->installEventFilter(new MouseForwarder(this, true, w_));
  Hook();
}

// Joins a run of canvas changes into one mark. The first change sets screenDirty and marks the
// widget; later ones do nothing until PaintOn clears the flag. A hundred changes between two
// paints mark it once.
void TImage::Hook() {
  picture_.Canvas().OnChange = [this] {
    if (!screenDirty) {
      screenDirty = true;
      MarkScreenDirty(w_);
    }
  };
}

void TImage::Setup(TContainer* parent, int left, int top, int width, int height) {
  TControl::Setup(parent, left, top, width, height);
}

// An empty picture first gets the control's present size, so there is something to draw on. Once
// it exists, resizing the control does not resize it.
TCanvas& TImage::Canvas() {
  if (picture_.Empty()) picture_.SetSize(width_, height_);
  return picture_.Canvas();
}

void TImage::LoadFromFile(const std::string& path) {
  picture_.LoadFromFile(path);
  MarkScreenDirty(w_);
}

void TImage::Assign(const TGraphic& g) {
  picture_.Assign(g);
  MarkScreenDirty(w_);
}

void TImage::Clear() {
  // With the picture empty, PaintOn draws nothing, and the next Canvas call makes a picture of the
  // control's size at that time.
  picture_.SetSize(0, 0);
  MarkScreenDirty(w_);
}

void TImage::SetTransparent(bool t) {
  transparent_ = t;
  if (w_) w_->update();
}

void TImage::SetStretch(bool s) {
  stretch_ = s;
  if (w_) w_->update();
}

void TImage::PaintOn(QPainter& p) {
  // Cleared even when there is nothing to draw; otherwise Hook would never mark the widget again.
  screenDirty = false;
  if (picture_.Empty()) return;
  QImage img = picture_.Picture();
  // Pixels of the key color are cleared in a separate image on each paint, so picture_ keeps its
  // own pixels. The masking is the same as for a speed button's glyph.
  if (transparent_) {
    img = img.convertToFormat(QImage::Format_ARGB32);
    uint32_t key = picture_.KeyColor() & 0xFFFFFFu;
    for (int y = 0; y < img.height(); ++y) {
      uint32_t* row = reinterpret_cast<uint32_t*>(img.scanLine(y));
      for (int i = 0; i < img.width(); ++i)
        if ((row[i] & 0xFFFFFFu) == key) row[i] = 0;
    }
  }
  // Stretched, the picture fills the control whatever its proportions. Otherwise it keeps its own
  // size at the top left, and Qt cuts off what passes the widget's edge.
  if (stretch_)
    p.drawImage(QRect(0, 0, width_, height_), img);
  else
    p.drawImage(0, 0, img);
}

// ---------------------------------------------------------------- timer

TTimer::TTimer() : timer_(new QTimer) {
  // Qt's default timer type may drift by some percent of the interval; the precise type aims at
  // the millisecond.
  timer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(timer_, &QTimer::timeout, timer_, [this] {
    // Ticks that come after the application has been told to end are dropped. OnTimer is looked up
    // on each tick, so it can be set or changed while the timer runs.
    if (OnTimer && !Application().Terminated()) Application().Guard([this] { OnTimer(); });
  });
  Apply();
}

TTimer::~TTimer() { delete timer_; }

void TTimer::SetInterval(int ms) {
  // Setting the same interval again must not restart the timer, or calls made faster than the
  // interval would keep it from ever firing.
  if (ms == interval_) return;
  interval_ = ms;
  Apply();
}

void TTimer::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  Apply();
}

// Starting a running QTimer begins its interval anew. An interval of 0 or less stops it; Qt itself
// would take 0 as firing on every pass of the event loop.
void TTimer::Apply() {
  if (enabled_ && interval_ > 0)
    timer_->start(interval_);
  else
    timer_->stop();
}

// ---------------------------------------------------------------- list box

TListBox::TListBox() : TControl(new QListWidget) {
  auto* l = static_cast<QListWidget*>(w_.data());
  l->installEventFilter(new MouseForwarder(this, false, l));
  // itemClicked comes from the mouse only, so OnClick does not run when the selection moves by
  // keys or by SetItemIndex.
  QObject::connect(l, &QListWidget::itemClicked, l, [this](QListWidgetItem*) { FireClick(); });
  // Counts white as a color already set, so Setup does not take the form's. The edit, combo box,
  // memo and grid do the same.
  colorSet_ = true;
  color_ = clWhite;
}

void TListBox::Setup(TContainer* parent, int left, int top, int width, int height) {
  TControl::Setup(parent, left, top, width, height);
}

void TListBox::Add(const std::string& s) { static_cast<QListWidget*>(w_.data())->addItem(ToQ(s)); }
void TListBox::Clear() { static_cast<QListWidget*>(w_.data())->clear(); }
int TListBox::Count() const { return static_cast<QListWidget*>(w_.data())->count(); }
// Qt returns no item for an index out of range; the result is then an empty string.
std::string TListBox::Item(int i) const {
  auto* it = static_cast<QListWidget*>(w_.data())->item(i);
  return it ? FromQ(it->text()) : std::string();
}
int TListBox::ItemIndex() const { return static_cast<QListWidget*>(w_.data())->currentRow(); }
// An index of -1 leaves the list with no current row.
void TListBox::SetItemIndex(int i) { static_cast<QListWidget*>(w_.data())->setCurrentRow(i); }
void TListBox::SetFont(const TFont& f) { TControl::SetFont(f); }
void TListBox::Applied() {
  if (!w_) return;
  w_->setFont(ToQFont(font_));
  ApplyPalette(w_, font_.Color, color_);
}

// ---------------------------------------------------------------- edit

TEdit::TEdit() : TControl(new QLineEdit) {
  auto* e = static_cast<QLineEdit*>(w_.data());
  e->installEventFilter(new MouseForwarder(this, false, e));
  // textChanged also reports changes made by code, so SetText runs OnChange whenever the text
  // differs. The combo box, in contrast, keeps quiet for its own setters.
  QObject::connect(e, &QLineEdit::textChanged, e, [this](const QString&) {
    if (OnChange) Application().Guard([this] { OnChange(); });
  });
  colorSet_ = true;
  color_ = clWhite;
}

void TEdit::Setup(TContainer* parent, int left, int top, int width, int height, const std::string& text) {
  TControl::Setup(parent, left, top, width, height);
  // Runs OnChange if a handler is already set and the text differs from what the box holds.
  SetText(text);
}

std::string TEdit::Text() const { return FromQ(static_cast<QLineEdit*>(w_.data())->text()); }
void TEdit::SetText(const std::string& t) { static_cast<QLineEdit*>(w_.data())->setText(ToQ(t)); }
// A length of 0 or less means no limit of its own, and Qt's default of 32767 applies.
void TEdit::SetMaxLength(int n) { static_cast<QLineEdit*>(w_.data())->setMaxLength(n > 0 ? n : 32767); }
void TEdit::SetReadOnly(bool r) { static_cast<QLineEdit*>(w_.data())->setReadOnly(r); }
namespace {

// Strips control characters; the line edit takes the stripped text as typed. A letter outside
// Latin-1 would be lost on the way into the game's texts: that input is refused, never cut.
class PrintableLatin1 : public QValidator {
 public:
  PrintableLatin1(TEdit* owner, QObject* parent) : QValidator(parent), owner_(owner) {}
  State validate(QString& input, int& pos) const override {
    // The whole input is checked before anything is changed. On Invalid the line edit goes back to
    // the text it had before the typing or pasting, and OnRefused can tell the user.
    for (QChar ch : input)
      if (ch.unicode() > 0xFF) {
        if (owner_->OnRefused) Application().Guard([this] { owner_->OnRefused(); });
        return Invalid;
      }
    QString kept;
    kept.reserve(input.size());
    int newPos = 0;
    for (int i = 0; i < input.size(); ++i) {
      const char16_t c = input[i].unicode();
      // Keeps 0x20 to 0x7E and 0xA0 to 0xFF; what falls out is 0x00 to 0x1F and 0x7F to 0x9F.
      const bool printable = (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
      if (printable) kept.append(input[i]);
      // Moves the cursor back by the number of characters dropped before it. For "a", tab, "bc"
      // with pos 3 the text becomes "abc" and pos 2, still right after the b.
      if (printable && i < pos) ++newPos;
    }
    input = kept;
    pos = newPos;
    return Acceptable;
  }

 private:
  TEdit* owner_;
};

}  // namespace

void TEdit::SetPrintableOnly() {
  auto* e = static_cast<QLineEdit*>(w_.data());
  // QLineEdit does not own its validator; making it a child of the line edit ties their lifetimes
  // together.
  e->setValidator(new PrintableLatin1(this, e));
  // Setting the present text again runs it through the new validator, so control characters
  // already in the box go too.
  e->setText(e->text());
}

void TEdit::Applied() {
  if (!w_) return;
  w_->setFont(ToQFont(font_));
  ApplyPalette(w_, font_.Color, color_);
}

// ---------------------------------------------------------------- combo box

TComboBox::TComboBox() : TControl(new QComboBox) {
  auto* c = static_cast<QComboBox*>(w_.data());
  c->installEventFilter(new MouseForwarder(this, false, c));
  // activated reports a choice made by the user, even if it is the item already shown. Typing is
  // covered by the connection in SetStyle.
  QObject::connect(c, &QComboBox::activated, c, [this](int) {
    if (OnChange && !quiet_) Application().Guard([this] { OnChange(); });
  });
  colorSet_ = true;
  color_ = clWhite;
  SetStyle(csDropDown);
}

void TComboBox::Setup(TContainer* parent, int left, int top, int width, int height) {
  TControl::Setup(parent, left, top, width, height);
}

void TComboBox::SetStyle(TComboStyle s) {
  auto* c = static_cast<QComboBox*>(w_.data());
  // Only csDropDown lets the user type; other styles offer the list alone. The line edit exists
  // only while the box is editable, so it is connected after this call.
  c->setEditable(s == csDropDown);
  if (c->lineEdit()) {
    QObject::connect(c->lineEdit(), &QLineEdit::textEdited, c, [this](const QString&) {
      if (OnChange && !quiet_) Application().Guard([this] { OnChange(); });
    });
  }
  Applied();
}

void TComboBox::Add(const std::string& s) {
  auto* c = static_cast<QComboBox*>(w_.data());
  // quiet_ holds back OnChange while the code itself changes the box. Each method that sets it
  // must clear it before returning, or the user's own choices would go unreported.
  quiet_ = true;
  // The typed text and the index are noted first, because Qt may select the first item added to an
  // empty box. With idx at -1 the box is put back to showing no item.
  QString keep = c->isEditable() ? c->currentText() : QString();
  int idx = c->currentIndex();
  c->addItem(ToQ(s));
  // Adding never changes what the box shows.
  if (c->isEditable()) {
    c->setCurrentIndex(idx);
    // Must follow setCurrentIndex, which replaces the typed text with that of the item.
    c->setEditText(keep);
  } else {
    c->setCurrentIndex(idx);
  }
  quiet_ = false;
}

void TComboBox::Clear() {
  quiet_ = true;
  static_cast<QComboBox*>(w_.data())->clear();
  quiet_ = false;
}

int TComboBox::Count() const { return static_cast<QComboBox*>(w_.data())->count(); }
std::string TComboBox::Item(int i) const { return FromQ(static_cast<QComboBox*>(w_.data())->itemText(i)); }
int TComboBox::ItemIndex() const { return static_cast<QComboBox*>(w_.data())->currentIndex(); }
void TComboBox::SetItemIndex(int i) {
  quiet_ = true;
  static_cast<QComboBox*>(w_.data())->setCurrentIndex(i);
  quiet_ = false;
}
std::string TComboBox::Text() const { return FromQ(static_cast<QComboBox*>(w_.data())->currentText()); }
void TComboBox::SetText(const std::string& t) {
  auto* c = static_cast<QComboBox*>(w_.data());
  quiet_ = true;
  if (c->isEditable()) {
    // An index of -1 empties the line edit, so the text goes in afterwards. It then belongs to no
    // item, even if one has the same text.
    c->setCurrentIndex(-1);
    c->setEditText(ToQ(t));
  } else {
    // Without a line edit only an item's text can be shown. A text not in the list becomes the
    // placeholder, which Qt shows while the index is -1, and ItemIndex then gives -1.
    int i = c->findText(ToQ(t));
    if (i < 0) c->setPlaceholderText(ToQ(t));
    c->setCurrentIndex(i);
  }
  quiet_ = false;
}
void TComboBox::Applied() {
  if (!w_) return;
  w_->setFont(ToQFont(font_));
  ApplyPalette(w_, font_.Color, color_);
}

// ---------------------------------------------------------------- check box

TCheckBox::TCheckBox() : TControl(new QCheckBox) {
  auto* c = static_cast<QCheckBox*>(w_.data());
  c->installEventFilter(new MouseForwarder(this, false, c));
  // toggled also follows SetChecked when the state really changes, so code that sets the box runs
  // OnClick as well. Nothing runs if the state stays the same or the control is disabled.
  QObject::connect(c, &QCheckBox::toggled, c, [this](bool) { FireClick(); });
}

void TCheckBox::Setup(TContainer* parent, int left, int top, int width, int height, const std::string& caption) {
  TControl::Setup(parent, left, top, width, height);
  SetCaption(caption);
}

bool TCheckBox::Checked() const { return static_cast<QCheckBox*>(w_.data())->isChecked(); }
void TCheckBox::SetChecked(bool c) { static_cast<QCheckBox*>(w_.data())->setChecked(c); }
void TCheckBox::SetCaption(const std::string& c) { static_cast<QCheckBox*>(w_.data())->setText(ToQ(c)); }
void TCheckBox::Applied() {
  if (!w_) return;
  w_->setFont(ToQFont(font_));
  // Makes Qt fill the widget with its Window color, which ApplyPalette sets to color_.
  w_->setAutoFillBackground(true);
  ApplyPalette(w_, font_.Color, color_);
}

// ---------------------------------------------------------------- memo

TMemo::TMemo() : TControl(new QPlainTextEdit) {
  auto* m = static_cast<QPlainTextEdit*>(w_.data());
  m->installEventFilter(new MouseForwarder(this, false, m));
  colorSet_ = true;
  color_ = clWhite;
}

void TMemo::Setup(TContainer* parent, int left, int top, int width, int height) {
  TControl::Setup(parent, left, top, width, height);
}

void TMemo::Add(const std::string& line) { static_cast<QPlainTextEdit*>(w_.data())->appendPlainText(ToQ(line)); }
void TMemo::Clear() { static_cast<QPlainTextEdit*>(w_.data())->clear(); }
// toPlainText parts lines with a bare '\n'. The CRs that SetText drops are not kept anywhere.
std::string TMemo::Text() const { return FromQ(static_cast<QPlainTextEdit*>(w_.data())->toPlainText()); }
void TMemo::SetText(const std::string& t) {
  // For example "a\r\nb" goes into the box as "a\nb".
  std::string s;
  for (char c : t)
    if (c != '\r') s += c;  // lines end with CR LF in the game's texts
  static_cast<QPlainTextEdit*>(w_.data())->setPlainText(ToQ(s));
}
void TMemo::SetReadOnly(bool r) { static_cast<QPlainTextEdit*>(w_.data())->setReadOnly(r); }
void TMemo::SetScrollBars(bool vertical) {
  static_cast<QPlainTextEdit*>(w_.data())->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}
void TMemo::Applied() {
  if (!w_) return;
  w_->setFont(ToQFont(font_));
  ApplyPalette(w_, font_.Color, color_);
}

// ---------------------------------------------------------------- grid

namespace {

// Takes its mouse events directly instead of through a MouseForwarder, since a press must also
// select a cell. It draws the cells by way of TStringGrid::Render and owns the scroll bar as a
// child widget.
class GridWidget : public QWidget {
 public:
  explicit GridWidget(TStringGrid* g) : grid(g) {
    // Lets the grid take the focus by click or Tab; without it the arrow keys would not reach
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    bar = new QScrollBar(Qt::Vertical, this);
    bar->hide();
    // The bar counts from the first row below the fixed ones: with one fixed row, value 4 means
    // top row 5. The syncing flag stops SyncScrollBar's own changes from coming back as scrolling.
    QObject::connect(bar, &QScrollBar::valueChanged, this, [this](int v) {
      if (!syncing) grid->SetTopRow(grid->FixedRows() + v);
    });
  }
  TStringGrid* grid;
  QScrollBar* bar;
  bool syncing = false;
  int CellAreaWidth() const { return bar->isVisible() ? width() - bar->width() : width(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The cells are drawn into an image and copied over in one go. At least 1 by 1, because a
    // QImage of size 0 cannot be painted on.
    QImage img(std::max(1, CellAreaWidth()), std::max(1, height()), QImage::Format_RGB32);
    grid->Render(img);
    QPainter p(this);
    p.drawImage(0, 0, img);
  }
  void resizeEvent(QResizeEvent*) override {
    bar->setGeometry(width() - 16, 0, 16, height());
    grid->SyncScrollBar();
  }
  void mousePressEvent(QMouseEvent* e) override {
    QPoint p = e->position().toPoint();
    // OnMouseDown runs before ClickAt, so its handler still sees the old selection.
    grid->FireMouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
    if (e->button() == Qt::LeftButton) {
      pressed = true;
      grid->ClickAt(p.x(), p.y());
    }
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && pressed) {
      pressed = false;
      int c, r;
      // A click counts on any cell, fixed ones too, but not on grid lines or the empty area. The
      // cell pressed and the cell released need not be the same.
      if (grid->CellAt(p.x(), p.y(), c, r)) grid->FireClick();
    }
    grid->FireMouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    QPoint p = e->position().toPoint();
    grid->FireMouseMove(ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y());
  }
  // Turning the wheel away from the user gives a positive delta and goes three rows up.
  void wheelEvent(QWheelEvent* e) override { grid->Scroll(e->angleDelta().y() > 0 ? -3 : 3); }
  void keyPressEvent(QKeyEvent* e) override {
    // TrySelect turns down rows past either end, so no check is needed here. Other keys go to the
    // base class, which lets Qt offer them to the parent.
    if (e->key() == Qt::Key_Down) grid->SetRow(grid->Row() + 1);
    else if (e->key() == Qt::Key_Up) grid->SetRow(grid->Row() - 1);
    else QWidget::keyPressEvent(e);
  }

 private:
  bool pressed = false;
};

}  // namespace

TStringGrid::TStringGrid() : TControl(new GridWidget(this)) {
  colorSet_ = true;
  color_ = clWhite;
  // Sizes the column and row vectors from the starting counts. Columns come first, as new rows are
  // made cols_ cells wide.
  SetColCount(cols_);
  SetRowCount(rows_);
}

void TStringGrid::Setup(TContainer* parent, int left, int top, int width, int height) {
  TControl::Setup(parent, left, top, width, height);
  // The rows that fit depend on height_, which is known only after the base Setup.
  SyncScrollBar();
}

// Keeps at least one column and brings all the per-column vectors and each row of cells to the
// same length, which the other methods index without a check. Existing columns keep their
// contents; cut ones lose them.
void TStringGrid::SetColCount(int n) {
  cols_ = std::max(1, n);
  colWidths_.resize(static_cast<std::size_t>(cols_), defaultColWidth_);
  colFonts_.resize(static_cast<std::size_t>(cols_));
  colFontSet_.resize(static_cast<std::size_t>(cols_), false);
  colAlign_.resize(static_cast<std::size_t>(cols_), taLeftJustify);
  for (auto& r : cells_) r.resize(static_cast<std::size_t>(cols_));
  col_ = std::min(col_, cols_ - 1);
  Invalidate();
}

void TStringGrid::SetRowCount(int n) {
  rows_ = std::max(1, n);
  rowHeights_.resize(static_cast<std::size_t>(rows_), defaultRowHeight_);
  cells_.resize(static_cast<std::size_t>(rows_), std::vector<std::string>(static_cast<std::size_t>(cols_)));
  // Brings the selection back inside: cut from 10 rows to 4, a selected row 8 becomes 3. If the
  // selection then lies among the fixed rows, it moves to the first free one, if there is one.
  if (row_ >= rows_) row_ = rows_ - 1;
  if (row_ < fixedRows_ && fixedRows_ < rows_) row_ = fixedRows_;
  if (topRow_ >= rows_) topRow_ = std::max(fixedRows_, rows_ - 1);
  SyncScrollBar();
  Invalidate();
}

void TStringGrid::SetFixedRows(int n) {
  fixedRows_ = std::clamp(n, 0, rows_ - 1 < 0 ? 0 : rows_);
  if (row_ < fixedRows_) row_ = fixedRows_;
  // topRow_ never lies among the fixed rows, as those are drawn apart from the scrolling ones.
  if (topRow_ < fixedRows_) topRow_ = fixedRows_;
  SyncScrollBar();
  Invalidate();
}

void TStringGrid::SetFixedCols(int n) {
  fixedCols_ = std::clamp(n, 0, cols_);
  Invalidate();
}

void TStringGrid::SetDefaultColWidth(int w) {
  defaultColWidth_ = w;
  // Widths set earlier by SetColWidth are overwritten; columns added later start with this width
  // as well.
  std::fill(colWidths_.begin(), colWidths_.end(), w);
  Invalidate();
}

void TStringGrid::SetColWidth(int col, int w) {
  if (col < 0 || col >= cols_) return;
  // Width 0 hides a column's cells, but its grid line still takes up space.
  colWidths_[static_cast<std::size_t>(col)] = std::max(0, w);
  Invalidate();
}

int TStringGrid::ColWidth(int col) const {
  if (col < 0 || col >= cols_) return 0;
  return colWidths_[static_cast<std::size_t>(col)];
}

void TStringGrid::SetDefaultRowHeight(int h) {
  defaultRowHeight_ = h;
  // Overwrites heights set by SetRowHeight, just as for the columns.
  std::fill(rowHeights_.begin(), rowHeights_.end(), h);
  SyncScrollBar();
  Invalidate();
}

void TStringGrid::SetRowHeight(int row, int h) {
  if (row < 0 || row >= rows_) return;
  rowHeights_[static_cast<std::size_t>(row)] = std::max(0, h);
  SyncScrollBar();
  Invalidate();
}

int TStringGrid::RowHeight(int row) const {
  if (row < 0 || row >= rows_) return 0;
  return rowHeights_[static_cast<std::size_t>(row)];
}

void TStringGrid::SetGridLineWidth(int w) {
  lineWidth_ = std::max(0, w);
  Invalidate();
}

// The column comes first in the arguments, but cells_ is stored by row. Reading outside the grid
// gives an empty string, and SetCell there does nothing.
std::string TStringGrid::Cell(int col, int row) const {
  if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return std::string();
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

void TStringGrid::SetCell(int col, int row, const std::string& s) {
  if (col < 0 || col >= cols_ || row < 0 || row >= rows_) return;
  cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = s;
  Invalidate();
}

void TStringGrid::ClearCells() {
  for (auto& r : cells_)
    for (auto& c : r) c.clear();
  Invalidate();
}

void TStringGrid::InsertRow(int row) {
  // An index equal to rows_ adds the row at the end. The selection and the top row keep their
  // numbers, not their contents.
  row = std::clamp(row, 0, rows_);
  cells_.insert(cells_.begin() + row, std::vector<std::string>(static_cast<std::size_t>(cols_)));
  rowHeights_.insert(rowHeights_.begin() + row, defaultRowHeight_);
  ++rows_;
  SyncScrollBar();
  Invalidate();
}

void TStringGrid::DeleteRow(int row) {
  // The last row cannot be deleted, so rows_ stays at 1 or more.
  if (row < 0 || row >= rows_ || rows_ <= 1) return;
  cells_.erase(cells_.begin() + row);
  rowHeights_.erase(rowHeights_.begin() + row);
  --rows_;
  if (row_ >= rows_) row_ = rows_ - 1;
  if (row_ < fixedRows_ && fixedRows_ < rows_) row_ = fixedRows_;
  if (topRow_ >= rows_) topRow_ = std::max(fixedRows_, rows_ - 1);
  SyncScrollBar();
  Invalidate();
}

// The way to change the selection from mouse, keys and code. Returns false, with nothing changed,
// for a fixed row, a cell outside the grid or a refusal by OnSelectCell.
bool TStringGrid::TrySelect(int col, int row) {
  if (row < fixedRows_ || row >= rows_ || col < 0 || col >= cols_) return false;
  bool can = true;
  // The handler can refuse by setting can to false. It runs before row_ and col_ change, so it
  // still finds the old selection.
  if (OnSelectCell) Application().Guard([&] { OnSelectCell(col, row, can); });
  if (!can) return false;
  row_ = row;
  col_ = col;
  // Keep the selected row in view.
  int visible = std::max(1, VisibleRowCount());
  // Scrolls only as far as needed. With 5 rows visible from row 1, selecting row 8 makes the top
  // row 8 - 5 + 1 = 4, so rows 4 to 8 show.
  if (row_ < topRow_) SetTopRow(row_);
  else if (row_ >= topRow_ + visible) SetTopRow(row_ - visible + 1);
  Invalidate();
  return true;
}

// If the current column is a fixed one, the first free column is selected instead.
void TStringGrid::SetRow(int r) { TrySelect(col_ < fixedCols_ ? fixedCols_ : col_, r); }
void TStringGrid::SetCol(int c) { TrySelect(c, row_); }

void TStringGrid::SetTopRow(int r) {
  // The last page is as far as it goes: with 20 rows, one of them fixed, and 5 visible, the top
  // row is at most 15. If all rows fit, it stays at fixedRows_.
  int maxTop = std::max(fixedRows_, rows_ - std::max(1, VisibleRowCount()));
  topRow_ = std::clamp(r, fixedRows_, maxTop);
  SyncScrollBar();
  Invalidate();
}

// Counts the scrolling rows that fit whole below the fixed ones. A height of 100 with rows of 19,
// lines of 1 and one fixed row leaves 80, so 4 rows.
int TStringGrid::VisibleRowCount() const {
  int h = height_;
  for (int r = 0; r < fixedRows_ && r < rows_; ++r) h -= RowHeight(r) + lineWidth_;
  int n = 0;
  for (int r = topRow_; r < rows_ && h >= RowHeight(r) + lineWidth_; ++r) {
    h -= RowHeight(r) + lineWidth_;
    ++n;
  }
  // Rows of the default height, when the grid is scrolled to its end.
  if (topRow_ + n >= rows_) n += std::max(0, h / std::max(1, defaultRowHeight_ + lineWidth_));
  // The count is filled up at the end so that the page size does not shrink there. With 5 rows,
  // top row 4 and 80 free, one real row leaves 60, which adds 3 for a count of 4.
  return n;
}

void TStringGrid::Scroll(int delta) { SetTopRow(topRow_ + delta); }

void TStringGrid::SyncScrollBar() {
  auto* g = static_cast<GridWidget*>(w_.data());
  if (!g) return;
  int scrollable = rows_ - fixedRows_;
  int visible = std::max(1, VisibleRowCount());
  bool need = scrollable > visible;
  // setRange as well as setValue can move the bar, so the flag covers both.
  g->syncing = true;
  g->bar->setVisible(need);
  // Matches the limit in SetTopRow: 20 rows, 1 fixed and 5 visible give a range of 0 to 14, and
  // top row 15 is value 14.
  g->bar->setRange(0, std::max(0, scrollable - visible));
  g->bar->setPageStep(visible);
  g->bar->setValue(topRow_ - fixedRows_);
  g->syncing = false;
}

void TStringGrid::SetColumnFont(int col, const TFont& f) {
  if (col < 0 || col >= cols_) return;
  colFonts_[static_cast<std::size_t>(col)] = f;
  // From now on the column ignores the grid's own font, its color included.
  colFontSet_[static_cast<std::size_t>(col)] = true;
  Invalidate();
}

void TStringGrid::SetColumnAlignment(int col, TAlignment a) {
  if (col < 0 || col >= cols_) return;
  colAlign_[static_cast<std::size_t>(col)] = a;
  Invalidate();
}

void TStringGrid::SetBackground(const TBitmap& b) {
  background_ = b;
  // An empty bitmap counts as no background, so the cells are filled with color_ again.
  hasBackground_ = !b.Empty();
  Invalidate();
}

void TStringGrid::ClearBackground() {
  hasBackground_ = false;
  Invalidate();
}

// Walks columns and rows in the same order and steps as Render, so the two must change together.
// Grid lines belong to no cell: with columns of 50 and lines of 1, x 0 to 49 is column 0, 50 is
// none and 51 starts column 1.
bool TStringGrid::CellAt(int x, int y, int& col, int& row) const {
  int cx = 0;
  col = -1;
  for (int c = 0; c < cols_; ++c) {
    int w = ColWidth(c);
    if (x >= cx && x < cx + w) {
      col = c;
      break;
    }
    cx += w + lineWidth_;
  }
  if (col < 0) return false;
  int cy = 0;
  row = -1;
  auto test = [&](int r) {
    int h = RowHeight(r);
    if (y >= cy && y < cy + h) row = r;
    cy += h + lineWidth_;
  };
  // Fixed rows come first, then the count jumps to topRow_, as rows scrolled out of view take no
  // space.
  for (int r = 0; r < fixedRows_ && r < rows_ && row < 0; ++r) test(r);
  for (int r = topRow_; r < rows_ && row < 0 && cy < height_; ++r) test(r);
  return row >= 0;
}

void TStringGrid::ClickAt(int x, int y) {
  int c, r;
  if (!CellAt(x, y, c, r)) return;
  if (r < fixedRows_ || c < fixedCols_) return;
  // A click on the cell already selected does not ask OnSelectCell again.
  if (r != row_ || c != col_) TrySelect(c, r);
}

void TStringGrid::Render(QImage& img) {
  img.fill(ToQRgb(color_));
  canvas_.SetTarget(&img);
  canvas_.SetClip(std::nullopt);
  // Drawn at the top left in its own size, so it stays in place while the rows scroll.
  if (hasBackground_) canvas_.Draw(0, 0, background_);
  // Draws one row with its top at y and returns the space it used, line included, so the caller
  // can add it up.
  auto drawRow = [&](int r, int y) {
    int x = 0;
    int h = RowHeight(r);
    for (int c = 0; c < cols_; ++c) {
      int w = ColWidth(c);
      if (w > 0 && h > 0) {
        TRect rect{x, y, x + w, y + h};
        bool fixed = r < fixedRows_ || c < fixedCols_;
        // A fixed cell never counts as selected. With rowSelect_ on, all the free cells of the row
        // do.
        bool selected = !fixed && r == row_ && (rowSelect_ || c == col_);
        TGridDrawState st = (fixed ? gdFixed : 0) | (selected ? (gdSelected | gdFocused) : 0);
        // Keeps long texts and the drawing of OnDrawCell from running into the next cell.
        canvas_.SetClip(rect);
        canvas_.Font = colFontSet_[static_cast<std::size_t>(c)] ? colFonts_[static_cast<std::size_t>(c)] : font_;
        canvas_.Pen = TPen{};
        canvas_.Brush = TBrush{fixed ? clBtnFace : color_, bsSolid};
        if (DefaultDrawing) {
          if (fixed) {
            canvas_.FillRect(rect);
          } else if (selected) {
            canvas_.Brush.Color = clNavy;
            canvas_.FillRect(rect);
            canvas_.Font.Color = clWhite;
          } else if (!hasBackground_) {
            // Over a background this fill is left out, or the picture would be hidden.
            canvas_.FillRect(rect);
          }
          const std::string& text = cells_[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
          if (!text.empty()) {
            // A clear brush lets the text leave the fill or picture behind it untouched.
            canvas_.Brush.Style = bsClear;
            int tw = canvas_.TextWidth(text);
            TAlignment a = colAlign_[static_cast<std::size_t>(c)];
            // For a cell at x 51, 50 wide, and a text 20 wide: right gives 79, center 66, left 53.
            int tx = a == taRightJustify ? x + w - 2 - tw : a == taCenter ? x + (w - tw) / 2 : x + 2;
            canvas_.TextOut(tx, y + 2, text);
          }
          // Default drawing may have changed brush and font; the handler below starts from the
          // cell's normal ones.
          canvas_.Brush = TBrush{fixed ? clBtnFace : color_, bsSolid};
          canvas_.Font = colFontSet_[static_cast<std::size_t>(c)] ? colFonts_[static_cast<std::size_t>(c)] : font_;
        }
        // Runs after the default drawing, so it can paint over it. With DefaultDrawing off, the
        // handler alone paints the cell.
        if (OnDrawCell) Application().Guard([&] { OnDrawCell(c, r, rect, st); });
        canvas_.SetClip(std::nullopt);
        // Grid lines right of and below the cell.
        if (lineWidth_ > 0) {
          TColor lc = fixed ? clGray : clSilver;
          QPainter p(&img);
          // Lines come after the handler and lie outside the cell's rectangle. Each line is longer
          // by lineWidth_, so the corner where they meet is filled.
          p.fillRect(QRect(x + w, y, lineWidth_, h + lineWidth_), Q(lc));
          p.fillRect(QRect(x, y + h, w + lineWidth_, lineWidth_), Q(lc));
        }
      }
      // A hidden column still moves x on by the line width, just as in CellAt.
      x += w + lineWidth_;
    }
    return h + lineWidth_;
  };
  int y = 0;
  for (int r = 0; r < fixedRows_ && r < rows_; ++r) y += drawRow(r, y);
  // Stops at the first row that starts below the image; a row only partly in view is still drawn.
  for (int r = topRow_; r < rows_ && y < img.height(); ++r) y += drawRow(r, y);
  // The image belongs to the caller and may be gone after this call, so the canvas must not keep
  // pointing to it.
  canvas_.SetTarget(nullptr);
}
