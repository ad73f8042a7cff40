// Screens and the application object: showing, modal loops, activation, painting on a persistent canvas.
//
// A screen derives from TForm, holds its components as members, places them in its constructor and
// binds their events to member handlers. It is created once, after the QApplication, and then only
// shown and hidden; a modal screen hands its answer back through a typed call of its own. In short:
//
//   class TravelDialog : public TForm {
//    public:
//     TButton TravelButton;
//     bool TravelChosen = false;  // the answer, read after the modal showing
//     TravelDialog() {
//       SetClientSize(269, 250);
//       TravelButton.Setup(this, 10, 210, 90, 25, "TRAVEL");
//       TravelButton.OnClick = [this] { TravelChosen = true; Close(); };
//     }
//     void FormPaint() override;  // draws on Canvas(), which keeps what is drawn
//   };
//
// Rules the layer keeps:
// - Forms (and the screens' globals) are created after the QApplication exists.
// - Forms are created once and only shown and hidden. All forms live in one 800 x 600 window;
//   positions are screen coordinates. The first form created is the main window: closing it ends
//   the program.
// - FormActivate runs once for every Show() that makes a form the active screen, and once for every
//   ShowModal(). It never runs when the focus comes back from a closed modal form or a message box,
//   nor for a Show() of a form that a modal form in force disabled (e.g. a screen under a modal
//   screen shown again from that modal screen's FormClose).
// - Close() of a modeless form runs FormClose and hides it at once. Close() (or SetModalResult) of a
//   modal form ends its modal loop when the current handler returns; FormClose then runs, the form
//   hides, and ShowModal returns the modal result (mrCancel for a plain Close).
// - A modal form hidden by a modal form above it keeps its showing, to be shown again from above
//   (the map under a battle). Hidden from its own showing, or still hidden when the form above has
//   closed, its showing ends (ShowModal returns mrCancel).
// - Closing the window from outside (the window manager) first asks CloseQuery, when one is set.
// - Canvas() is the form's own image. Drawing on it from any handler shows at once; during a busy
//   wait (Clock().BusyWait) what was drawn is put on the screen, while input and timers wait until
//   the wait is over (input is then delivered, in order). Components paint over the canvas.
// - A repaint (Invalidate, Repaint, a showing, or a form above it closing) fills the invalid box with
//   Color and calls FormPaint with the canvas clipped to that box; drawing elsewhere stays as it was.
//   Invalidate and showing repaint when the event loop runs next; Repaint does it now.
// - An exception escaping any handler (EPictureError, EInOutError, ...) is shown by the application
//   in a message box; the handler stops where it struck and play goes on.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "platform/Graphics.h"

class QEventLoop;
class TControl;

// What a dialog key presses: a control that answers while shown and enabled. The components fill in
// both calls; the forms reach their components through them only.
struct TKeyTarget {
  std::function<bool()> AnswersKeys;
  std::function<void()> PressByKey;
};
class TForm;

