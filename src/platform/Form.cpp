// The application object and forms on Qt widgets: one 800 x 600 window, modal loops, activation and painting.
#include "platform/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>
#include <QWidget>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <exception>
#include <stdexcept>
#include <utility>

#include "platform/QtGlue.h"

namespace {

using qtglue::ButtonOf;
using qtglue::ShiftOf;

// A private event number taken from Qt once at start-up, so FormWidget::event can tell a posted
// repaint request from Qt's own events.
const QEvent::Type PaintRequestEvent = static_cast<QEvent::Type>(QEvent::registerEventType());


// Letters and digits pass through because Qt gives them their upper-case ASCII codes. A key
// without a code here yields 0, and the key handlers then skip FormKeyDown and FormKeyUp for it.
int VirtualKeyOf(int qtKey) {
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  // Works by distance from F1: F5 lies 4 past Key_F1, so it becomes 112 + 4 = 116.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return VK_F1 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Delete: return VK_DELETE;
    default: return 0;
  }
}

Qt::CursorShape CursorOf(TCursor c) {
  switch (c) {
    case crCross: return Qt::CrossCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crHourGlass: return Qt::WaitCursor;
    default: return Qt::ArrowCursor;
  }
}

// The window of one form: shows its canvas and hands input to its handlers.
class FormWidget : public QWidget {
 public:
  // img points at the form's own image_ member. ResizeCanvas assigns a new picture to that same
  // object, so the pointer stays good across size changes. Mouse tracking brings move events while
  // no button is held; the opaque attribute stops Qt erasing an area that paintEvent covers
  // anyway.
  FormWidget(TForm* f, QImage* img, QWidget* parent) : QWidget(parent), form(f), image(img) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  TForm* form;
  QImage* image;
  // True from the first canvas change until the next paintEvent, so a burst of drawing calls marks
  // the widget once.
  bool dirty = false;
  // The left button went down on this form and has not been released yet; a click needs both
  // halves.
  bool pressed = false;

 protected:
  void paintEvent(QPaintEvent* e) override {
    dirty = false;
    if (image->isNull()) form->Canvas();  // painted before it was ever shown: the canvas is made now
    QPainter p(this);
    p.drawImage(e->rect().topLeft(), *image, e->rect());
  }
  bool event(QEvent* e) override {
    if (e->type() == PaintRequestEvent) {
      form->PaintPosted();
      form->DoPendingPaint();
      return true;
    }
    return QWidget::event(e);
  }
  void mousePressEvent(QMouseEvent* e) override {
    QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton) pressed = true;
    Application().Guard([&] { form->FormMouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    // The second press of a double click counts as one more click.
    mousePressEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    QPoint p = e->position().toPoint();
    if (e->button() == Qt::LeftButton && pressed) {
      pressed = false;
      if (rect().contains(p)) Application().Guard([&] { form->FormClick(); });
    }
    Application().Guard([&] { form->FormMouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
  }
  void mouseMoveEvent(QMouseEvent* e) override {
    QPoint p = e->position().toPoint();
    Application().Guard([&] { form->FormMouseMove(ShiftOf(e->modifiers(), e->buttons()), p.x(), p.y()); });
  }
  void keyPressEvent(QKeyEvent* e) override {
    int key = VirtualKeyOf(e->key());
    TShiftState s = ShiftOf(e->modifiers());
    if (key && form->AnswerDialogKey(key, e->isAutoRepeat())) return;
    if (key) Application().Guard([&] { form->FormKeyDown(key, s); });
    QByteArray t = e->text().toLatin1();
    if (t.size() == 1) {
      char c = t[0];
      Application().Guard([&] { form->FormKeyPress(c); });
    }
  }
  void keyReleaseEvent(QKeyEvent* e) override {
    int key = VirtualKeyOf(e->key());
    if (key) Application().Guard([&] { form->FormKeyUp(key, ShiftOf(e->modifiers())); });
  }
};

// The program's one window: the 800 x 600 screen the forms are placed on.
class HostWidget : public QWidget {
 public:
  // Black shows wherever no visible form covers the window.
  HostWidget() {
    setFixedSize(TApplication::ScreenWidth, TApplication::ScreenHeight);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
  }

 protected:
  void closeEvent(QCloseEvent* e) override {
    e->ignore();
    Application().RequestClose();
  }
};

// Swallows input meant for forms that are disabled, by the program or by a modal form above them.
class InputFilter : public QObject {
 public:
  using QObject::QObject;
  // Installed on the whole application, so it sees events for every object. Returning true
  // swallows the event. The walk up through the parents lets a component inside a disabled form be
  // blocked along with the form itself.
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::ContextMenu: {
        if (!o->isWidgetType()) return false;
        for (QWidget* w = static_cast<QWidget*>(o); w; w = w->parentWidget()) {
          if (auto* fw = dynamic_cast<FormWidget*>(w)) return !fw->form->Enabled();
        }
        // A widget with no form above it, such as the host window, gets its input untouched.
        return false;
      }
      default:
        return false;
    }
  }
};

// Right and bottom edges are excluded, so rectangles that merely touch have nothing in common:
// columns 0 to 10 and 10 to 20 give Left 10, Right 10, and the result is the empty rectangle.
TRect IntersectRects(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom)};
  if (r.Right <= r.Left || r.Bottom <= r.Top) return TRect{};
  return r;
}

