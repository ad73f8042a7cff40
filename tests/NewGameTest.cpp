// A new game from the menu to the map: the mission choice, the character and names, the briefing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "ScreenAutopilot.h"
#include "TestWorld.h"
#include "game/Countries.h"
#include "game/Texts.h"
#include "game/NewGame.h"
#include "game/StationRecords.h"
#include "game/GameState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "screens/TutorialDialog.h"
#include "screens/MissionChoiceScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/DisplayModeScreen.h"
#include "screens/CharacterScreen.h"
#include "screens/BriefingScreen.h"
#include "screens/MapScreen.h"
#include "screens/MarketScreen.h"
#include "screens/StationScreen.h"

namespace fs = std::filesystem;

namespace {




// Builds one 19-byte record of the names file: a length byte, then 18 bytes of text padded with
// zeros. "Ana" gives the byte 3, the three letters and 15 zeros. Passing lengthByte forges a
// length that disagrees with the text, as a damaged file would hold; -1 means the real size. Text
// past 18 characters is cut, so the record stays at 19 bytes.
std::string NameRecord(const std::string& name, int lengthByte = -1) {
  std::string r(19, '\0');
  r[0] = static_cast<char>(lengthByte < 0 ? name.size() : lengthByte);
  r.replace(1, std::min<std::size_t>(name.size(), 18), name.substr(0, 18));
  return r;
}

// Answers the modal screens a new game opens: closes the display-mode screen by its timer, runs
// the briefing's timer and clicks the briefing away, closes the tutorial popup.
struct NewGamePilot {
  // The rules registered below capture this, so the pilot has to stay where it was constructed for
  // as long as they can run; the tests keep it as a local.
  ScreenAutopilot pilot;
  int briefings = 0, tutorialShows = 0, tutorialPage = 0;
  // True from the moment a timer call is queued until that call has returned, including the time
  // it spends waiting on the tutorial popup.
  bool timerPending = false;
  std::function<void()> onBriefing;  // runs while the briefing is up, before it is clicked away
  NewGamePilot() {
    pilot.WhenShown(TheScreens().Tutorial(), [this] {
      ++tutorialShows;
      // Page is copied before Close, so the tests can check it after the popup has gone.
      tutorialPage = TheScreens().Tutorial()->Page;
      TheScreens().Tutorial()->Close();
    });
    // The timer's handler is called directly, so no test waits for the real interval.
    pilot.WhenShown(TheScreens().DisplayMode(), [] { TheScreens().DisplayMode()->CloseTimerTimer(); });
    // Two phases share this rule. While the tutorial timer is enabled it only queues the handler
    // and returns; once the handler has switched the timer off, a later turn counts the briefing
    // and clicks it away. A handler that left the timer on would keep the briefing open.
    pilot.When([] { return TheScreens().Briefing()->Visible() && TheScreens().Briefing()->Active(); }, [this] {
      // The briefing's timer runs from the event loop, as its ticks do, so the popup it opens can
      // be answered meanwhile; it is not queued again until it has returned.
      if (TheScreens().Briefing()->TutorialTimer.Enabled()) {
        if (!timerPending) {
          timerPending = true;
          pilot.Later([this] {
            // A direct call here, inside the rule, would block the pilot while the popup is up.
            // Through Later the rule has already returned, and the Tutorial rule above is free to
            // close the popup.
            TheScreens().Briefing()->TutorialTimerTimer();
            timerPending = false;
          });
        }
        return;
      }
      ++briefings;
      // Pending paints are delivered first, so that onBriefing reads or grabs a finished picture.
      Application().ProcessMessages();
      if (onBriefing) onBriefing();
      QTest::mouseClick(TheScreens().Briefing()->ContainerWidget(), Qt::LeftButton, {}, QPoint(300, 300));
    });
  }
};

// Drives the screens with real mouse and key events sent to their widgets, so the tests pass
// through the same handlers as a player. The screens are shared by the whole process, while the
// files, the names file among them, belong to the fixture's private folder.
class NewGame : public PrivateFolderScreenTest {
 protected:
  NewGame() : PrivateFolderScreenTest("newgame") {}