enum TMouseButton { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
using TShiftState = uint8_t;
enum TCursor { crDefault, crCross, crHandPoint, crHourGlass, crArrow };
enum TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
enum TPosition { poDesigned, poScreenCenter };
enum TWindowState { wsNormal, wsMaximized, wsMinimized };

// Qt's input state in the layer's terms, for the forms and components reading their events.
namespace qtglue {

inline TShiftState ShiftOf(Qt::KeyboardModifiers m, Qt::MouseButtons b = Qt::NoButton) {
  TShiftState s = 0;
  if (m & Qt::ShiftModifier) s |= ssShift;
  if (m & Qt::AltModifier) s |= ssAlt;
  if (m & Qt::ControlModifier) s |= ssCtrl;
  if (b & Qt::LeftButton) s |= ssLeft;
  if (b & Qt::RightButton) s |= ssRight;
  if (b & Qt::MiddleButton) s |= ssMiddle;
  return s;
}

inline TMouseButton ButtonOf(Qt::MouseButton b) {
  if (b == Qt::RightButton) return mbRight;
  if (b == Qt::MiddleButton) return mbMiddle;
  return mbLeft;
}

}  // namespace qtglue

// Virtual key codes the key handlers see (letters and digits are their upper-case ASCII codes).
enum TVirtualKey : int {
  VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32,
  VK_PRIOR = 33, VK_NEXT = 34, VK_END = 35, VK_HOME = 36,
  VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40, VK_DELETE = 46,
  VK_F1 = 112,
};

// Something components can be placed on: a form or a panel.
class TContainer {
 public:
  virtual ~TContainer() = default;
  virtual QWidget* ContainerWidget() const = 0;
  virtual TForm* OwnerForm() = 0;
};

class TApplication {
 public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void SetTitle(const std::string& title);
  const std::string& Title() const { return ProgramTitle(); }
  // The first form created; closing it ends the program.
  TForm* MainForm() const;
  // Names another form the main window (the start-up does not need this; test fixtures do).
  void SetMainForm(TForm* f);
  // The screen that holds the focus (nullptr when none is shown).
  TForm* ActiveForm() const;
  const std::vector<TForm*>& Forms() const;
  // Moves a form just made to follow another in Forms() and in the window's tab order, as if it had
  // been made right after it (screens made when first needed keep the places of a fixed order).
  void PlaceFormAfter(TForm* form, TForm* after);

  // Shows the main form and runs the message loop until it closes or Terminate is called.
  int Run();
  // Delivers everything pending: input, timers, repaints.
  void ProcessMessages();
  // Ends the message loop and every modal loop.
  void Terminate();
  bool Terminated() const { return terminated_; }
  void Minimize();
  // Shows an exception in a message box (the handler that raised it has stopped).
  void HandleException(const std::exception& e);
  // Runs f, reporting an exception that escapes it.
  void Guard(const std::function<void()>& f);
  // Runs after every repaint of a form, once its FormPaint has drawn (how long the program takes
  // to its first painted menu is measured with it).
  std::function<void(TForm&)> AfterPaint;
  // Asked when the window is closed from outside (the window manager, Alt+F4): false keeps the
  // program running. Unset, the window closes as the main form does.
  std::function<bool()> CloseQuery;
  // What a close request from outside does: asks CloseQuery, then closes the main form.
  void RequestClose();

  // The 800 x 600 window the forms live in.
  QWidget* Host();
  static constexpr int ScreenWidth = 800;
  static constexpr int ScreenHeight = 600;

  // Layer plumbing.
  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  bool terminated_ = false;
  std::unique_ptr<Impl> impl_;
};

TApplication& Application();

// Layer plumbing: a component's picture changed; it is put on the screen at the next flush.
void MarkScreenDirty(QWidget* w);

class TForm : public TContainer {
 public:
  TForm();
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  // A small value passed in before showing and read after closing; kept across showings.
  int Tag = 0;
  // What a repaint erases with.
  TColor Color = clBtnFace;
  // The form font, the default font of components placed on the form.
  TFont Font;

  // ---- geometry (screen coordinates) ----
  void SetBounds(int left, int top, int width, int height);
  void SetClientSize(int width, int height);
  void SetPos(int left, int top);
  void SetPosition(TPosition p);
  void SetWindowState(TWindowState s);  // wsMaximized covers the whole 800 x 600 screen
  void SetBorderStyle(TBorderStyle b) { border_ = b; }
  void SetCaption(const std::string& c) { caption_ = c; }
  const std::string& Caption() const { return caption_; }
  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  int ClientWidth() const { return width_; }
  int ClientHeight() const { return height_; }