// The box around both, which may include pixels of neither. An empty rectangle at the origin would
// stretch the box to (0, 0), so InvalidateRect drops empty input before it calls this.
TRect UnionRects(const TRect& a, const TRect& b) {
  return TRect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

}  // namespace

// ---------------------------------------------------------------- application

struct TApplication::Impl {
  // In creation order and not owned: the TForm constructor adds each form and its destructor takes
  // it out.
  std::vector<TForm*> forms;
  // Modal forms now showing, the innermost last.
  std::vector<TForm*> modalStack;
  TForm* mainForm = nullptr;
  TForm* active = nullptr;
  QPointer<QWidget> host;
  // Widgets changed since the last FlushScreen, each listed once. A widget deleted meanwhile turns
  // into a null entry.
  std::vector<QPointer<QWidget>> dirty;
  InputFilter* filter = nullptr;

  // Compares addresses without touching f, so it may be asked about a form that has been deleted.
  bool Alive(TForm* f) const { return std::find(forms.begin(), forms.end(), f) != forms.end(); }
  // The visible, enabled form highest in the stacking order.
  TForm* TopForm() const {
    if (!host) return nullptr;
    // Qt keeps child widgets in stacking order with the topmost last, hence the backward walk.
    const QObjectList& kids = host->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      auto* fw = dynamic_cast<FormWidget*>(*it);
      if (fw && fw->form->Visible() && fw->form->Enabled()) return fw->form;
    }
    return nullptr;
  }
};

TApplication::TApplication() : impl_(std::make_unique<Impl>()) {}
TApplication::~TApplication() = default;

TApplication& Application() {
  // Lives to the end of the process: forms may outlive any static order.
  static TApplication* app = new TApplication;
  return *app;
}

void TApplication::SetTitle(const std::string& title) {
  SetProgramTitle(title);
  if (impl_->host) impl_->host->setWindowTitle(QString::fromStdString(title));
}

TForm* TApplication::MainForm() const { return impl_->mainForm; }
void TApplication::SetMainForm(TForm* f) { impl_->mainForm = f; }
TForm* TApplication::ActiveForm() const { return impl_->active; }
const std::vector<TForm*>& TApplication::Forms() const { return impl_->forms; }

namespace {

// The widgets that take the focus by the tab key, in the window's tab order, from w on for as long as
// they are w or inside it.
std::vector<QWidget*> TabBlock(QWidget* w) {
  std::vector<QWidget*> block;
  QWidget* x = w;
  do {
    if (x->focusPolicy() != Qt::NoFocus) block.push_back(x);
    x = x->nextInFocusChain();
  } while (x && x != w && w->isAncestorOf(x));
  return block;
}

}  // namespace

