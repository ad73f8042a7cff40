// A new game from the menu to the map: the mission choice, the character and names, the briefing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "combat/U80_combat.h"
#include "game/U00_FUNC.h"
#include "game/U30_INIC.h"
#include "game/U60_DATA.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/Pellor.h"
#include "shell/U01_tut.h"
#include "shell/U20_scen.h"
#include "shell/U5_meni.h"
#include "shell/U_rezol.h"
#include "shell/u22_igrac.h"
#include "shell/u23_uvod.h"
#include "world/U50_MAP.h"
#include "world/U70_BUY.h"
#include "world/U90_BAZA.h"

namespace fs = std::filesystem;

namespace {




// Builds one 19-byte record of the names file: a length byte, then 18 characters padded with
// zeros. "Dana Kovac" gives the byte 10, ten letters and eight zeros. A lengthByte of 0 or more is
// stored in place of the real size, so a test can write a record whose length does not match its
// text. The replace swaps equal numbers of characters, which keeps the record at 19 bytes even for
// a longer name.
std::string NameRecord(const std::string& name, int lengthByte = -1) {
  std::string r(19, '\0');
  r[0] = static_cast<char>(lengthByte < 0 ? name.size() : lengthByte);
  r.replace(1, std::min<std::size_t>(name.size(), 18), name.substr(0, 18));
  return r;
}

// Answers the modal screens a new game opens: closes the display-mode screen by its timer, runs
// the briefing's timer and clicks the briefing away, closes the tutorial popup.
struct NewGamePilot {
  // With an interval of 0 the timer fires whenever an event loop runs, including the nested loop
  // of a modal screen. That is how Tick gets its turn while the test itself waits inside a click.
  // The pilot therefore has to stay in scope until the screens it answers are closed.
  QTimer timer;
  int briefings = 0, tutorialShows = 0, tutorialTag = 0;
  // Set from the moment a call of the briefing's timer is queued until that call returns. Later
  // ticks see it and do not queue a second call while the first is still held up by the tutorial
  // popup.
  bool timerPending = false;
  std::function<void()> onBriefing;  // runs while the briefing is up, before it is clicked away
  NewGamePilot() {
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
    timer.start();
  }
  // Answers one screen per tick. The order matters: the tutorial popup opens over the briefing, so
  // both are visible together and the popup has to be tested first.
  void Tick() {
    if (F_tut->Visible()) {
      ++tutorialShows;
      tutorialTag = F_tut->Tag;
      F_tut->Close();
    } else if (F0_KARA->Visible()) {
      F0_KARA->Timer1Timer();
    } else if (F_misija->Visible() && F_misija->Active()) {
      // The briefing's timer runs from the event loop, as its ticks do, so the popup it opens can
      // be answered here meanwhile.
      if (F_misija->Timer1.Enabled()) {
        if (!timerPending) {
          timerPending = true;
          // Queued instead of called here, because the handler may stay inside the popup until
          // that is closed, and it is a later Tick that closes it.
          QTimer::singleShot(0, [this] {
            F_misija->Timer1Timer();
            timerPending = false;
          });
        }
        // The briefing stays up as long as its timer is enabled. The click that closes it comes on
        // a later tick, after the handler has switched the timer off.
        return;
      }
      ++briefings;
      // Pending messages are worked off first, so that the callback finds the briefing drawn when
      // it reads the canvas or takes a screenshot.
      Application().ProcessMessages();
      if (onBriefing) onBriefing();
      QTest::mouseClick(F_misija->ContainerWidget(), Qt::LeftButton, {}, QPoint(300, 300));
    }
  }
};

// Drives the screens with Qt mouse and key events on their widgets, so the tests pass through the
// same event path as a player. Tests that confirm a character also need a NewGamePilot, since the
// confirming click opens the briefing and has to get past it before the test can go on.
class NewGame : public PrivateFolderScreenTest {
 protected:
  NewGame() : PrivateFolderScreenTest("newgame") {}

