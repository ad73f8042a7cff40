// Forms on the layer: the activation rule, modal loops, repaints, drawing outside paint, timers and input around busy waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTreeView>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModalWatchdog.h"
#include "platform/Clock.h"
#include "platform/Components.h"
#include "platform/Dialogs.h"
#include "platform/Form.h"
#include "platform/QtDialogs.h"
#include "TestWorld.h"

namespace {

// Runs f from the event loop, i.e. inside whatever modal loop is running then.
void Later(std::function<void()> f) { QTimer::singleShot(0, qApp, std::move(f)); }

class TRecForm : public TForm {
 public:
  int activations = 0, shows = 0, paints = 0, closes = 0, clicks = 0, mouseDowns = 0;
  std::vector<int> keysDown;
  std::function<void()> onActivate, onClose, onPaint;
  TRecForm(int w, int h) {
    SetClientSize(w, h);
    SetPosition(poScreenCenter);
  }
  void FormActivate() override {
    ++activations;
    if (onActivate) onActivate();
  }
  void FormShow() override { ++shows; }
  void FormPaint() override {
    ++paints;
    if (onPaint) onPaint();
  }
  void FormClose() override {
    ++closes;
    if (onClose) onClose();
  }
  void FormClick() override { ++clicks; }
  void FormMouseDown(TMouseButton, TShiftState, int, int) override { ++mouseDowns; }
  void FormKeyDown(int& key, TShiftState) override { keysDown.push_back(key); }
};

class PlatformForms : public ::testing::Test {
 protected:
  ScopedScriptedAdapters adapters;
  ModalWatchdog watchdog;
  std::unique_ptr<TRecForm> mainForm;
  TForm* previousMain = nullptr;
  void SetUp() override {
    // A main window of our own, so that no form of the test ends the program by closing; the
    // game's main window (when other tests of this process made it) comes back afterwards.
    previousMain = Application().MainForm();
    mainForm = std::make_unique<TRecForm>(800, 600);
    Application().SetMainForm(mainForm.get());
  }
  void TearDown() override {
    Application().SetMainForm(previousMain);
    Application().ProcessMessages();
  }
};

// A form's canvas is made when it is first needed, yet holds what the sizes it had before left:
// each area in the colour the form had when its size first covered it.
TEST_F(PlatformForms, ACanvasMadeLateHoldsTheColoursOfTheSizesBefore) {
  TRecForm form(300, 200);
  form.Color = clRed;
  form.SetClientSize(500, 400);
  form.Color = clGreen;
  form.SetClientSize(450, 450);
  const TCanvas& c = form.Canvas();
  EXPECT_EQ(c.Width(), 450);
  EXPECT_EQ(c.Height(), 450);
  EXPECT_EQ(c.Pixel(10, 10), clBtnFace);   // the first size's colour
  EXPECT_EQ(c.Pixel(299, 199), clBtnFace);
  EXPECT_EQ(c.Pixel(300, 10), clRed);      // grown to 500 x 400 in red
  EXPECT_EQ(c.Pixel(10, 399), clRed);
  EXPECT_EQ(c.Pixel(10, 400), clGreen);    // grown to 450 high in green
  EXPECT_EQ(c.Pixel(449, 449), clGreen);
}

TEST_F(PlatformForms, ModelessShowActivatesOncePerShowing) {
  TRecForm map(800, 600);
  map.Show();
  map.Show();  // already the active screen
  EXPECT_EQ(map.activations, 1);
  EXPECT_EQ(map.shows, 1);
  map.Hide();
  map.Show();
  EXPECT_EQ(map.activations, 2);
  EXPECT_TRUE(map.Active());
  map.Hide();
}

TEST_F(PlatformForms, ClosingModalFormsAndMessageBoxesHandsFocusBackWithoutActivation) {
  TRecForm map(800, 600), battle(800, 600), dialog(356, 240);
  map.Show();
  battle.onActivate = [&] {
    Later([&] {
      // A message box and a nested modal dialog over the battle screen.
      ShowMessage("YOU CANT MOVE ENEMY UNITS");
      dialog.onActivate = [&] { Later([&] { dialog.Close(); }); };
      dialog.ShowModal();
      EXPECT_TRUE(battle.Active());
      battle.Close();
    });
  };
  battle.ShowModal();
  EXPECT_EQ(map.activations, 1);
  EXPECT_EQ(battle.activations, 1);
  EXPECT_EQ(dialog.activations, 1);
  EXPECT_EQ(battle.closes, 1);
  EXPECT_EQ(dialog.closes, 1);
  EXPECT_TRUE(map.Active());
  // A second showing of each modal form runs its activation again.
  battle.onActivate = [&] { Later([&] { battle.Close(); }); };
  battle.ShowModal();
  EXPECT_EQ(battle.activations, 2);
  EXPECT_EQ(map.activations, 1);
  map.Hide();
}

TEST_F(PlatformForms, ReShowFromModalCloseDoesNotActivateTheScreenBeneath) {
  TRecForm map(800, 600), market(800, 600);
  map.Show();
  bool marketStaysOnTop = false;
  market.onActivate = [&] {
    map.Hide();
    Later([&] {
      map.Show();  // shown again under the modal market: no activation, and it stays beneath
      const QObjectList& kids = Application().Host()->children();
      marketStaysOnTop = kids.indexOf(market.ContainerWidget()) > kids.indexOf(map.ContainerWidget());
      market.Close();
    });
  };
  market.onClose = [&] { map.Show(); };  // the market shows the map again as it closes
  market.ShowModal();
  EXPECT_TRUE(marketStaysOnTop);
  EXPECT_TRUE(map.Visible());
  EXPECT_EQ(map.activations, 1);
  EXPECT_TRUE(map.Active());
  map.Hide();
}

TEST_F(PlatformForms, ScreenShownFromModalChainActivatesAndModalResultReturns) {
  TRecForm mapModal(800, 600), ending(800, 600);
  mapModal.onActivate = [&] {
    Later([&] {
      mapModal.Close();
      ending.Show();  // hidden when the modal showing began, so it takes the focus
    });
  };
  EXPECT_EQ(mapModal.ShowModal(), mrCancel);
  EXPECT_EQ(ending.activations, 1);
  EXPECT_TRUE(ending.Active());
  EXPECT_FALSE(mapModal.Visible());
  ending.Hide();

  TRecForm dlg(364, 253);
  dlg.Tag = 37026;
  dlg.onActivate = [&] { Later([&] { dlg.SetModalResult(mrYes); }); };
  EXPECT_EQ(dlg.ShowModal(), mrYes);
  EXPECT_EQ(dlg.Tag, 37026);  // kept across showings
}

TEST_F(PlatformForms, ModalFormClosedDuringItsActivationReturnsAtOnce) {
  TRecForm dlg(536, 348);
  dlg.onActivate = [&] { dlg.Close(); };
  EXPECT_EQ(dlg.ShowModal(), mrCancel);
  EXPECT_EQ(dlg.closes, 1);
  EXPECT_FALSE(dlg.Visible());
}

// Past its limit a modal form still waiting fails the test and is cancelled, with every form above it.
struct ModalBound {
  QTimer timer;
  explicit ModalBound(int ms = 10000) {
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [] {
      ADD_FAILURE() << "a modal form was still waiting";
      for (TForm* f : Application().Forms())
        if (f->Modal()) f->SetModalResult(mrCancel);
    });
    timer.start(ms);
  }
};