void TApplication::PlaceFormAfter(TForm* form, TForm* after) {
  auto& forms = impl_->forms;
  if (form == after || !impl_->Alive(form) || !impl_->Alive(after)) return;
  forms.erase(std::find(forms.begin(), forms.end(), form));
  forms.insert(std::find(forms.begin(), forms.end(), after) + 1, form);
  // Only the widgets that take the focus order the tab key; the others may stay where they are.
  QWidget* anchor = TabBlock(after->ContainerWidget()).back();
  for (QWidget* w : TabBlock(form->ContainerWidget())) {
    QWidget::setTabOrder(anchor, w);
    anchor = w;
  }
}

QWidget* TApplication::Host() {
  if (!impl_->host) {
    impl_->host = new HostWidget;
    impl_->host->setWindowTitle(QString::fromStdString(Title()));
    if (!impl_->filter && qApp) {
      impl_->filter = new InputFilter(qApp);
      qApp->installEventFilter(impl_->filter);
    }
  }
  return impl_->host;
}

int TApplication::Run() {
  // Qt must not end the program when windows disappear; Terminate decides that.
  QApplication::setQuitOnLastWindowClosed(false);
  if (terminated_) return 0;
  if (impl_->mainForm && !impl_->mainForm->Visible()) impl_->mainForm->Show();
  // Asked again because FormShow or FormActivate may have called Terminate during Show, and a quit
  // requested before exec starts has no effect on it.
  if (terminated_) return 0;
  return QApplication::exec();
}

void TApplication::ProcessMessages() {
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void TApplication::Terminate() {
  // Set before the loops are told to end, so a ShowModal called while they unwind returns mrCancel
  // at once.
  terminated_ = true;
  for (TForm* f : impl_->modalStack) f->SetModalResult(mrCancel);
  QCoreApplication::quit();
}

void TApplication::RequestClose() {
  // A second request while the question is up waits for its answer.
  static bool asking = false;
  if (asking) return;
  // A question that fails to show keeps the program running: nothing is lost that way.
  bool close = !CloseQuery;
  if (CloseQuery) {
    asking = true;
    Guard([&] { close = CloseQuery(); });
    asking = false;
  }
  if (!close) return;
  // Closing the window is closing the main form: the program ends.
  if (TForm* m = MainForm())
    m->Close();
  else
    Terminate();
}

void TApplication::Minimize() {
  if (impl_->host) impl_->host->showMinimized();
}

void TApplication::HandleException(const std::exception& e) {
  try {
    Dialogs().MessageDlg(e.what(), Title(), TMsgDlgType::mtError, TMsgDlgButtons::mbOK);
  } catch (...) {
    // A failing message box must not take the program down with it.
  }
}

void TApplication::Guard(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    HandleException(e);
  } catch (...) {
    HandleException(std::runtime_error("Unknown error"));
  }
}

void MarkScreenDirty(QWidget* w) {
  if (!w) return;
  // update() waits for Qt's event loop. The list kept beside it lets FlushScreen paint the same
  // widgets while no loop is running.
  w->update();
  auto& d = Application().impl().dirty;
  for (auto& p : d)
    if (p == w) return;
  d.push_back(w);
}

void FlushScreen() {
  auto& d = Application().impl().dirty;
  std::vector<QPointer<QWidget>> list;
  // Taken out before painting: a repaint that marks a widget adds to the fresh list and does not
  // disturb the loop below.
  list.swap(d);
  for (auto& w : list)
    if (w && w->isVisible()) w->repaint();
}

// ---------------------------------------------------------------- forms

TForm::TForm() : canvas_(&image_) {
  auto& app = Application().impl();
  Font.Name = "MS Sans Serif";
  Font.Size = 8;
  canvasSizes_.push_back(TCanvasSize{width_, height_, Color});
  auto* w = new FormWidget(this, &image_, Application().Host());
  widget_ = w;
  w->hide();
  w->setGeometry(left_, top_, width_, height_);
  canvas_.OnChange = [this, w] {
    if (!w->dirty) {
      w->dirty = true;
      MarkScreenDirty(w);
    }
  };
  app.forms.push_back(this);
  if (!app.mainForm) app.mainForm = this;
}