  void Click(TControl& c) { QTest::mouseClick(c.Widget(), Qt::LeftButton); }
  void ClickAt(TForm* f, int x, int y) { QTest::mouseClick(f->ContainerWidget(), Qt::LeftButton, {}, QPoint(x, y)); }
  // Clicks a row of the mission list, scrolling it into view first.
  void ClickMissionRow(int row) {
    TStringGrid& g = TheScreens().MissionChoice()->MissionGrid;
    // A row outside the visible range has no pixel to click, so it is made the top row first.
    if (row >= g.TopRow() + g.VisibleRowCount() || row < g.TopRow()) g.SetTopRow(row);
    // The header and the rows are 21 pixels high, and 10 more lands mid-row: row 5 with top row 1
    // gives 21 + 84 + 10 = 115. TopRow is read again here because the line above may have changed
    // it.
    const int y = 21 + 21 * (row - g.TopRow()) + 10;
    QTest::mouseClick(g.Widget(), Qt::LeftButton, {}, QPoint(100, y));
  }
  // Empties the field, then types through key events, so the edit's length limit and letter filter
  // apply to each key. The text is taken as UTF-8, whereas Text() gives Latin-1 bytes back; the
  // callers pass plain ASCII, where the two agree.
  void Type(TEdit& e, const std::string& text) {
    e.SetText("");
    QTest::keyClicks(e.Widget(), QString::fromStdString(text));
  }
  // Menu, "New Game", a mission row and "Select": the character screen is up.
  void ToCharacterScreen(int mission) {
    TheScreens().MainMenu()->Show();
    Application().ProcessMessages();
    Click(TheScreens().MainMenu()->NewGameButton);
    // ASSERT_ macros leave just the function they stand in, which must return void; after a
    // failure here the calling test still goes on to its next line.
    ASSERT_TRUE(TheScreens().MissionChoice()->Visible());
    ClickMissionRow(mission);
    ASSERT_EQ(TheScreens().MissionChoice()->SelectedMission, mission);
    Click(TheScreens().MissionChoice()->SelectButton);
    ASSERT_TRUE(TheScreens().Character()->Visible());
    // Lets the new screen finish its queued events before a test clicks on it.
    Application().ProcessMessages();
  }
  // Saves the top left 800 by 600 pixels of a form for a person to look at; nothing is compared.
  // Queued paints are run and flushed first, or the picture could show an earlier state.
  void Shot(TForm* f, const std::string& name) {
    Application().ProcessMessages();
    FlushScreen();
    TBitmap b = f->GrabScreen(Rect(0, 0, 800, 600));
    SaveScreenshot(b, "kormak_" + name);
  }
  // Counts the owned units from slot 1 up. Slot 0 is left out because it holds the player's
  // character.
  int TilesInUse() {
    int n = 0;
    for (int s = 1; s <= MaxOwnedUnits; ++s) n += OwnedUnits[s].Item != 0;
    return n;
  }
};

// ---------------------------------------------------------------- the whole walk

TEST_F(NewGame, MenuToMapStartsTheMissionWithTheCharacterAndNames) {
  // Has to exist before "Confirm" is clicked: that click does not return until the briefing is
  // closed, and the pilot is what closes it from inside the waiting loop.
  NewGamePilot pilot;
  ToCharacterScreen(3);
  EXPECT_FALSE(TheScreens().MainMenu()->Visible());
  EXPECT_FALSE(TheScreens().MissionChoice()->Visible());
  EXPECT_EQ(Game.TutorialMode, 0);
  EXPECT_EQ(Game.ScenarioIndex, 3);
  EXPECT_EQ(Game.ScenarioName, Scenarios[3].Title.View());

  // With the strip unscrolled the cell number is the character's index: x = 200 lies in cell 2,
  // which spans 177 to 296.
  ClickAt(TheScreens().Character(), 200, 130);  // cell 2: "Ms. Lauren"
  ASSERT_EQ(TheScreens().Character()->SelectedCharacterIndex, 2);
  Type(TheScreens().Character()->PlayerNameEdit, "Dana Kovac");
  Type(TheScreens().Character()->AgencyNameEdit, "Night Owl Ltd.");
  // Read before "Confirm", which takes the character's weight off the free cargo.
  const int32_t freeBefore = Game.FreeCargo;
  Click(TheScreens().Character()->ConfirmButton);

  // The click has returned, so the briefing has already come and gone; exactly one must have been
  // shown on the way to the map.
  EXPECT_EQ(pilot.briefings, 1);
  EXPECT_FALSE(TheScreens().Briefing()->Visible());
  EXPECT_FALSE(TheScreens().Character()->Visible());
  EXPECT_TRUE(TheScreens().Map()->Visible());
  EXPECT_EQ(OwnedUnits[0].Item, 2);
  EXPECT_EQ(Game.FreeCargo, freeBefore - Catalogue[2].Weight);
  EXPECT_EQ(Game.PlayerName.Str(), "Dana Kovac");
  EXPECT_EQ(Game.AgencyName.Str(), "Night Owl Ltd.");
  EXPECT_EQ(Game.GoalType, Scenarios[3].GoalType);
  // Two records back to back, the player's name first: 38 bytes with no header or separator.
  EXPECT_EQ(ReadFileBytes(NameFilePath()), NameRecord("Dana Kovac") + NameRecord("Night Owl Ltd."));
}

TEST_F(NewGame, FirstMissionTurnsTheTutorialOnAndTheBriefingShowsItsStations) {
  NewGamePilot pilot;
  // Filled by onBriefing, which runs inside the later click on "Confirm", and checked once that
  // click has returned.
  std::vector<int> changedIcons;
  pilot.onBriefing = [&] {
    // Each station's icon covers the briefing's background where the briefing places it.
    TJPEGImage bg;
    // The bare background is loaded separately, as the reference the painted briefing is compared
    // with.
    bg.LoadFromFile(DataPath("\\SLI\\SCR\\FULL\\MISSION.JPG"));
    TBitmap back;
    back.Assign(bg.Picture());
    const int units = std::min(TilesInUse(), 24);
    // The icons sit under the unit tiles, which stand four to a row with 79 pixels per row. One to
    // four units give 0 + 128 + 42 = 170, five give 249, and the cap of 24 gives 395 + 170 = 565.
    // The test on zero covers the case without units.
    const int ys = (units > 0 ? 79 * ((units - 1) / 4) : 0) + 128 + 42;
    for (int k = 0; k < 8; ++k) {
      int differ = 0;
      for (int dx = 0; dx < 25; ++dx)
        for (int dy = 0; dy < 20; ++dy) {
          // Samples a block of 25 by 20 pixels in each of eight places, 37 pixels apart from x =
          // 500, so a count can reach 500.
          const int x = 500 + 37 * k + dx, y = ys + 1 + dy;
          differ += TheScreens().Briefing()->Canvas().Pixel(x, y) != back.Canvas().Pixel(x, y);
        }
      changedIcons.push_back(differ);
    }
  };
  ToCharacterScreen(1);
  EXPECT_EQ(Game.TutorialMode, 1);
  // Choosing the first mission arms the timers of four screens at once, before three of them have
  // been shown in this walk.
  EXPECT_TRUE(TheScreens().Briefing()->TutorialTimer.Enabled());
  EXPECT_TRUE(TheScreens().Map()->TutorialTimer.Enabled());
  EXPECT_TRUE(TheScreens().Station()->TutorialTimer.Enabled());
  EXPECT_TRUE(TheScreens().Market()->TutorialTimer.Enabled());
  ClickAt(TheScreens().Character(), 100, 100);
  Shot(TheScreens().Character(), "character_tutorial");
  Click(TheScreens().Character()->ConfirmButton);

  EXPECT_EQ(pilot.tutorialShows, 1);
  // Page 5 is the one the briefing's own timer opens.
  EXPECT_EQ(pilot.tutorialPage, 5);
  // The handler turns its timer off; the pilot relies on this to move on to clicking the briefing
  // away.
  EXPECT_FALSE(TheScreens().Briefing()->TutorialTimer.Enabled());
  EXPECT_TRUE(TheScreens().Map()->Visible());
  int stations = 0;
  for (int r = 1; r <= MaxStations; ++r) stations += Stations[r].Type != 0;
  ASSERT_EQ(stations, 3);
  // Eight entries also prove that onBriefing ran exactly once; a second run would have made
  // sixteen.
  ASSERT_EQ(changedIcons.size(), 8u);
  // The threshold asks for more than a fifth of the 500 sampled pixels, because an icon may share
  // some colours with the background. The fourth place has no station, so there not one pixel may
  // differ.
  for (int k = 0; k < 3; ++k) EXPECT_GT(changedIcons[k], 100) << "station " << k + 1;
  EXPECT_EQ(changedIcons[3], 0);
}

TEST_F(NewGame, ScreenshotsOfTheMissionChoiceCharacterScreenAndBriefing) {
  NewGamePilot pilot;
  // Taken from the pilot because the briefing is only up while the click on "Confirm" is still
  // running.
  pilot.onBriefing = [&] { Shot(TheScreens().Briefing(), "briefing"); };
  TheScreens().MainMenu()->Show();
  Click(TheScreens().MainMenu()->NewGameButton);
  ClickMissionRow(3);
  Shot(TheScreens().MissionChoice(), "mission_choice");
  ClickMissionRow(2);
  Shot(TheScreens().MissionChoice(), "mission_choice_profit");
  Click(TheScreens().MissionChoice()->SelectButton);
  // x = 440 falls in cell 4, which starts at 417.
  ClickAt(TheScreens().Character(), 440, 130);
  Shot(TheScreens().Character(), "character");
  Click(TheScreens().Character()->ConfirmButton);
  // Without a briefing its screenshot would be silently absent, so the count is checked.
  EXPECT_EQ(pilot.briefings, 1);
}

// ---------------------------------------------------------------- mission choice

TEST_F(NewGame, MissionGridListsEveryMissionBelowAHeaderThatIsNeverSelected) {
  TheScreens().MissionChoice()->Show();
  TStringGrid& g = TheScreens().MissionChoice()->MissionGrid;
  ASSERT_EQ(ScenarioCount, 34);
  // One header row and 34 missions, so that a grid row and a mission share the same number;
  // ClickMissionRow depends on this.
  EXPECT_EQ(g.RowCount(), 35);
  EXPECT_EQ(g.Cell(1, 0), "No");
  EXPECT_EQ(g.Cell(2, 0), "Mission Name");
  EXPECT_EQ(g.Cell(3, 0), "Mission Goal");
  for (int m = 1; m <= 34; ++m) {
    EXPECT_EQ(g.Cell(1, m), std::to_string(m));
    EXPECT_EQ(g.Cell(2, m), Scenarios[m].Title.Str());
    EXPECT_EQ(g.Cell(3, m), GoalTypeName(Scenarios[m].GoalType));
  }
  // Column 0 has no width and cannot be seen; the visible columns start at 1.
  EXPECT_EQ(g.ColWidth(0), 0);
  EXPECT_EQ(g.ColWidth(1), 44);
  EXPECT_EQ(g.Width(), 311);

  ClickMissionRow(5);
  EXPECT_EQ(TheScreens().MissionChoice()->SelectedMission, 5);
  QTest::mouseClick(g.Widget(), Qt::LeftButton, {}, QPoint(100, 10));  // the header
  // The header is tried both ways, by a click within its 21 pixels and by setting the row from
  // code. Mission 5 must survive both, in the grid's row as well as in SelectedMission, or the
  // highlight and the choice would part.
  g.SetRow(0);
  EXPECT_EQ(TheScreens().MissionChoice()->SelectedMission, 5);
  EXPECT_EQ(g.Row(), 5);
  Click(TheScreens().MissionChoice()->SelectButton);
  EXPECT_EQ(Game.ScenarioIndex, 5);
  EXPECT_EQ(Game.TutorialMode, 0);
}

TEST_F(NewGame, ActivationStartsAgainAtTheFirstMission) {
  TheScreens().MissionChoice()->Show();
  // Row 30 is far enough down to need scrolling, so the next showing has both a selection and a
  // scroll position to forget.
  ClickMissionRow(30);
  EXPECT_EQ(TheScreens().MissionChoice()->SelectedMission, 30);
  TheScreens().MissionChoice()->Hide();
  TheScreens().MissionChoice()->Close();
  // The preview is given up when the screen closes and made anew on the next showing, so code that
  // runs while the screen is closed must not use it.
  EXPECT_FALSE(TheScreens().MissionChoice()->PreviewBitmap);
  TheScreens().MissionChoice()->Show();
  EXPECT_EQ(TheScreens().MissionChoice()->SelectedMission, 1);
  EXPECT_EQ(TheScreens().MissionChoice()->MissionGrid.Row(), 1);
  // An ASSERT, because the next two lines dereference the bitmap.
  ASSERT_TRUE(TheScreens().MissionChoice()->PreviewBitmap);
  EXPECT_EQ(TheScreens().MissionChoice()->PreviewBitmap->Width(), 420);
  EXPECT_EQ(TheScreens().MissionChoice()->PreviewBitmap->Height(), 590);
}

TEST_F(NewGame, PreviewWordsForGoalsWorldCodesAndStanding) {
  const struct {
    byte goal;
    const char* name;
  } goals[] = {{1, "Quick Profit"}, {2, "Find and Destroy"}, {3, "Establish base"}, {4, "Rob a Bank"},
               {5, "Find & Rescue"}, {6, "Make Profit"},     {7, "Overthrow Government"}, {0, ""}, {8, ""}};
  // Goals 1 to 7 have names; 0 and 8, the values just outside, give an empty string and no error.
  for (const auto& g : goals) EXPECT_EQ(GoalTypeName(g.goal), g.name) << int(g.goal);

  const struct {
    word code;
    const char* text;
  } worlds[] = {{5, "Peaceful"}, {10, "Normal"}, {20, "Violent"}, {21, "Turbulent"}, {900, "Turbulent"},
                {901, ""},        {0, ""},        {11, ""}};
  // 11 gives no word although it lies between "Normal" at 10 and "Violent" at 20, so the space
  // between those codes is not a band. 21 and 900 share "Turbulent", and 901 is past its end.
  for (const auto& w : worlds) EXPECT_EQ(WorldSituationWord(w.code), w.text) << w.code;
  // Two missions of the real table whose codes must come out as "Turbulent" too.
  EXPECT_EQ(WorldSituationWord(Scenarios[20].WorldCode), "Turbulent");
  EXPECT_EQ(WorldSituationWord(Scenarios[24].WorldCode), "Turbulent");

  const struct {
    int bias;
    const char* text;
  } standing[] = {{-100, "Hostile"}, {-70, "Hostile"}, {-50, "Hostile"},     {-49, "Not Friendly"},
                  {-40, "Not Friendly"}, {-20, "Not Friendly"}, {-19, "Normal"}, {20, "Normal"},
                  {21, "Friendly"},  {40, "Friendly"}, {50, "Friendly"},    {51, "Excellent"},
                  {100, "Excellent"}, {101, ""},     {-101, ""}};
  // The pairs sit on the edges of the bands: -50 and -49, -20 and -19, 20 and 21, 50 and 51.
  // Beyond -100 and 100 there is no word.
  for (const auto& s : standing) EXPECT_EQ(AgencyStandingWord(s.bias), s.text) << s.bias;
}

// ---------------------------------------------------------------- character strip

TEST_F(NewGame, StripCellsByPressPositionAndScrollBounds) {
  const struct {
    int x, cell;
  } cells[] = {{67, 1}, {176, 1}, {177, 2}, {296, 2}, {297, 3}, {656, 5}, {657, 0}, {667, 0}};
  // The table holds the edges of the press areas. Cells 2 to 5 are 120 pixels wide, the first
  // starts at 67 or before, and from 657 on the answer is 0, meaning no cell.
  for (const auto& c : cells) EXPECT_EQ(CharacterCellAt(c.x), c.cell) << c.x;

  StartScenario(Live, 2);
  TheScreens().Character()->Show();
  Application().ProcessMessages();
  // Entry 0 holds the number of characters and the list itself starts at 1, so entry 13 is the
  // last one.
  EXPECT_EQ(TheScreens().Character()->CharacterList[0], 13);
  EXPECT_EQ(TheScreens().Character()->CharacterList[13], 13);
  Click(TheScreens().Character()->PreviousCharacterButton);
  EXPECT_EQ(TheScreens().Character()->CharacterStripOffset, 0);
  for (int i = 0; i < 10; ++i) Click(TheScreens().Character()->NextCharacterButton);
  // Five of the 13 characters are in view, so the offset ends at 13 - 5 = 8 and the last two of
  // the ten clicks do nothing.
  EXPECT_EQ(TheScreens().Character()->CharacterStripOffset, 8);
  for (int i = 0; i < 5; ++i) Click(TheScreens().Character()->PreviousCharacterButton);
  EXPECT_EQ(TheScreens().Character()->CharacterStripOffset, 3);

  auto confirmBox = [] { return TheScreens().Character()->GrabScreen(ConfirmBox).Picture(); };
  // Taken before anything is selected, as the picture the box must return to once the selection is
  // dropped.
  const QImage emptyBox = confirmBox();
  // Cell 2 plus offset 3 selects character 5; the offset has to be added or a scrolled strip would
  // pick the wrong one.
  ClickAt(TheScreens().Character(), 200, 100);  // cell 2 at offset 3
  EXPECT_EQ(TheScreens().Character()->SelectedCharacterIndex, 5);
  EXPECT_NE(confirmBox(), emptyBox);  // the tile and card of the character
  ClickAt(TheScreens().Character(), 660, 100);  // the strip's last pixels select nothing
  EXPECT_EQ(TheScreens().Character()->SelectedCharacterIndex, 5);
  ClickAt(TheScreens().Character(), 200, 195);  // below the strip
  EXPECT_EQ(TheScreens().Character()->SelectedCharacterIndex, 5);

  // A scroll drops the selection: "Confirm" waits for a new one.
  Click(TheScreens().Character()->NextCharacterButton);
  EXPECT_EQ(TheScreens().Character()->SelectedCharacterIndex, 0);
  EXPECT_EQ(confirmBox(), emptyBox);  // and the Confirm box with it
  // No pilot is running here, so a "Confirm" that went ahead without a character would open a
  // briefing that nobody closes. The screen must stay and slot 0 must stay empty.
  Click(TheScreens().Character()->ConfirmButton);
  EXPECT_TRUE(TheScreens().Character()->Visible());
  EXPECT_EQ(OwnedUnits[0].Item, 0);
}

TEST_F(NewGame, SlideBringsTheNextPortraitIntoTheLastCell) {
  StartScenario(Live, 2);
  TheScreens().Character()->Show();
  Application().ProcessMessages();
  auto cellPicture = [](int k) {
    TBitmap b(100, 100);
    // Cuts out the 100 by 100 portrait of cell k: the cells are 120 apart, so cell 2 starts at x =
    // 197 and cell 5 at 557.
    b.Canvas().CopyRect(Rect(0, 0, 100, 100), TheScreens().Character()->Canvas(), Bounds(77 + 120 * (k - 1), 85, 100, 100));
    return b.Picture();
  };
  const QImage second = cellPicture(2);
  const uint32_t before = clock.Ticks;
  Click(TheScreens().Character()->NextCharacterButton);
  // The ticks are subtracted as unsigned numbers, which stays right even if the counter wraps. The
  // bound is 3 * 35 = 105 ms, and there is no upper one, so a slow machine does not fail the test.
  EXPECT_GE(clock.Ticks - before, 3u * 35u);  // three frames of 50 ms (a wait ends 15 ms early)
  // One step moves the strip by one whole cell: what stood in cell 2 must now be in cell 1, pixel
  // for pixel.
  EXPECT_EQ(cellPicture(1), second);
  // The slide's last frame is the strip the next paint draws.
  const QImage slid = cellPicture(5);
  TheScreens().Character()->Repaint();
  EXPECT_EQ(cellPicture(5), slid);
}

// ---------------------------------------------------------------- names

TEST_F(NewGame, NamesFileProposesTheStoredNamesAndCutsAnOverlongLength) {
  // The literal is split after \xED because a hex escape takes every hex digit that follows, and
  // the "a" would become part of it. The second record claims 200 characters but has room for 18,
  // so the loader must cut the length and not read on.
  WriteFileBytes(NameFilePath(), NameRecord("Gar\xED" "a", -1) + NameRecord("ABCDEFGHIJKLMNOPQR", 200));
  std::string p, a;
  ASSERT_TRUE(LoadNameFile(p, a));
  EXPECT_EQ(p, "Gar\xED" "a");
  EXPECT_EQ(a, "ABCDEFGHIJKLMNOPQR");

  fs::remove(NameFilePath());
  // Text planted beforehand shows that a showing clears the fields itself and does not merely find
  // them empty.
  TheScreens().Character()->PlayerNameEdit.SetText("left over");
  TheScreens().Character()->Show();
  EXPECT_EQ(TheScreens().Character()->PlayerNameEdit.Text(), "");
  EXPECT_EQ(TheScreens().Character()->AgencyNameEdit.Text(), "");
  // A missing file is the normal state before the first game, so no message may appear.
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
  TheScreens().Character()->Hide();

  // A file shorter than its two records is damaged: it proposes no names, without an error, and the
  // next write makes it whole again.
  for (std::size_t size : {0u, 10u, 37u}) {
    SCOPED_TRACE(size);
    // The sizes are an empty file, one that ends inside the first record, and one a single byte
    // short of the full 38.
    WriteFileBytes(NameFilePath(), std::string(size, 'x'));
    EXPECT_FALSE(LoadNameFile(p, a));
    TheScreens().Character()->PlayerNameEdit.SetText("left over");
    TheScreens().Character()->AgencyNameEdit.SetText("left over");
    TheScreens().Character()->Show();
    EXPECT_EQ(TheScreens().Character()->PlayerNameEdit.Text(), "");
    EXPECT_EQ(TheScreens().Character()->AgencyNameEdit.Text(), "");
    TheScreens().Character()->Hide();
    SaveNameFile("Ana", "Blue");
    EXPECT_EQ(ReadFileBytes(NameFilePath()), NameRecord("Ana") + NameRecord("Blue"));
  }
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
}

TEST_F(NewGame, NamesAreCutToEighteenAndTheListReplacesTheAgencyName) {
  StartScenario(Live, 2);
  TheScreens().Character()->Show();
  Type(TheScreens().Character()->PlayerNameEdit, "A name much longer than eighteen");
  // "A name much longer" is exactly 18 characters, the text room of one record.
  EXPECT_EQ(TheScreens().Character()->PlayerNameEdit.Text(), "A name much longer");

  // Control characters, typed, pasted or set, are left out; Latin-1 letters go in as they are.
  auto* edit = static_cast<QLineEdit*>(TheScreens().Character()->PlayerNameEdit.Widget());
  edit->clear();
  QTest::keyClicks(edit, "Gar");
  // The inserted í arrives as Unicode and is read back as the single byte \xED. The line break,
  // the tab and the delete character \x7F vanish while the letters around them stay.
  edit->insert(QString::fromUtf8("\u00EDa\n\tXz\x7F"));  // as a paste inserts
  EXPECT_EQ(TheScreens().Character()->PlayerNameEdit.Text(), "Gar\xED" "aXz");
  TheScreens().Character()->AgencyNameEdit.SetText("Line\r\nTwo");
  EXPECT_EQ(TheScreens().Character()->AgencyNameEdit.Text(), "LineTwo");
  // Dropping control characters does not count as a refusal, so the player is shown no word about
  // it.
  EXPECT_FALSE(TheScreens().Character()->PlayerNameRefusedLabel.Visible());

  // A letter the names file cannot hold is refused where it comes in, and the player is told;
  // the name is never changed unseen. The next change takes the word away.
  edit->insert(QString::fromUtf8("\u0141ukasz"));  // a paste of "Łukasz"
  // The paste is refused as a whole: "ukasz" would fit the file by itself, but letting it in would
  // alter the name unseen.
  EXPECT_EQ(TheScreens().Character()->PlayerNameEdit.Text(), "Gar\xED" "aXz");
  EXPECT_TRUE(TheScreens().Character()->PlayerNameRefusedLabel.Visible());
  EXPECT_FALSE(TheScreens().Character()->AgencyNameRefusedLabel.Visible());
  Shot(TheScreens().Character(), "character_refused_letter");
  // Any accepted change hides the word, even one that only deletes.
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_FALSE(TheScreens().Character()->PlayerNameRefusedLabel.Visible());
  auto* agency = static_cast<QLineEdit*>(TheScreens().Character()->AgencyNameEdit.Widget());
  // The event carries its text directly with key code 0, since the euro sign has no key on many
  // layouts. The sign is not in Latin-1, so it must be refused like the pasted letter, this time
  // on the typing path.
  QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\u20AC"));  // a typed euro sign
  QApplication::sendEvent(agency, &typed);
  EXPECT_EQ(TheScreens().Character()->AgencyNameEdit.Text(), "LineTwo");
  EXPECT_TRUE(TheScreens().Character()->AgencyNameRefusedLabel.Visible());
  Shot(TheScreens().Character(), "character_refused_agency_letter");
  TheScreens().Character()->Hide();
  TheScreens().Character()->Show();  // a new showing starts without the word
  EXPECT_FALSE(TheScreens().Character()->AgencyNameRefusedLabel.Visible());

  auto* box = static_cast<QComboBox*>(TheScreens().Character()->AgencyNameComboBox.Widget());
  EXPECT_EQ(box->count(), 16);
  EXPECT_EQ(TheScreens().Character()->AgencyNameComboBox.Text(), "Select from list");
  box->setCurrentIndex(3);
  // Qt emits activated for a choice made by the user and not for setCurrentIndex, so the test
  // emits it by hand.
  emit box->activated(3);
  EXPECT_EQ(TheScreens().Character()->AgencyNameEdit.Text(), "MI-7 Inc.");
  Type(TheScreens().Character()->AgencyNameEdit, "MI-7 Inc. East");
  QTest::keyClicks(box->lineEdit(), "typed");  // typed text leaves the agency name alone
  EXPECT_EQ(TheScreens().Character()->AgencyNameEdit.Text(), "MI-7 Inc. East");
  // The last of the 16 entries stands for no name and empties the field.
  box->setCurrentIndex(15);
  emit box->activated(15);
  EXPECT_EQ(TheScreens().Character()->AgencyNameEdit.Text(), "");
  // The screens live for the whole test process: the next test finds the box as it was made.
  TheScreens().Character()->AgencyNameComboBox.SetText("Select from list");
}

TEST_F(NewGame, ConfirmWithEmptyNamesWritesEmptyRecords) {
  NewGamePilot pilot;
  ToCharacterScreen(2);
  // Cleared after the screen is up, because showing it fills in the names stored in the file.
  TheScreens().Character()->PlayerNameEdit.SetText("");
  TheScreens().Character()->AgencyNameEdit.SetText("");
  ClickAt(TheScreens().Character(), 100, 100);
  Click(TheScreens().Character()->ConfirmButton);
  EXPECT_TRUE(TheScreens().Map()->Visible());
  EXPECT_EQ(Game.PlayerName.Str(), "");
  EXPECT_EQ(Game.AgencyName.Str(), "");
  // An empty name has length byte 0 and zero padding, so both records are nothing but zeros.
  EXPECT_EQ(ReadFileBytes(NameFilePath()), std::string(38, '\0'));
}

TEST_F(NewGame, AFailedNamesWriteKeepsTheOldFileAndTheCharacterJoinsOnce) {
  NewGamePilot pilot;
  const std::string before = ReadFileBytes(NameFilePath());
  // The private folder must already hold a whole names file, or "keeps the old file" would prove
  // nothing.
  ASSERT_EQ(before.size(), 38u);
  // The names are written to this temporary path, so a directory of the same name makes the write
  // fail while the real file is left untouched.
  fs::create_directory(NameFilePath() + ".tmp");  // nothing can be written there
  ToCharacterScreen(2);
  ClickAt(TheScreens().Character(), 100, 100);
  Type(TheScreens().Character()->PlayerNameEdit, "Someone Else");
  const int32_t freeBefore = Game.FreeCargo;
  Click(TheScreens().Character()->ConfirmButton);

  // One failure gives one message; the ASSERT also guards the index on the next line.
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_NE(adapters.dialogs.Messages[0].Text.find("Is a directory"), std::string::npos)  // the cause
      << adapters.dialogs.Messages[0].Text;
  EXPECT_EQ(ReadFileBytes(NameFilePath()), before);
  EXPECT_EQ(OwnedUnits[0].Item, 1);
  // The weight is taken off once: the failed write neither stops the character from joining nor
  // makes the step run twice.
  EXPECT_EQ(Game.FreeCargo, freeBefore - Catalogue[1].Weight);
  EXPECT_EQ(Game.PlayerName.Str(), "Someone Else");
  EXPECT_EQ(pilot.briefings, 1);
  EXPECT_TRUE(TheScreens().Map()->Visible());
}

// ---------------------------------------------------------------- briefing

TEST_F(NewGame, BriefingLinesFollowGoalTypeAndVariant) {
  StartScenario(Live, 3);
  // The key is the goal type times 100 plus the variant, so goal 2 in variant 1 gives 201.
  ASSERT_EQ(Game.GoalType * 100 + Game.BriefingVariant, 201);
  const std::string name = Catalogue[Game.GoalTarget].Name.Str();
  // For this goal type GoalAmount is not a sum of money but the number of the enemy group whose
  // home area is named.
  const std::string area = AreaName(EnemyGroups[Game.GoalAmount].HomeArea);
  auto l = BriefingLines(201);
  EXPECT_EQ(l[1], "Your mission is to find and eliminate " + name + ".");
  EXPECT_EQ(l[2], name + " is hiding somewhere in the " + area + ".");
  EXPECT_EQ(l[6], "Mission time is very short: 3 days;");
  EXPECT_EQ(l[9], "");

  // Each scenario starts from a cleared world, so nothing of the previous one gets into the next
  // texts.
  ResetWorld(Live);
  StartScenario(Live, 12);
  ASSERT_EQ(Game.GoalType * 100 + Game.BriefingVariant, 202);
  l = BriefingLines(202);
  EXPECT_EQ(l[3], Catalogue[Game.GoalTarget].Name.Str() + " can be in every country in the world;");

  ResetWorld(Live);
  StartScenario(Live, 2);
  ASSERT_EQ(Game.GoalType * 100 + Game.BriefingVariant, 101);
  l = BriefingLines(101);
  EXPECT_EQ(l[1], "Your mission is to make profit* of " + FormatMoney(3300000));
  EXPECT_EQ(l[4], "Mission time: as soon as possible.");
  EXPECT_EQ(l[12], "    Initial Agency Capital (cash, stations, units on the mission start)");

  // The deadline is set by hand so the texts of keys 600 and 601 can be checked without a mission
  // that uses them. They give the same sentence on different lines, 4 and 3.
  Game.DeadlineDay = 40;
  EXPECT_EQ(BriefingLines(600)[4], "Mission time: 40 days.");
  EXPECT_EQ(BriefingLines(601)[3], "Mission time: 40 days.");
  EXPECT_EQ(BriefingLines(700)[1], "Your task is to overthrow government in USA.");
  // Keys without a text give twelve empty lines, so a caller needs no check of its own.
  for (word key : {300, 400, 500, 103, 0})
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(BriefingLines(key)[i], "") << key;
}

TEST_F(NewGame, BriefingClosesOnAClickAndItsTimerOnlyOpensTheTutorialInTutorialMode) {
  NewGamePilot pilot;
  StartScenario(Live, 2);
  Game.TutorialMode = 0;
  // The timer is switched on although the tutorial is off, so the handler itself has to look at
  // the mode.
  TheScreens().Briefing()->TutorialTimer.SetEnabled(true);
  // Queued before ShowModal, which does not return until the form closes; the call then runs
  // inside its loop.
  QTimer::singleShot(0, [] { TheScreens().Briefing()->TutorialTimerTimer(); });
  TheScreens().Briefing()->ShowModal();
  EXPECT_EQ(pilot.tutorialShows, 0);
  // The pilot clicks the briefing away only once this timer is off, so ShowModal returning at all
  // already depends on the handler switching it off.
  EXPECT_FALSE(TheScreens().Briefing()->TutorialTimer.Enabled());
  EXPECT_FALSE(TheScreens().Briefing()->Visible());
}

// Back to the menu after a game: nothing of the agency or of the last mission's world is left.
class ResetWorldTest : public WorldTest {};

// Puts a value other than the expected one into the fields it checks, resets, and then reads them
// back. A field added to the world needs a line in both halves, or a reset that forgets it goes
// unnoticed.
TEST_F(ResetWorldTest, ClearsTheAgencyItsStationsAndTheMissionsWorld) {
  Settings.GameRunning = 1;
  Game.Cash = 12345;
  Game.Day = 9;
  Game.Hour = 5;
  Game.Minute = 7;
  Game.MapMode = 3;
  Game.Welcome = 0;
  Game.Speed = 4;
  Encounter.Code = 31;
  Encounter.Turn = 6;
  AddOwnedUnit(Live, 1, 100, 0);
  AddOwnedUnit(Live, 222, 0, 0);
  CargoItems[1] = Catalogue[41];
  CargoItems[1].Quantity = 3;
  // Slot 0 of the list carries the number of entries, here one; the market offers and the mission
  // log below are filled the same way.
  CargoItems[0].Id = 1;
  // Station r goes to country 9 + r, so the check after the reset can find each country again.
  for (int r = 1; r <= MaxStations; ++r) EstablishStation(Live, static_cast<byte>(9 + r), 3, 1);  // every record in use
  Countries[10].Status = 4;
  Countries[10].StatusDay = 9;
  MarketOffers[1] = Catalogue[41];
  MarketOffers[0].Id = 1;
  EnemyGroups[2].Code = 43;
  EnemyGroups[2].Leader = 21;
  EnemyGroups[2].Country = 10;
  EnemyGroups[2].Rows[1] = TEnemyGroupRow{3, 5, 5, 0, 222};
  EnemyGroups[2].HomeArea = 201;
  MissionLog[1] = TMissionLogEntry{1, 222};
  MissionLog[0].Value = 1;

  ResetWorld(Live);

  EXPECT_EQ(Settings.GameRunning, 0);
  EXPECT_EQ(Game.Cash, 0);
  // Several fields start at 1 and not at 0: the day, the map mode, the welcome flag, the speed and
  // the encounter's turn. Filling the records with zeros would not be a correct reset.
  EXPECT_EQ(Game.Day, 1);
  EXPECT_EQ(Game.Hour, 0);
  EXPECT_EQ(Game.Minute, 0);
  EXPECT_EQ(Game.MapMode, 1);
  EXPECT_EQ(Game.Welcome, 1);
  EXPECT_EQ(Game.Speed, 1);
  EXPECT_EQ(Encounter.Code, 0);
  EXPECT_EQ(Encounter.Turn, 1);
  // Starts at slot 0, so the player's character must be gone along with the other units.
  for (int s = 0; s <= 250; ++s) EXPECT_EQ(OwnedUnits[s].Item, 0) << s;
  for (const TItem* list : {CargoItems, MarketOffers})
    for (int i = 0; i <= MaxListEntries; ++i) {
      EXPECT_EQ(list[i].Id, 0) << i;
      // An empty list entry has rank 1, and this holds for slot 0 and the last slot as well.
      EXPECT_EQ(list[i].Rank, 1) << i;
    }
  for (int r = 1; r <= MaxStations; ++r) {
    EXPECT_EQ(Stations[r].Type, 0) << r;
    EXPECT_EQ(Stations[r].Country, 0) << r;
  }
  for (int r = 1; r <= MaxStations; ++r) {
    // The link between station and country is stored on both sides, so both must be cleared or a
    // country would point to a station that no longer exists.
    EXPECT_EQ(Countries[9 + r].StationType, 0) << r;
    EXPECT_EQ(Countries[9 + r].StationIndex, 0) << r;
  }
  EXPECT_EQ(Countries[10].Status, 0);
  EXPECT_EQ(EnemyGroups[2].Code, 0);
  EXPECT_EQ(EnemyGroups[2].Leader, 0);
  EXPECT_EQ(EnemyGroups[2].Country, 0);
  EXPECT_EQ(EnemyGroups[2].Rows[1].Count, 0);
  EXPECT_EQ(EnemyGroups[2].Rows[1].Item, 0);
  EXPECT_EQ(EnemyGroups[2].HomeArea, 201);  // a group keeps its home area
  EXPECT_EQ(MissionLog[0].Value, 0);
  EXPECT_EQ(MissionLog[1].Kind, 0);
  EXPECT_EQ(MissionLog[1].Value, 0);
}

}  // namespace