TEST_F(PlatformForms, AModalFormHiddenByAModalFormAboveGoesOnWithItsShowing) {
  ModalBound bound;
  struct Case {
    const char* name;
    bool shownAgain;  // the form above shows the one beneath again as it closes
    int expected;     // what the showing beneath returns
  };
  for (const Case& c : {Case{"shown again", true, mrOk}, Case{"left hidden", false, mrCancel}}) {
    SCOPED_TRACE(c.name);
    TRecForm map(800, 600), battle(800, 600);
    bool goesOn = false, stillModal = false;
    int laterCalls = 0;
    battle.onActivate = [&] {
      map.Hide();  // the battle covers the map while it is up
      Later([&] { battle.Close(); });
    };
    battle.onClose = [&] {
      if (c.shownAgain) map.Show();
    };
    map.onActivate = [&] {
      Later([&] {
        battle.ShowModal();
        goesOn = true;
        // Played on from the map's own loop, as the next click on the map would be.
        Later([&] {
          ++laterCalls;
          stillModal = map.Modal() && map.Visible();
          if (stillModal) map.SetModalResult(mrOk);
        });
      });
    };
    EXPECT_EQ(map.ShowModal(), c.expected);
    Application().ProcessMessages();  // what is still posted runs while the forms live
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(battle.closes, 1);
    EXPECT_TRUE(goesOn);
    EXPECT_EQ(stillModal, c.shownAgain);
    EXPECT_FALSE(map.Visible());
    EXPECT_EQ(map.activations, 1);
  }

  // Hidden from its own showing, nothing could bring it back: the showing ends.
  TRecForm dlg(300, 200);
  dlg.onActivate = [&] { Later([&] { dlg.Hide(); }); };
  EXPECT_EQ(dlg.ShowModal(), mrCancel);
  EXPECT_FALSE(dlg.Visible());
}