  // ---- showing ----
  void Show();
  int ShowModal();
  void Hide();
  void Close();
  void SetVisible(bool v) { v ? Show() : Hide(); }
  bool Visible() const { return visible_; }
  bool Modal() const { return modal_; }
  bool Active() const;
  int ModalResult() const { return modalResult_; }
  void SetModalResult(int r);
  void BringToFront();
  void SetEnabled(bool e) { enabled_ = e; }
  // False while disabled by the program or by a modal form above it.
  bool Enabled() const { return enabled_ && modalDisabled_ == 0; }

  // ---- painting ----
  TCanvas& Canvas() {
    MakeCanvas();
    return canvas_;
  }
  void Invalidate();
  void InvalidateRect(const TRect& r);
  void Repaint();
  void Refresh() { Repaint(); }
  // Runs a pending repaint now.
  void Update();
  // What the screen shows in r: the canvas with the components painted over it.
  TBitmap GrabScreen(const TRect& r);
  void SetCursor(TCursor c);

  // ---- dialog keys ----
  // A dialog answers Enter and Escape as desktop dialogs do: Enter clicks the first of `defaults`
  // that is shown and enabled (or the push button holding the focus), Escape the first such of
  // `cancels`. With clickForm, a key none of them answers is a click on the form (dialogs that a
  // click anywhere closes). Held keys repeat nothing; keys left unanswered go to FormKeyDown.
  void SetDialogKeys(std::vector<TKeyTarget*> defaults, std::vector<TKeyTarget*> cancels, bool clickForm = false);

  // ---- events (override what the screen uses) ----
  virtual void FormShow() {}
  virtual void FormActivate() {}
  virtual void FormPaint() {}
  virtual void FormClose() {}
  virtual void FormHide() {}
  virtual void FormClick() {}
  virtual void FormDblClick() {}
  virtual void FormMouseDown(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
  virtual void FormMouseUp(TMouseButton, TShiftState, int /*x*/, int /*y*/) {}
  virtual void FormMouseMove(TShiftState, int /*x*/, int /*y*/) {}
  virtual void FormKeyDown(int& /*key*/, TShiftState) {}
  virtual void FormKeyUp(int& /*key*/, TShiftState) {}
  virtual void FormKeyPress(char& /*key*/) {}

  QWidget* ContainerWidget() const override;
  TForm* OwnerForm() override { return this; }

  // Layer plumbing (used by the form's window and the application).
  void DoPendingPaint();
  void PaintPosted() { paintPosted_ = false; }
  void ModalDisable(int delta) { modalDisabled_ += delta; }
  int ModalDisabled() const { return modalDisabled_; }
  // True when the dialog keys took the key.
  bool AnswerDialogKey(int key, bool autoRepeat);

 private:
  void ApplyGeometry();
  // Makes the form visible and raises it; says whether it was visible already.
  bool PutOnScreen();
  void Centre();
  void HideNow();
  void FinishModal();
  void ResizeCanvas();
  // The canvas is made when it is first needed (shown, drawn on or grabbed): most screens are not
  // shown in a session, and none at the size it is built with.
  void MakeCanvas(const TRect* first = nullptr, TColor colour = 0);

  QPointer<QWidget> widget_;
  QImage image_;
  TCanvas canvas_;
  // Until the canvas is made: the sizes it would have had, each with the colour it was filled with.
  struct TCanvasSize {
    int Width, Height;
    TColor Color;
  };
  std::vector<TCanvasSize> canvasSizes_;
  std::optional<TRect> pending_;
  bool paintPosted_ = false;

  int left_ = 0, top_ = 0, width_ = 800, height_ = 600;
  TPosition position_ = poDesigned;
  TWindowState state_ = wsNormal;
  TBorderStyle border_ = bsNone;
  std::string caption_;

  bool visible_ = false;
  bool enabled_ = true;
  int modalDisabled_ = 0;
  bool modal_ = false;
  bool modalEnding_ = false;
  bool closing_ = false;
  int modalResult_ = mrNone;
  QEventLoop* loop_ = nullptr;

  std::vector<TKeyTarget*> defaultKeys_, cancelKeys_;
  bool keysClickForm_ = false;
};