  void Click(TControl& c) { QTest::mouseClick(c.Widget(), Qt::LeftButton); }
  void ClickAt(TForm* f, int x, int y) { QTest::mouseClick(f->ContainerWidget(), Qt::LeftButton, {}, QPoint(x, y)); }
  // Clicks a row of the mission list, scrolling it into view first.
  void ClickMissionRow(int row) {
    TStringGrid& g = F_SCEN->DGsc1;
    // A row outside the visible range becomes the top row. The click position is worked out from
    // TopRow read again afterwards, so it fits wherever the scroll ended.
    if (row >= g.TopRow() + g.VisibleRowCount() || row < g.TopRow()) g.SetTopRow(row);
    // The header takes the first 21 pixels and the rows below it are 21 high; the last 10 aim at
    // the middle of the row. With TopRow 1, row 5 is clicked at 21 + 84 + 10 = 115.
    const int y = 21 + 21 * (row - g.TopRow()) + 10;
    QTest::mouseClick(g.Widget(), Qt::LeftButton, {}, QPoint(100, y));
  }
  void Type(TEdit& e, const std::string& text) {
    // Typed keys are added to what the field holds, so it is emptied first. The text goes in as
    // key presses because SetText would bypass the limits the field puts on typing.
    e.SetText("");
    QTest::keyClicks(e.Widget(), QString::fromStdString(text));
  }
  // Menu, "New Game", a mission row and "Select": the character screen is up.
  void ToCharacterScreen(int mission) {
    F_MENI->Show();
    Application().ProcessMessages();
    Click(F_MENI->sbtNEW);
    ASSERT_TRUE(F_SCEN->Visible());
    ClickMissionRow(mission);
    ASSERT_EQ(F_SCEN->SelectedMission, mission);
    Click(F_SCEN->btSELECT);
    ASSERT_TRUE(F_igrac->Visible());
    Application().ProcessMessages();
  }
  void Shot(TForm* f, const std::string& name) {
    Application().ProcessMessages();
    FlushScreen();
    TBitmap b = f->GrabScreen(Rect(0, 0, 800, 600));
    EXPECT_TRUE(b.Picture().save(QString::fromStdString("/tmp/kormak_" + name + ".png")));
  }
  // Counts the used unit slots from 1 up; an Item of 0 marks a free slot. Slot 0 is left out
  // because it holds the chosen character, as the tests below check.
  int TilesInUse() {
    int n = 0;
    for (int s = 1; s <= MaxOwnedUnits; ++s) n += MOPR[s].Item != 0;
    return n;
  }
};

// ---------------------------------------------------------------- the whole walk

TEST_F(NewGame, MenuToMapStartsTheMissionWithTheCharacterAndNames) {
  NewGamePilot pilot;
  ToCharacterScreen(3);
  EXPECT_FALSE(F_MENI->Visible());
  EXPECT_FALSE(F_SCEN->Visible());
  EXPECT_EQ(Game.TutorialMode, 0);
  EXPECT_EQ(Game.ScenarioIndex, 3);
  EXPECT_EQ(Game.ScenarioName, Scenarios[3].Title.View());

  ClickAt(F_igrac, 200, 130);  // cell 2: "Ms. Lauren"
  ASSERT_EQ(F_igrac->SelectedCharacterIndex, 2);
  Type(F_igrac->edIMEigraca, "Dana Kovac");
  Type(F_igrac->edIMEfirme, "Night Owl Ltd.");
  // Read before confirming, because the character's weight is taken from the free cargo when he or
  // she joins.
  const int32_t freeBefore = Game.FREE;
  // The click comes back after the pilot has dealt with the briefing, so the map can be checked
  // straight away.
  Click(F_igrac->sbtIzabraoIgraca);

  EXPECT_EQ(pilot.briefings, 1);
  EXPECT_FALSE(F_misija->Visible());
  EXPECT_FALSE(F_igrac->Visible());
  EXPECT_TRUE(f_mapa->Visible());
  EXPECT_EQ(MOPR[0].Item, 2);
  EXPECT_EQ(Game.FREE, freeBefore - MRO[2].Weight);
  EXPECT_EQ(Game.PlayerName.Str(), "Dana Kovac");
  EXPECT_EQ(Game.AgencyName.Str(), "Night Owl Ltd.");
  EXPECT_EQ(Game.GoalType, Scenarios[3].GoalType);
  // The file is the two records end to end, 38 bytes, the player first and the agency second.
  EXPECT_EQ(ReadFileBytes(NameFilePath()), NameRecord("Dana Kovac") + NameRecord("Night Owl Ltd."));
}

TEST_F(NewGame, FirstMissionTurnsTheTutorialOnAndTheBriefingShowsItsStations) {
  NewGamePilot pilot;
  std::vector<int> changedIcons;
  // The pilot runs this while the briefing is up. The results are kept in changedIcons and checked
  // after the confirming click, when the canvas is no longer needed.
  pilot.onBriefing = [&] {
    // Each station's icon covers the briefing's background where the briefing places it.
    TJPEGImage bg;
    bg.LoadFromFile(DataPath("\\SLI\\SCR\\FULL\\MISSION.JPG"));
    TBitmap back;
    back.Assign(bg.Picture());
    // The unit pictures above the icons stand four to a row, and at most 24 of them count towards
    // the layout.
    const int units = std::min(TilesInUse(), 24);
    // Integer division gives the number of full rows above the last one, 79 pixels each. Up to
    // four units give 0 + 170 = 170, five give 79 + 170 = 249, and 24 give 395 + 170 = 565.
    const int ys = (units > 0 ? 79 * ((units - 1) / 4) : 0) + 128 + 42;
    // Samples 25 by 20 pixels at eight icon places, 37 pixels apart from x = 500, and counts the
    // pixels that differ from the bare background. An empty place gives 0.
    for (int k = 0; k < 8; ++k) {
      int differ = 0;
      for (int dx = 0; dx < 25; ++dx)
        for (int dy = 0; dy < 20; ++dy) {
          const int x = 500 + 37 * k + dx, y = ys + 1 + dy;
          differ += F_misija->Canvas().Pixel(x, y) != back.Canvas().Pixel(x, y);
        }
      changedIcons.push_back(differ);
    }
  };
  ToCharacterScreen(1);
  EXPECT_EQ(Game.TutorialMode, 1);
  // The timers of these four screens are already running at the character screen, before the
  // screens themselves have been opened.
  EXPECT_TRUE(F_misija->Timer1.Enabled());
  EXPECT_TRUE(f_mapa->Timer1.Enabled());
  EXPECT_TRUE(F_BAZA->Timer1.Enabled());
  EXPECT_TRUE(F_BUY->Timer1.Enabled());
  ClickAt(F_igrac, 100, 100);
  Shot(F_igrac, "character_tutorial");
  Click(F_igrac->sbtIzabraoIgraca);

  EXPECT_EQ(pilot.tutorialShows, 1);
  EXPECT_EQ(pilot.tutorialTag, 5);
  // The briefing's handler ran once and switched its timer off, which is also what let the pilot
  // go on to the closing click.
  EXPECT_FALSE(F_misija->Timer1.Enabled());
  EXPECT_TRUE(f_mapa->Visible());
  int stations = 0;
  for (int r = 1; r <= MaxStations; ++r) stations += Stations[r].Type != 0;
  ASSERT_EQ(stations, 3);
  ASSERT_EQ(changedIcons.size(), 8u);
  // An icon has to change more than 100 of its 500 sampled pixels. The fourth place, with no
  // station behind it, has to match the background exactly.
  for (int k = 0; k < 3; ++k) EXPECT_GT(changedIcons[k], 100) << "station " << k + 1;
  EXPECT_EQ(changedIcons[3], 0);
}

TEST_F(NewGame, ScreenshotsOfTheMissionChoiceCharacterScreenAndBriefing) {
  NewGamePilot pilot;
  pilot.onBriefing = [&] { Shot(F_misija, "briefing"); };
  F_MENI->Show();
  Click(F_MENI->sbtNEW);
  ClickMissionRow(3);
  Shot(F_SCEN, "mission_choice");
  ClickMissionRow(2);
  Shot(F_SCEN, "mission_choice_profit");
  Click(F_SCEN->btSELECT);
  // The cells are 120 pixels apart, so x = 440 falls in cell 4.
  ClickAt(F_igrac, 440, 130);
  Shot(F_igrac, "character");
  Click(F_igrac->sbtIzabraoIgraca);
  EXPECT_EQ(pilot.briefings, 1);
}

// ---------------------------------------------------------------- mission choice

TEST_F(NewGame, MissionGridListsEveryMissionBelowAHeaderThatIsNeverSelected) {
  F_SCEN->Show();
  TStringGrid& g = F_SCEN->DGsc1;
  ASSERT_EQ(ScenarioCount, 34);
  EXPECT_EQ(g.RowCount(), 35);
  EXPECT_EQ(g.Cell(1, 0), "No");
  EXPECT_EQ(g.Cell(2, 0), "Mission Name");
  EXPECT_EQ(g.Cell(3, 0), "Mission Goal");
  for (int m = 1; m <= 34; ++m) {
    EXPECT_EQ(g.Cell(1, m), std::to_string(m));
    EXPECT_EQ(g.Cell(2, m), Scenarios[m].Title.Str());
    EXPECT_EQ(g.Cell(3, m), GoalTypeName(Scenarios[m].GoalType));
  }
  // Column 0 is kept at zero width, which is why the mission numbers are looked for in column 1.
  EXPECT_EQ(g.ColWidth(0), 0);
  EXPECT_EQ(g.ColWidth(1), 44);
  EXPECT_EQ(g.Width(), 311);

  ClickMissionRow(5);
  EXPECT_EQ(F_SCEN->SelectedMission, 5);
  QTest::mouseClick(g.Widget(), Qt::LeftButton, {}, QPoint(100, 10));  // the header
  // The header is tried by mouse and then by setting the row from code. Both leave mission 5
  // selected.
  g.SetRow(0);
  EXPECT_EQ(F_SCEN->SelectedMission, 5);
  EXPECT_EQ(g.Row(), 5);
  Click(F_SCEN->btSELECT);
  EXPECT_EQ(Game.ScenarioIndex, 5);
  EXPECT_EQ(Game.TutorialMode, 0);
}

TEST_F(NewGame, ActivationStartsAgainAtTheFirstMission) {
  F_SCEN->Show();
  // Row 30 lies far from the first mission, so a selection or scroll position that survived the
  // closing would show up below.
  ClickMissionRow(30);
  EXPECT_EQ(F_SCEN->SelectedMission, 30);
  F_SCEN->Hide();
  F_SCEN->Close();
  // Closing releases the preview picture and the next showing makes it again, so code that runs
  // while the screen is closed must not count on it.
  EXPECT_FALSE(F_SCEN->PreviewBitmap);
  F_SCEN->Show();
  EXPECT_EQ(F_SCEN->SelectedMission, 1);
  EXPECT_EQ(F_SCEN->DGsc1.Row(), 1);
  ASSERT_TRUE(F_SCEN->PreviewBitmap);
  EXPECT_EQ(F_SCEN->PreviewBitmap->Width(), 420);
  EXPECT_EQ(F_SCEN->PreviewBitmap->Height(), 590);
}

TEST_F(NewGame, PreviewWordsForGoalsWorldCodesAndStanding) {
  // The goal types run from 1 to 7. The 0 and 8 just outside them give an empty word.
  const struct {
    byte goal;
    const char* name;
  } goals[] = {{1, "Quick Profit"}, {2, "Find and Destroy"}, {3, "Establish base"}, {4, "Rob a Bank"},
               {5, "Find & Rescue"}, {6, "Make Profit"},     {7, "Overthrow Government"}, {0, ""}, {8, ""}};
  for (const auto& g : goals) EXPECT_EQ(GoalTypeName(g.goal), g.name) << int(g.goal);

  // The codes 5, 10 and 20 stand for themselves: 11 gives nothing and does not count as a high 10.
  // From 21 to 900 one word covers the whole range, and 901 is outside again.
  const struct {
    word code;
    const char* text;
  } worlds[] = {{5, "Peaceful"}, {10, "Normal"}, {20, "Violent"}, {21, "Turbulent"}, {900, "Turbulent"},
                {901, ""},        {0, ""},        {11, ""}};
  for (const auto& w : worlds) EXPECT_EQ(WorldSituationWord(w.code), w.text) << w.code;
  EXPECT_EQ(WorldSituationWord(Scenarios[20].WorldCode), "Turbulent");
  EXPECT_EQ(WorldSituationWord(Scenarios[24].WorldCode), "Turbulent");

  // The values sit on both sides of the borders between the bands: -50 and -49, -20 and -19, 20
  // and 21, 50 and 51. Beyond -100 and 100 the word is empty.
  const struct {
    int bias;
    const char* text;
  } standing[] = {{-100, "Hostile"}, {-70, "Hostile"}, {-50, "Hostile"},     {-49, "Not Friendly"},
                  {-40, "Not Friendly"}, {-20, "Not Friendly"}, {-19, "Normal"}, {20, "Normal"},
                  {21, "Friendly"},  {40, "Friendly"}, {50, "Friendly"},    {51, "Excellent"},
                  {100, "Excellent"}, {101, ""},     {-101, ""}};
  for (const auto& s : standing) EXPECT_EQ(AgencyStandingWord(s.bias), s.text) << s.bias;
}

// ---------------------------------------------------------------- character strip

TEST_F(NewGame, StripCellsByPressPositionAndScrollBounds) {
  // A cell covers 120 pixels, with 176 the last pixel of cell 1 and 177 the first of cell 2. Cell
  // 5 ends at 656, and presses right of it give 0.
  const struct {
    int x, cell;
  } cells[] = {{67, 1}, {176, 1}, {177, 2}, {296, 2}, {297, 3}, {656, 5}, {657, 0}, {667, 0}};
  for (const auto& c : cells) EXPECT_EQ(CharacterCellAt(c.x), c.cell) << c.x;

  StartScenario(2);
  F_igrac->Show();
  Application().ProcessMessages();
  // Entry 0 of the list holds the number of characters; the characters themselves start at entry
  // 1.
  EXPECT_EQ(F_igrac->CharacterList[0], 13);
  EXPECT_EQ(F_igrac->CharacterList[13], 13);
  Click(F_igrac->sbtLEVO);
  EXPECT_EQ(F_igrac->CharacterStripOffset, 0);
  // Five of the 13 characters fit in the strip, so the offset stops at 13 - 5 = 8 however many
  // more clicks follow.
  for (int i = 0; i < 10; ++i) Click(F_igrac->sbtDesno);
  EXPECT_EQ(F_igrac->CharacterStripOffset, 8);
  for (int i = 0; i < 5; ++i) Click(F_igrac->sbtLEVO);
  EXPECT_EQ(F_igrac->CharacterStripOffset, 3);

  ClickAt(F_igrac, 200, 100);  // cell 2 at offset 3
  // The selection is an index into the character list, not a cell: cell 2 plus the offset 3 gives
  // 5.
  EXPECT_EQ(F_igrac->SelectedCharacterIndex, 5);
  ClickAt(F_igrac, 660, 100);  // the strip's last pixels select nothing
  EXPECT_EQ(F_igrac->SelectedCharacterIndex, 5);
  ClickAt(F_igrac, 200, 195);  // below the strip
  EXPECT_EQ(F_igrac->SelectedCharacterIndex, 5);

  // A scroll drops the selection: "Confirm" waits for a new one.
  Click(F_igrac->sbtDesno);
  EXPECT_EQ(F_igrac->SelectedCharacterIndex, 0);
  // No pilot is running here. Without a selection the click opens no briefing, so nothing has to
  // be answered.
  Click(F_igrac->sbtIzabraoIgraca);
  EXPECT_TRUE(F_igrac->Visible());
  EXPECT_EQ(MOPR[0].Item, 0);
}

TEST_F(NewGame, SlideBringsTheNextPortraitIntoTheLastCell) {
  StartScenario(2);
  F_igrac->Show();
  Application().ProcessMessages();
  // Copies the 100 by 100 portrait of cell k from the canvas. The portraits start at x = 77 and
  // stand 120 apart, so cell 5 is read from x = 557.
  auto cellPicture = [](int k) {
    TBitmap b(100, 100);
    b.Canvas().CopyRect(Rect(0, 0, 100, 100), F_igrac->Canvas(), Bounds(77 + 120 * (k - 1), 85, 100, 100));
    return b.Picture();
  };
  const QImage second = cellPicture(2);
  const uint32_t before = clock.Ticks;
  Click(F_igrac->sbtDesno);
  EXPECT_GE(clock.Ticks - before, 3u * 35u);  // three frames of 50 ms (a wait ends 15 ms early)
  // After one step to the right, the first cell shows the portrait that stood in the second.
  EXPECT_EQ(cellPicture(1), second);
  // The slide's last frame is the strip the next paint draws.
  const QImage slid = cellPicture(5);
  F_igrac->Repaint();
  EXPECT_EQ(cellPicture(5), slid);
}

// ---------------------------------------------------------------- names

TEST_F(NewGame, NamesFileProposesTheStoredNamesAndCutsAnOverlongLength) {
  // The literal is split after \xED because the letter a is a hexadecimal digit and would
  // otherwise be read as part of the escape. The second record claims 200 characters, but loading
  // stops at the 18 the field can hold.
  WriteFileBytes(NameFilePath(), NameRecord("Gar\xED" "a", -1) + NameRecord("ABCDEFGHIJKLMNOPQR", 200));
  std::string p, a;
  ASSERT_TRUE(LoadNameFile(p, a));
  EXPECT_EQ(p, "Gar\xED" "a");
  EXPECT_EQ(a, "ABCDEFGHIJKLMNOPQR");

  // A missing file is no error: both fields come up empty, without a message, and the leftover
  // text is gone.
  fs::remove(NameFilePath());
  F_igrac->edIMEigraca.SetText("left over");
  F_igrac->Show();
  EXPECT_EQ(F_igrac->edIMEigraca.Text(), "");
  EXPECT_EQ(F_igrac->edIMEfirme.Text(), "");
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
  F_igrac->Hide();

  // A short file is an error, and the names typed before stay.
  WriteFileBytes(NameFilePath(), std::string(10, 'x'));
  F_igrac->edIMEigraca.SetText("Typed");
  F_igrac->Show();
  EXPECT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_EQ(F_igrac->edIMEigraca.Text(), "Typed");
}

TEST_F(NewGame, NamesAreCutToEighteenAndTheListReplacesTheAgencyName) {
  StartScenario(2);
  F_igrac->Show();
  Type(F_igrac->edIMEigraca, "A name much longer than eighteen");
  // The field takes the first 18 characters and ignores the rest of the key presses.
  EXPECT_EQ(F_igrac->edIMEigraca.Text(), "A name much longer");

  auto* box = static_cast<QComboBox*>(F_igrac->cnIMEkompanije.Widget());
  EXPECT_EQ(box->count(), 16);
  EXPECT_EQ(F_igrac->cnIMEkompanije.Text(), "Select from list");
  box->setCurrentIndex(3);
  // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the test has to
  // send the signal itself.
  emit box->activated(3);
  EXPECT_EQ(F_igrac->edIMEfirme.Text(), "MI-7 Inc.");
  Type(F_igrac->edIMEfirme, "MI-7 Inc. East");
  QTest::keyClicks(box->lineEdit(), "typed");  // typed text leaves the agency name alone
  EXPECT_EQ(F_igrac->edIMEfirme.Text(), "MI-7 Inc. East");
  // The last of the 16 entries clears the agency name instead of filling one in.
  box->setCurrentIndex(15);
  emit box->activated(15);
  EXPECT_EQ(F_igrac->edIMEfirme.Text(), "");
}

TEST_F(NewGame, ConfirmWithEmptyNamesWritesEmptyRecords) {
  NewGamePilot pilot;
  ToCharacterScreen(2);
  // The fields can come up with names proposed from the file, so they are emptied before
  // confirming.
  F_igrac->edIMEigraca.SetText("");
  F_igrac->edIMEfirme.SetText("");
  ClickAt(F_igrac, 100, 100);
  Click(F_igrac->sbtIzabraoIgraca);
  EXPECT_TRUE(f_mapa->Visible());
  EXPECT_EQ(Game.PlayerName.Str(), "");
  EXPECT_EQ(Game.AgencyName.Str(), "");
  // Two records of length 0 are 38 zero bytes. The file is written even when there is nothing to
  // remember.
  EXPECT_EQ(ReadFileBytes(NameFilePath()), std::string(38, '\0'));
}

TEST_F(NewGame, AFailedNamesWriteKeepsTheOldFileAndTheCharacterJoinsOnce) {
  NewGamePilot pilot;
  const std::string before = ReadFileBytes(NameFilePath());
  ASSERT_EQ(before.size(), 38u);
  // The directory takes the name of the temporary file, and a directory cannot be opened as a file
  // for writing, so the save fails before the real file is touched.
  fs::create_directory(NameFilePath() + ".tmp");  // nothing can be written there
  ToCharacterScreen(2);
  ClickAt(F_igrac, 100, 100);
  Type(F_igrac->edIMEigraca, "Someone Else");
  const int32_t freeBefore = Game.FREE;
  Click(F_igrac->sbtIzabraoIgraca);

  EXPECT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_EQ(ReadFileBytes(NameFilePath()), before);
  EXPECT_EQ(MOPR[0].Item, 1);
  // The weight is taken off once, so the failed save neither undoes the joining nor repeats it.
  // The new name also holds for the game that starts, though the file keeps the old one.
  EXPECT_EQ(Game.FREE, freeBefore - MRO[1].Weight);
  EXPECT_EQ(Game.PlayerName.Str(), "Someone Else");
  EXPECT_EQ(pilot.briefings, 1);
  EXPECT_TRUE(f_mapa->Visible());
}

// ---------------------------------------------------------------- briefing

TEST_F(NewGame, BriefingLinesFollowGoalTypeAndVariant) {
  StartScenario(3);
  // The key is the goal type times 100 plus the variant: type 2 with variant 1 gives 201. The
  // check stops the test if the scenario data no longer lead to the text compared below.
  ASSERT_EQ(Game.GoalType * 100 + Game.BriefingVariant, 201);
  const std::string name = MRO[Game.GoalTarget].Name.Str();
  // In this mission GoalAmount serves as an index into the enemy groups, and the text names the
  // home area of that group.
  const std::string area = AreaName(EnemyGroups[Game.GoalAmount].HomeArea);
  auto l = BriefingLines(201);
  EXPECT_EQ(l[1], "Your mission is to find and eliminate " + name + ".");
  EXPECT_EQ(l[2], name + " is hiding somewhere in the " + area + ".");
  EXPECT_EQ(l[6], "Mission time is very short: 3 days;");
  EXPECT_EQ(l[9], "");

  // The world is reset between scenarios so that the next one does not start on the state the last
  // one left.
  ResetWorld();
  StartScenario(12);
  ASSERT_EQ(Game.GoalType * 100 + Game.BriefingVariant, 202);
  l = BriefingLines(202);
  EXPECT_EQ(l[3], MRO[Game.GoalTarget].Name.Str() + " can be in every country in the world;");

  ResetWorld();
  StartScenario(2);
  ASSERT_EQ(Game.GoalType * 100 + Game.BriefingVariant, 101);
  l = BriefingLines(101);
  EXPECT_EQ(l[1], "Your mission is to make profit* of " + FormatMoney(3300000));
  EXPECT_EQ(l[4], "Mission time: as soon as possible.");
  EXPECT_EQ(l[12], "    Initial Agency Capital (cash, stations, units on the mission start)");

  Game.DeadlineDay = 40;
  EXPECT_EQ(BriefingLines(600)[4], "Mission time: 40 days.");
  EXPECT_EQ(BriefingLines(601)[3], "Mission time: 40 days.");
  EXPECT_EQ(BriefingLines(700)[1], "Your task is to overthrow government in USA.");
  // Keys without a text give twelve empty lines, counted from 1, and not an error.
  for (word key : {300, 400, 500, 103, 0})
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(BriefingLines(key)[i], "") << key;
}

TEST_F(NewGame, BriefingClosesOnAClickAndItsTimerOnlyOpensTheTutorialInTutorialMode) {
  NewGamePilot pilot;
  StartScenario(2);
  Game.TutorialMode = 0;
  F_misija->Timer1.SetEnabled(true);
  // ShowModal does not return until the briefing closes, so the timer call is queued beforehand
  // and runs inside the modal loop. With TutorialMode 0 it switches the timer off without a popup,
  // and the pilot can then click the briefing away.
  QTimer::singleShot(0, [] { F_misija->Timer1Timer(); });
  F_misija->ShowModal();
  EXPECT_EQ(pilot.tutorialShows, 0);
  EXPECT_FALSE(F_misija->Timer1.Enabled());
  EXPECT_FALSE(F_misija->Visible());
}

}  // namespace