// Leaving the lists first makes Alive answer false for this form, so a ShowModal still running on
// another form will not touch it.
TForm::~TForm() {
  auto& app = Application().impl();
  app.forms.erase(std::remove(app.forms.begin(), app.forms.end(), this), app.forms.end());
  app.modalStack.erase(std::remove(app.modalStack.begin(), app.modalStack.end(), this), app.modalStack.end());
  if (app.active == this) app.active = nullptr;
  if (app.mainForm == this) app.mainForm = nullptr;
  if (loop_) loop_->exit();
  if (widget_) {
    delete widget_.data();
  }
}

QWidget* TForm::ContainerWidget() const { return widget_; }

namespace {

// The pixels of a canvas of the given size. A whole screen's worth is asked of the system with its
// pages handed over at once, which is about twice as fast as taking them one by one as the first
// fill touches them; a small one is an ordinary picture.
QImage NewCanvasPixels(int width, int height) {
  const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
  if (bytes < (std::size_t{1} << 20)) return QImage(width, height, QImage::Format_RGB32);
  void* pixels = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (pixels == MAP_FAILED) return QImage(width, height, QImage::Format_RGB32);
  struct TBlock {
    void* Pixels;
    std::size_t Bytes;
  };
  return QImage(
      static_cast<uchar*>(pixels), width, height, static_cast<qsizetype>(width) * 4, QImage::Format_RGB32,
      [](void* info) {
        auto* block = static_cast<TBlock*>(info);
        ::munmap(block->Pixels, block->Bytes);
        delete block;
      },
      new TBlock{pixels, bytes});
}

}  // namespace

void TForm::ResizeCanvas() {
  if (image_.isNull()) {
    const TCanvasSize& last = canvasSizes_.back();
    if (last.Width != width_ || last.Height != height_) canvasSizes_.push_back(TCanvasSize{width_, height_, Color});
    return;
  }
  if (image_.width() == width_ && image_.height() == height_) return;
  QImage n = NewCanvasPixels(std::max(1, width_), std::max(1, height_));
  n.fill(ToQRgb(Color));
  QPainter p(&n);
  p.drawImage(0, 0, image_);
  p.end();
  image_ = n;
  canvas_.SetTarget(&image_);
}

// Made at the size of then, and filled as the canvases made at each earlier size would have left
// it: each area in the colour of the earliest size that has covered it ever since; `first`, when
// given, is filled in `colour` instead, for the paint that asked for the canvas.
void TForm::MakeCanvas(const TRect* first, TColor colour) {
  if (!image_.isNull()) return;
  image_ = NewCanvasPixels(std::max(1, canvasSizes_.back().Width), std::max(1, canvasSizes_.back().Height));
  // The area each size has covered ever since is within the next one's: nested boxes, each pixel
  // filled once, from the innermost (earliest) box out.
  struct TBox {
    int Width, Height;
    uint32_t Colour;
  };
  std::vector<TBox> boxes(canvasSizes_.size());
  int w = image_.width(), h = image_.height();
  for (std::size_t k = canvasSizes_.size(); k-- > 0;) {
    w = std::min(w, std::max(1, canvasSizes_[k].Width));
    h = std::min(h, std::max(1, canvasSizes_[k].Height));
    boxes[k] = TBox{w, h, ToQRgb(canvasSizes_[k].Color)};
  }
  TRect paint{0, 0, 0, 0};
  if (first) paint = IntersectRects(*first, TRect{0, 0, image_.width(), image_.height()});
  const uint32_t paintColour = ToQRgb(colour);
  uchar* bits = image_.bits();
  const qsizetype stride = image_.bytesPerLine();
  for (int y = 0; y < image_.height(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(bits + y * stride);
    const bool painted = y >= paint.Top && y < paint.Bottom && paint.Left < paint.Right;
    // A stretch of a box's colour, less what the paint's own colour covers on this row.
    auto put = [&](int from, int to, uint32_t c) {
      if (!painted) {
        std::fill(row + from, row + to, c);
        return;
      }
      std::fill(row + from, row + std::max(from, std::min(to, paint.Left)), c);
      std::fill(row + std::min(to, std::max(from, paint.Right)), row + to, c);
    };
    int filled = 0;
    for (const TBox& b : boxes)
      if (y < b.Height && b.Width > filled) {
        put(filled, b.Width, b.Colour);
        filled = b.Width;
      }
    if (painted) std::fill(row + paint.Left, row + paint.Right, paintColour);
  }
  canvasSizes_.clear();
  canvasSizes_.shrink_to_fit();
  canvas_.SetTarget(&image_);
}

void TForm::ApplyGeometry() {
  ResizeCanvas();
  if (widget_) widget_->setGeometry(left_, top_, width_, height_);
}

// Sets the fields alone; the caller applies them with ApplyGeometry. A 269 x 250 form lands at
// left (800 - 269) / 2 = 265, top (600 - 250) / 2 = 175.
void TForm::Centre() {
  left_ = (TApplication::ScreenWidth - width_) / 2;
  top_ = (TApplication::ScreenHeight - height_) / 2;
}

void TForm::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // Explicit bounds cancel both centring and the maximized state; otherwise the next size change
  // or showing would move the form again.
  position_ = poDesigned;
  state_ = wsNormal;
  ApplyGeometry();
}