TEST_F(PlatformForms, ClosingTheWindowAsksFirstAndNoKeepsEverything) {
  int asked = 0;
  const auto gameQuery = Application().CloseQuery;  // the game's own, when its screens were made
  Application().CloseQuery = [&] {
    ++asked;
    Application().Host()->close();  // asked again while the question is up: one question
    return false;
  };
  mainForm->Show();
  Application().Host()->close();
  Application().CloseQuery = gameQuery;
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(mainForm->closes, 0);
  EXPECT_TRUE(mainForm->Visible());
  EXPECT_FALSE(Application().Terminated());
  mainForm->Hide();
}

// In a child process: the program ends there.
void CloseTheWindowAnsweringYes() {
  TRecForm main(800, 600);
  Application().SetMainForm(&main);
  int asked = 0;
  Application().CloseQuery = [&] { return ++asked > 0; };
  main.Show();
  Application().Host()->close();
  std::_Exit(asked == 1 && main.closes == 1 && !main.Visible() && Application().Terminated() ? 0 : 1);
}

TEST_F(PlatformForms, ClosingTheWindowAnsweredYesClosesTheMainFormAndEnds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(CloseTheWindowAnsweringYes(), ::testing::ExitedWithCode(0), "");
}

TEST_F(PlatformForms, InputToScreensBeneathAModalFormIsSwallowed) {
  TRecForm map(800, 600), dlg(200, 100);
  map.Show();
  dlg.onActivate = [&] {
    Later([&] {
      QWidget* w = map.ContainerWidget();
      QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w, &press);
      dlg.Close();
    });
  };
  dlg.ShowModal();
  EXPECT_EQ(map.mouseDowns, 0);
  map.Hide();
}

TEST_F(PlatformForms, EnterAndEscapeClickTheFirstShownEnabledDefaultAndCancelButtons) {
  TRecForm dlg(300, 100);
  TButton yes, no, ok;
  std::vector<std::string> clicked;
  yes.Setup(&dlg, 10, 60, 60, 25, "YES");
  no.Setup(&dlg, 110, 60, 60, 25, "NO");
  ok.Setup(&dlg, 210, 60, 60, 25, "OK");
  yes.OnClick = [&] { clicked.push_back("yes"); };
  no.OnClick = [&] { clicked.push_back("no"); };
  ok.OnClick = [&] { clicked.push_back("ok"); };
  dlg.SetDialogKeys({&yes, &ok}, {&no, &ok});
  dlg.Show();
  Application().ProcessMessages();
  QWidget* w = dlg.ContainerWidget();
  auto press = [&](Qt::Key k) { QTest::keyClick(w, k); };

  press(Qt::Key_Return);
  press(Qt::Key_Escape);
  press(Qt::Key_Enter);  // the keypad's
  EXPECT_EQ(clicked, (std::vector<std::string>{"yes", "no", "yes"}));
  // A push button holding the focus answers Enter itself.
  no.SetFocus();
  QTest::keyClick(no.Widget(), Qt::Key_Return);
  EXPECT_EQ(clicked.back(), "no");
  w->setFocus();
  // A held key answers once.
  QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(w, &held);
  EXPECT_EQ(clicked.size(), 4u);

  yes.Hide();
  no.SetEnabled(false);
  press(Qt::Key_Return);
  press(Qt::Key_Escape);
  EXPECT_EQ(clicked, (std::vector<std::string>{"yes", "no", "yes", "no", "ok", "ok"}));
  ok.Hide();
  press(Qt::Key_Escape);  // nothing answers: the form's own key handler has it
  EXPECT_EQ(clicked.size(), 6u);
  EXPECT_EQ(dlg.keysDown, std::vector<int>{VK_ESCAPE});
  EXPECT_EQ(dlg.clicks, 0);
  dlg.Hide();

  // A dialog that a click anywhere closes takes either key as that click; other forms keep their keys.
  TRecForm notice(200, 100), screen(200, 100);
  notice.SetDialogKeys({}, {}, true);
  notice.Show();
  Application().ProcessMessages();
  QTest::keyClick(notice.ContainerWidget(), Qt::Key_Escape);
  QTest::keyClick(notice.ContainerWidget(), Qt::Key_Return);
  EXPECT_EQ(notice.clicks, 2);
  EXPECT_TRUE(notice.keysDown.empty());
  notice.Hide();
  screen.Show();
  Application().ProcessMessages();
  QTest::keyClick(screen.ContainerWidget(), Qt::Key_Return);
  EXPECT_EQ(screen.keysDown, std::vector<int>{VK_RETURN});
  screen.Hide();
}