void TForm::SetClientSize(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  // A maximized form keeps the full screen size whatever was asked for.
  if (state_ == wsMaximized) {
    width_ = TApplication::ScreenWidth;
    height_ = TApplication::ScreenHeight;
  }
  if (position_ == poScreenCenter) Centre();
  ApplyGeometry();
}

void TForm::SetPos(int left, int top) {
  left_ = left;
  top_ = top;
  position_ = poDesigned;
  ApplyGeometry();
}

void TForm::SetPosition(TPosition p) {
  position_ = p;
  if (p == poScreenCenter) Centre();
  ApplyGeometry();
}

void TForm::SetWindowState(TWindowState s) {
  state_ = s;
  if (s == wsMaximized) {
    left_ = 0;
    top_ = 0;
    width_ = TApplication::ScreenWidth;
    height_ = TApplication::ScreenHeight;
    ApplyGeometry();
  } else if (s == wsMinimized) {
    Application().Minimize();
  }
}

bool TForm::Active() const { return Application().impl().active == this; }

void TForm::BringToFront() {
  if (widget_) widget_->raise();
}

void TForm::SetCursor(TCursor c) {
  if (widget_) widget_->setCursor(CursorOf(c));
}

// Returns the earlier visibility so that callers run FormShow for a real showing and not for a
// mere raise. The host window itself appears with the first form shown.
bool TForm::PutOnScreen() {
  const bool wasVisible = visible_;
  if (!wasVisible) {
    if (position_ == poScreenCenter) Centre();
    ApplyGeometry();
    // The canvas is made at its first paint or drawing, not here: a screen that closes again before
    // it is painted (the display check at start) never needs one.
    visible_ = true;
    if (QWidget* h = Application().Host(); !h->isVisible()) h->show();
    widget_->show();
  }
  widget_->raise();
  return wasVisible;
}

void TForm::Show() {
  auto& app = Application().impl();
  bool wasVisible = PutOnScreen();
  // A form shown under a modal form in force stays beneath it.
  if (modalDisabled_ > 0)
    for (TForm* m : app.modalStack)
      if (m->visible_ && m->widget_) m->widget_->raise();
  if (!wasVisible) {
    Application().Guard([this] { FormShow(); });
    Invalidate();
  }
  // A form under a modal form in force does not take the focus; nor does the active one again.
  if (visible_ && Enabled() && app.active != this) {
    // Set before FormActivate, so a Show() of this form from inside that handler does not run it a
    // second time.
    app.active = this;
    widget_->setFocus();
    Application().Guard([this] { FormActivate(); });
  }
}

int TForm::ShowModal() {
  auto& app = Application().impl();
  if (modal_ || Application().Terminated()) return mrCancel;
  // Every form on the screen waits while this one is up.
  std::vector<TForm*> disabled;
  for (TForm* f : app.forms)
    if (f != this && f->visible_) {
      f->ModalDisable(+1);
      disabled.push_back(f);
    }
  TForm* previous = app.active;
  modal_ = true;
  modalEnding_ = false;
  modalResult_ = mrNone;
  app.modalStack.push_back(this);

  bool wasVisible = PutOnScreen();
  if (!wasVisible) {
    Application().Guard([this] { FormShow(); });
    Invalidate();
  }
  app.active = this;
  widget_->setFocus();
  Application().Guard([this] { FormActivate(); });

  if (!modalEnding_ && visible_ && !Application().Terminated()) {
    QEventLoop loop;
    loop_ = &loop;
    loop.exec();
    loop_ = nullptr;
  }
  // The modal showing ends: close handler, hide, and the focus goes straight back (unless a screen
  // shown meanwhile took it: that one keeps it).
  TForm* shownMeanwhile = app.active != this ? app.active : nullptr;
  FinishModal();
  if (app.active != nullptr && app.active != this && app.active != shownMeanwhile) shownMeanwhile = app.active;
  for (TForm* f : disabled)
    if (app.Alive(f)) f->ModalDisable(-1);
  app.modalStack.erase(std::remove(app.modalStack.begin(), app.modalStack.end(), this), app.modalStack.end());
  modal_ = false;
  // A modal form this one hid and did not show again would wait, unseen, for ever: its showing ends.
  if (!app.modalStack.empty() && !app.modalStack.back()->visible_) {
    TForm* below = app.modalStack.back();
    below->SetModalResult(below->modalResult_ == mrNone ? static_cast<int>(mrCancel) : below->modalResult_);
  }
  if (shownMeanwhile && app.Alive(shownMeanwhile) && shownMeanwhile->visible_ && shownMeanwhile->Enabled()) {
    app.active = shownMeanwhile;
    shownMeanwhile->widget_->setFocus();
  } else if (previous && app.Alive(previous) && previous->visible_ && previous->Enabled()) {
    app.active = previous;
    previous->widget_->setFocus();
  } else {
    app.active = app.TopForm();
  }
  int r = modalResult_ == mrNone ? mrCancel : modalResult_;
  modalResult_ = r;
  return r;
}

// A form already hidden by Hide() skips FormClose. While FormClose runs, closing_ turns a nested
// Close() into a no-op.
void TForm::FinishModal() {
  if (visible_) {
    closing_ = true;
    Application().Guard([this] { FormClose(); });
    closing_ = false;
    HideNow();
  }
}

void TForm::SetModalResult(int r) {
  modalResult_ = r;
  if (modal_ && r != mrNone) {
    // Remembered separately because loop_ is still null while FormShow and FormActivate run;
    // ShowModal checks the flag before it starts the loop.
    modalEnding_ = true;
    if (loop_) loop_->exit();
  }
}

void TForm::Close() {
  if (closing_) return;
  if (modal_) {
    // The modal loop ends when the handler that asked returns; FormClose runs then.
    SetModalResult(modalResult_ == mrNone ? static_cast<int>(mrCancel) : modalResult_);
    return;
  }
  closing_ = true;
  Application().Guard([this] { FormClose(); });
  closing_ = false;
  HideNow();
  if (Application().MainForm() == this) Application().Terminate();
}

void TForm::Hide() {
  auto& app = Application().impl();
  // A modal form hidden by a modal screen above it (the map under a battle) goes on with its showing
  // and is shown again by that screen. Hidden from its own showing, nothing could bring it back, and
  // an invisible modal form would hold the program forever: its showing ends.
  const bool coveredByModal = modal_ && !app.modalStack.empty() && app.modalStack.back() != this;
  HideNow();
  if (modal_ && !coveredByModal) SetModalResult(modalResult_ == mrNone ? static_cast<int>(mrCancel) : modalResult_);
}