TEST_F(PlatformForms, ClosingAFormRepaintsOnlyWhatItCovered) {
  TRecForm battle(800, 600), dlg(200, 100);
  battle.Color = clBlue;
  battle.Show();
  Application().ProcessMessages();
  int paintsBefore = battle.paints;
  EXPECT_GE(paintsBefore, 1);
  battle.Canvas().Brush.Color = clRed;
  battle.Canvas().FillRect(Rect(0, 0, 800, 600));  // drawn outside any paint
  dlg.onActivate = [&] { Later([&] { dlg.Close(); }); };
  dlg.ShowModal();
  Application().ProcessMessages();
  EXPECT_EQ(battle.paints, paintsBefore + 1);
  EXPECT_EQ(battle.activations, 1);
  EXPECT_EQ(battle.Canvas().Pixel(10, 10), clRed);    // outside the dialog: kept
  EXPECT_EQ(battle.Canvas().Pixel(400, 300), clBlue); // under the dialog: erased, then painted
  battle.Hide();
}

TEST_F(PlatformForms, EveryRepaintIsReportedOnceItsPaintIsOver) {
  TRecForm menu(800, 600), dlg(200, 100);
  std::vector<TForm*> painted;
  Application().AfterPaint = [&](TForm& f) {
    EXPECT_FALSE(f.Canvas().Clip().has_value());
    if (&f == &menu || &f == &dlg) painted.push_back(&f);  // not the screens other tests left up
  };
  menu.Show();
  Application().ProcessMessages();
  ASSERT_EQ(painted.size(), 1u);
  EXPECT_EQ(painted[0], &menu);
  EXPECT_EQ(menu.paints, 1);
  dlg.onActivate = [&] { Later([&] { dlg.Close(); }); };
  dlg.ShowModal();
  Application().ProcessMessages();
  Application().AfterPaint = nullptr;
  EXPECT_EQ(painted.back(), &menu);  // the part the dialog covered
  EXPECT_EQ(static_cast<int>(painted.size()), menu.paints + dlg.paints);
  menu.Hide();
}

TEST_F(PlatformForms, DrawingOutsidePaintReadsBackAndShowsOnScreen) {
  TRecForm f(300, 200);
  f.Show();
  Application().ProcessMessages();
  TCanvas& c = f.Canvas();
  c.Pen.Color = clYellow;
  c.Brush.Color = clGreen;
  c.Rectangle(10, 10, 20, 20);
  EXPECT_EQ(c.Pixel(10, 10), clYellow);
  EXPECT_EQ(c.Pixel(19, 19), clYellow);
  EXPECT_EQ(c.Pixel(15, 15), clGreen);
  EXPECT_NE(c.Pixel(20, 20), clYellow);  // the box ends before its right and bottom
  FlushScreen();
  TBitmap shot = f.GrabScreen(Rect(0, 0, 30, 30));
  EXPECT_EQ(shot.Canvas().Pixel(15, 15), clGreen);
  // A repaint runs FormPaint at once and erases with the form colour first.
  f.Color = clWhite;
  f.onPaint = [&] { f.Canvas().SetPixel(1, 1, clBlack); };
  int before = f.paints;
  f.Repaint();
  EXPECT_EQ(f.paints, before + 1);
  EXPECT_EQ(c.Pixel(15, 15), clWhite);
  EXPECT_EQ(c.Pixel(1, 1), clBlack);
  f.Hide();
}

TEST_F(PlatformForms, ExceptionInAHandlerIsShownAndPlayGoesOn) {
  TRecForm f(100, 100);
  f.onPaint = [] { throw EPictureError("Cannot open picture file \"x.bmp\""); };
  f.Show();
  Application().ProcessMessages();
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_EQ(adapters.dialogs.Messages[0].Text, "Cannot open picture file \"x.bmp\"");
  EXPECT_TRUE(f.Visible());
  f.Hide();
}

TEST_F(PlatformForms, MessageBoxesCarryTheProgramsTitle) {
  Application().SetTitle("Kormak at test");
  ShowMessage("plain");
  Application().HandleException(std::runtime_error("thrown"));
  Application().SetTitle("Kormak");
  ASSERT_EQ(adapters.dialogs.Messages.size(), 2u);
  EXPECT_EQ(adapters.dialogs.Messages[0].Caption, "Kormak at test");
  EXPECT_EQ(adapters.dialogs.Messages[1].Caption, "Kormak at test");
  EXPECT_EQ(Application().Title(), "Kormak");
}

// Without real adapters (a program that installed none) nothing waits for an answer.
TEST_F(PlatformForms, WithoutRealAdaptersBoxesTakeTheirDefaultAndNothingStarts) {
  SetDialogs(nullptr);
  SetShell(nullptr);
  SetScreenInfo(nullptr);
  SetRealAdapters(nullptr, nullptr, nullptr);
  const int ok = MessageDlg("a", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK);
  const int okCancel = MessageDlg("b", TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbOKCancel);
  const int yesNo = MessageDlg("c", TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNo);
  const int yesNoCancel = MessageDlg("d", TMsgDlgType::mtConfirmation, TMsgDlgButtons::mbYesNoCancel);
  const std::string opened = Dialogs().OpenFileDialog(TFileDialogRequest{"Load", "/tmp", "", ""});
  const bool started = Shell().RunScript("/bin/true", {});
  const TScreenMetrics m = ScreenInfo().Metrics();
  InstallQtAdapters();
  SetDialogs(&adapters.dialogs);
  SetShell(&adapters.shell);
  SetScreenInfo(&adapters.screen);
  EXPECT_EQ(ok, mrOk);
  EXPECT_EQ(okCancel, mrCancel);
  EXPECT_EQ(yesNo, mrNo);
  EXPECT_EQ(yesNoCancel, mrCancel);
  EXPECT_EQ(opened, "");
  EXPECT_FALSE(started);
  EXPECT_EQ(m.Width, 800);
  EXPECT_EQ(m.Height, 600);
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
}

TEST_F(PlatformForms, TimersWaitOutABusyWaitAndFireAfterIt) {
  SetClock(nullptr);  // the real clock: its wait must hold back timer ticks
  TRecForm f(100, 100);
  f.Show();
  Application().ProcessMessages();
  int ticks = 0;
  TTimer t;
  t.SetInterval(5);
  t.OnTimer = [&] { ++ticks; };
  t.SetEnabled(true);
  // Input arriving meanwhile waits too, and is delivered after the wait.
  QWidget* w = f.ContainerWidget();
  QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)),
                                                 Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  Clock().BusyWait(40);
  EXPECT_EQ(ticks, 0);
  EXPECT_EQ(f.mouseDowns, 0);
  Application().ProcessMessages();
  EXPECT_EQ(f.mouseDowns, 1);
  for (int i = 0; i < 50 && ticks == 0; ++i) {
    Clock().BusyWait(2);
    Application().ProcessMessages();
  }
  EXPECT_GE(ticks, 1);
  t.SetEnabled(false);
  f.Hide();
}