void TForm::HideNow() {
  if (!visible_) return;
  auto& app = Application().impl();
  // Cleared before FormHide runs, so hiding the form again from that handler returns at once.
  visible_ = false;
  widget_->hide();
  Application().Guard([this] { FormHide(); });
  if (app.active == this) {
    app.active = nullptr;
    if (!app.modalStack.empty() && app.modalStack.back() != this && app.modalStack.back()->visible_)
      app.active = app.modalStack.back();
    else
      app.active = app.TopForm();
  }
  // What this form covered is repainted on the forms beneath, when the event loop runs next.
  TRect mine = Bounds(left_, top_, width_, height_);
  for (TForm* f : app.forms) {
    if (f == this || !f->visible_) continue;
    TRect r = IntersectRects(mine, Bounds(f->left_, f->top_, f->width_, f->height_));
    // Shifts the overlap from screen into the other form's coordinates: an overlap starting at
    // column 300 on a form placed at 265 begins at its column 35.
    if (r.Width() > 0) f->InvalidateRect(TRect{r.Left - f->left_, r.Top - f->top_, r.Right - f->left_, r.Bottom - f->top_});
  }
}

void TForm::Invalidate() { InvalidateRect(TRect{0, 0, width_, height_}); }

void TForm::InvalidateRect(const TRect& r) {
  TRect c = IntersectRects(r, TRect{0, 0, width_, height_});
  if (c.Width() <= 0 || c.Height() <= 0) return;
  // Requests merge into one box, so one event serves them all. Boxes (0, 0, 10, 10) and (90, 90,
  // 100, 100) become (0, 0, 100, 100), and everything between is erased and redrawn too.
  pending_ = pending_ ? UnionRects(*pending_, c) : c;
  if (!paintPosted_ && widget_) {
    paintPosted_ = true;
    QCoreApplication::postEvent(widget_, new QEvent(PaintRequestEvent));
  }
}

void TForm::DoPendingPaint() {
  if (!pending_) return;
  TRect r = *pending_;
  pending_.reset();
  if (!visible_) return;
  // Each paint starts from the form's colour; a canvas made for this paint is made so.
  if (image_.isNull()) {
    MakeCanvas(&r, Color);
  } else {
    QPainter p(&image_);
    p.fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), QColor::fromRgb(ToQRgb(Color)));
  }
  canvas_.SetClip(r);
  Application().Guard([this] { FormPaint(); });
  canvas_.SetClip(std::nullopt);
  MarkScreenDirty(widget_);
  if (Application().AfterPaint) Application().AfterPaint(*this);
}

void TForm::Update() { DoPendingPaint(); }

void TForm::Repaint() {
  Invalidate();
  // The event posted by Invalidate still arrives later, finds nothing pending and does no work.
  DoPendingPaint();
  if (widget_ && widget_->isVisible()) widget_->repaint();
}

TBitmap TForm::GrabScreen(const TRect& r) {
  TBitmap b;
  MakeCanvas();
  if (widget_) b.Assign(widget_->grab(QRect(r.Left, r.Top, r.Width(), r.Height())).toImage());
  return b;
}

void TForm::SetDialogKeys(std::vector<TKeyTarget*> defaults, std::vector<TKeyTarget*> cancels, bool clickForm) {
  defaultKeys_ = std::move(defaults);
  cancelKeys_ = std::move(cancels);
  keysClickForm_ = clickForm;
}

bool TForm::AnswerDialogKey(int key, bool autoRepeat) {
  if (key != VK_RETURN && key != VK_ESCAPE) return false;
  if (defaultKeys_.empty() && cancelKeys_.empty() && !keysClickForm_) return false;
  // A key held down answers once, not every dialog that comes up while it is held.
  if (autoRepeat) return true;
  if (key == VK_RETURN) {
    auto* focused = widget_ ? qobject_cast<QPushButton*>(widget_->window()->focusWidget()) : nullptr;
    if (focused && widget_ && widget_->isAncestorOf(focused) && focused->isVisible() && focused->isEnabled()) {
      focused->click();
      return true;
    }
  }
  for (TKeyTarget* c : key == VK_RETURN ? defaultKeys_ : cancelKeys_)
    if (c && c->AnswersKeys && c->AnswersKeys()) {
      c->PressByKey();
      return true;
    }
  if (!keysClickForm_) return false;
  Application().Guard([this] { FormClick(); });
  return true;
}