TEST_F(PlatformForms, LabelTakesItsOwnClicksAndGridSelectsRows) {
  TRecForm f(400, 300);
  TLabel lb;
  int labelClicks = 0;
  lb.Setup(&f, 10, 10, 100, 20, "Europe");
  lb.OnClick = [&] { ++labelClicks; };
  TStringGrid g;
  g.Setup(&f, 10, 50, 300, 200);
  g.SetColCount(3);
  g.SetRowCount(4);
  g.SetDefaultRowHeight(20);
  for (int c = 0; c < 3; ++c) g.SetColWidth(c, 50 + 10 * c);
  g.SetCell(1, 2, "Tank");
  std::vector<std::pair<int, int>> asked;
  g.OnSelectCell = [&](int col, int row, bool& can) {
    asked.emplace_back(col, row);
    can = row != 3;
  };
  f.Show();
  Application().ProcessMessages();

  QWidget* lw = lb.Widget();
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, QPointF(3, 3), lw->mapToGlobal(QPointF(3, 3)), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(lw, &e);
  }
  EXPECT_EQ(labelClicks, 1);
  EXPECT_EQ(f.clicks, 0);
  EXPECT_EQ(f.mouseDowns, 0);

  g.SetRow(2);
  EXPECT_EQ(g.Row(), 2);
  g.SetRow(3);  // refused by the handler
  EXPECT_EQ(g.Row(), 2);
  ASSERT_EQ(asked.size(), 2u);

  std::vector<TRect> drawn;
  g.OnDrawCell = [&](int col, int row, const TRect& r, TGridDrawState st) {
    if (col == 1 && row == 2) {
      drawn.push_back(r);
      EXPECT_TRUE(st & gdSelected);
    }
  };
  QImage img(300, 200, QImage::Format_RGB32);
  g.Render(img);
  ASSERT_EQ(drawn.size(), 1u);
  // Column 1 starts after column 0 (50) and one grid line; row 2 after two rows of 20 and their lines.
  EXPECT_EQ(drawn[0].Left, 51);
  EXPECT_EQ(drawn[0].Top, 42);
  EXPECT_EQ(drawn[0].Width(), 60);
  EXPECT_EQ(drawn[0].Height(), 20);
  f.Hide();
}

}  // namespace

TEST_F(PlatformForms, LabelSizedToItsTextGetsItsLayoutBoxBackWhenSizingStops) {
  TRecForm f(400, 300);
  TLabel empty, text;
  empty.Setup(&f, 10, 10, 120, 18);
  EXPECT_EQ(empty.Width(), 0);  // sized to an empty caption
  empty.SetAutoSize(false);
  EXPECT_EQ(empty.Width(), 120);
  EXPECT_EQ(empty.Height(), 18);
  text.Setup(&f, 10, 40, 200, 30, "A");
  text.SetWordWrap(true);
  EXPECT_EQ(text.Width(), 200);
  EXPECT_EQ(text.Height(), 30);
}

namespace {

// The file dialog of the real adapter, set up for a save over a folder holding one saved game with
// a long name: every column of its row shows whole, and the dialog stays inside the game's window.
// (The dialog keeps its state in the user's settings when it goes: those go into the test's folder.)
TEST(PlatformFileDialog, TheSaveDialogShowsItsColumnsWholeInsideTheWindow) {
  const std::filesystem::path folder = MakeTestFolder("filedialog");
  const std::string name = "The Long Road to Damascus T12 23 59.sav";
  WriteFileBytes((folder / name).string(), "x");
  const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((folder / "config").string()));
  {
    QFileDialog d(Application().Host());
    SetUpFileDialog(d, TFileDialogRequest{"Save As", folder.string(), "game.sav", "Saved games (*.sav)"}, true);
    d.show();
    auto* view = d.findChild<QTreeView*>();
    ASSERT_NE(view, nullptr);
    QModelIndex row;
    const bool listed = QTest::qWaitFor([&] {
      const QModelIndex root = view->rootIndex();
      for (int r = 0; r < view->model()->rowCount(root); ++r)
        if (view->model()->index(r, 0, root).data().toString().toStdString() == name) row = view->model()->index(r, 0, root);
      return row.isValid();
    }, 5000);
    ASSERT_TRUE(listed) << "the folder's file never showed in the dialog";
    QApplication::processEvents();
    EXPECT_LE(d.width(), TApplication::ScreenWidth);
    EXPECT_LE(d.height(), TApplication::ScreenHeight);
    const QFontMetrics fm(view->font());
    QHeaderView* head = view->header();
    EXPECT_LE(head->length(), view->viewport()->width());
    for (int c = 0; c < head->count(); ++c) {
      if (head->isSectionHidden(c)) continue;
      const QString text = row.sibling(row.row(), c).data().toString();
      const int icon = c == 0 ? view->iconSize().width() + 8 : 0;
      EXPECT_GE(head->sectionSize(c), fm.horizontalAdvance(text) + icon) << c << " " << text.toStdString();
    }
    d.reject();
  }
  if (oldConfig.isNull()) qunsetenv("XDG_CONFIG_HOME");
  else qputenv("XDG_CONFIG_HOME", oldConfig);
  std::filesystem::remove_all(folder);
}

}  // namespace
