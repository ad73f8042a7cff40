// The encounter dialog: question texts and choices per encounter, paying, running away, fighting, the briefing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "app/ScreenSet.h"
#include "game/Countries.h"
#include "game/Texts.h"
#include "game/GameState.h"
#include "screens/EncounterDialog.h"

namespace {

// The four numbers all differ, so a lookup with the wrong one reaches another record.
constexpr byte Here = 10;       // the encounter's country
constexpr byte Other = 20;      // the second country (sanctions, war)
constexpr byte StationRec = 4;  // the agency's station record in Here
constexpr byte Group = 3;       // the enemy group record

class EncounterDialogTest : public ScreenTest {
 protected:
  // Names as the dialog should print them, read in SetUp from the same tables.
  std::string here, other, base;

  void SetUp() override {
    ScreenTest::SetUp();
    here = Countries[Here].Name.Str();
    other = Countries[Other].Name.Str();
    // Station and country point at each other, and both carry type 2. The two sides have to agree,
    // since the name kept in base is expected wherever a text mentions the station.
    Stations[StationRec].Country = Here;
    Stations[StationRec].Type = 2;
    Countries[Here].StationIndex = StationRec;
    Countries[Here].StationType = 2;
    base = StationTypes[2].Name.Str();
    Game.Cash = 20000;
    Game.TutorialMode = 0;
    Game.EncounterOutcome = 77;  // whatever an earlier encounter left
  }

  // Fills the encounter as the set-up would for the fields the dialog reads.
  void Prepare(word code, byte type, byte combatCode, int aggressive = -1) {
    // Everything is cleared first, so the result and group of an earlier case can't leak into this
    // one.
    Encounter = TEncounter{};
    Encounter.Code = code;
    Encounter.CombatType = type;
    Encounter.CombatCode = combatCode;
    Encounter.Country = Here;
    Encounter.SecondCountry = Other;
    Encounter.ContractMoney = 5000;
    // Three units let a fight start without the question about missing units; tests of that
    // question set this to 0 after Prepare.
    Encounter.UsableUnitCount = 3;
    // These codes are attacks on the agency's own station, so the encounter has to say which one.
    if (code >= 202 && code <= 206) {
      Encounter.AtStation = 1;
      Encounter.Station = StationRec;
      Encounter.Setting = 2;
    }
    // A negative flag means no enemy group; 0 makes a defensive one and 1 an aggressive one.
    if (aggressive >= 0) {
      EnemyGroups[Group] = TEnemyGroup{};
      EnemyGroups[Group].Code = combatCode;
      // The question page prints the leader's name, so this has to be an item that has one.
      EnemyGroups[Group].Leader = LeaderItem();
      EnemyGroups[Group].Country = Here;
      EnemyGroups[Group].Aggressive = static_cast<byte>(aggressive);
      Encounter.EnemyGroup = Group;
      // Groups with codes up to 104 meet the agency at its station; those from 301 on are met in
      // the country.
      if (code <= 104) {
        Encounter.AtStation = 1;
        Encounter.Station = StationRec;
      }
    }
  }
  // Shows the dialog the way the battle screen does (modeless here, so the test can click).
  void Open() {
    TheScreens().Encounter()->Hide();
    // A payment already marked as made would keep this showing from charging.
    TheScreens().Encounter()->PaymentDone = false;
    TheScreens().Encounter()->ActionCode = 0;
    TheScreens().Encounter()->Answer = EncounterAnswer::Fight;
    TheScreens().Encounter()->Show();
    Application().ProcessMessages();
  }
  // Shows the briefing of an action, modelessly, with the answer an earlier showing left.
  void OpenBriefing(word code, byte country, bool staleAnswer = false) {
    // The briefing reads its own code and country, so Encounter needs no preparing here.
    TheScreens().Encounter()->Hide();
    TheScreens().Encounter()->ActionCode = code;
    TheScreens().Encounter()->ActionCountry = country;
    TheScreens().Encounter()->BriefingAccepted = staleAnswer;
    TheScreens().Encounter()->Show();
    Application().ProcessMessages();
  }
  // Finds the first named item of category 5, or item 1 when there is none. Prepare and the tests
  // call it separately and get the same leader, because the search order is fixed.
  static word LeaderItem() {
    for (int id = 1; id <= MaxCatalogue; ++id)
      if (Catalogue[id].Category == 5 && Catalogue[id].Name.Len > 0) return static_cast<word>(id);
    return 1;
  }
  // The five captions from first to fifth, so that a whole page can be compared at once.
  static std::vector<std::string> Lines() {
    return {TheScreens().Encounter()->FirstLineLabel.Caption(), TheScreens().Encounter()->SecondLineLabel.Caption(), TheScreens().Encounter()->ThirdLineLabel.Caption(), TheScreens().Encounter()->FourthLineLabel.Caption(),
            TheScreens().Encounter()->FifthLineLabel.Caption()};
  }
  void Save(const char* name) {
    // Painting first makes the picture show the current page.
    TheScreens().Encounter()->Repaint();
    SaveScreenshot(TheScreens().Encounter()->GrabScreen(Rect(0, 0, 356, 240)), name);
  }
};

// One encounter with the question page it should give. The texts hold marks in place of names and
// money, which Fill replaces before comparing.
struct QuestionCase {
  word code;
  byte type, combatCode;
  int aggressive;   // -1 no group, else the group's flag
  // Shown in words by some questions: -50 reads as "State Enemy", -33 as "Neutral" and 40 as
  // "Ally".
  sbyte relation;
  const char* lines[5];  // "@" stands for the country, "#" the second country, "$" the money, "%" the station type
  const char* first;     // nullptr: YesButton and NoButton hidden and "OK" shown
  const char* second;
  bool yellow;
};

// Replaces the marks in one pass: "Agency % @ informs:" becomes "Agency", the station type, the
// country and "informs:". Text put in is not searched again, so a mark inside a name would stay as
// it is.
std::string Fill(std::string s, const std::string& c, const std::string& o, const std::string& money, const std::string& type) {
  std::string out;
  for (char ch : s) {
    if (ch == '@') out += c;
    else if (ch == '#') out += o;
    else if (ch == '$') out += money;
    else if (ch == '%') out += type;
    else out += ch;
  }
  return out;
}

TEST_F(EncounterDialogTest, QuestionPageTextsButtonsAndColoursByEncounter) {
  const std::string leader = Catalogue[LeaderItem()].Name.Str();
  // The texts are compared letter by letter, spacing and spelling included, so a change to a
  // dialog text has to be made here too. Code and combat code differ for stations and groups: 202
  // and 102 both bring lawyers with combat code 21, but ask different things. The yellow rows are
  // those of combat type 3, except the coup, 37.
  const QuestionCase cases[] = {
      {21, 2, 21, -1, 0,
       {"Legal Combat", "Attacker: Lawyers of @", "You must pay customs tax: $ in cash.", "Will you fight or pay?", ""},
       "Fight", "Pay Tax", false},
      {31, 3, 31, -1, -50,
       {"Army Combat", "@ wants to arrest you.", "(Agency status in @ : State Enemy)", "Do you insist to enter this country?", ""},
       "YES", "Runaway", true},
      {46, 4, 46, -1, -33,
       {"Urban Combat", "At this moment, you are not welcome in @", "(Agency status in @ : Neutral)",
        "Do you insist to enter this country?", ""},
       "YES", "Runaway", false},
      {54, 5, 54, -1, 40,
       {"Air Combat", "At this moment, you are not welcome in @", "(Agency status in @ : Ally)",
        "Do you insist to enter this country?", ""},
       "YES", "Runaway", false},
      {37, 3, 37, -1, 0,
       {"Army Combat - Military Coup", "Are you ready to overthrow", "Government of @?",
        "Reward (1): Free Agency Base in country.", "Reward (2),(3): 3 Heavy Units, `Ally` Agency status."},
       "YES", "NO", false},
      {43, 4, 43, -1, 0,
       {"Urban Combat", "Attacker: Criminals of @", "Criminals want $ in cash.", "Will you fight or pay?", ""},
       "Fight", "Pay", false},
      {45, 4, 45, -1, 0,
       {"Authorities of @", "found WMD in your cargo.", "Trade of WMD is strictly forbidden.", "Will you fight?", ""},
       "Fight", "Runaway", false},
      {47, 4, 47, -1, 0,
       {"Urban Combat - Espionage", "Are you ready to steal documents", "from @ ministry?",
        "(Government of @ won`t forget this action!)", ""},
       "YES", "NO", false},
      {48, 4, 48, -1, 0,
       {"Urban Combat - Political Elimination", "Are you ready to eliminate", "@ Politician?",
        "(Government of @ won`t forget this action!)", ""},
       "YES", "NO", false},
      {52, 5, 52, -1, 0,
       {"# is under sanctions", "performed by @", "You are entering forbidden flight zone.", "Do you want to continue?", ""},
       "YES", "Runaway", false},
      {53, 5, 53, -1, 0,
       {"@ is in war with #", "Air Force of @ has blocked this airspace", "You are entering forbidden war zone",
        "Do you want to continue?", ""},
       "YES", "Runaway", false},
      {103, 3, 31, 1, 0,
       {"Agency % @ informs:", "Enemy group has arrived in @", "(Enemy is aggressive)", "You must defend your %", ""},
       nullptr, nullptr, true},
      {102, 2, 21, 0, 0,
       {"Agency % @ informs:", "Enemy group has arrived in @", "(Enemy is defensive)",
        "Do you want your Agency % to attack group?", ""},
       "Attack", "Let them go", false},
      {202, 2, 21, -1, 0,
       {"Legal Combat", "Attacker: Lawyers of @", "Your Agency %  in @", "must pay tax ammount: $.", "Will you fight or pay?"},
       "Fight", "Pay", false},
      {203, 3, 31, -1, 0,
       {"Army Combat", "Attacker: Army of @", "Army of @ want to ", "destroy your Agency % in @.", ""},
       nullptr, nullptr, true},
      {204, 4, 41, -1, 0,
       {"Urban Combat", "Attacker: Police of @", "Police of @ want to ", "destroy your Agency % in @.", ""},
       nullptr, nullptr, false},
      {205, 5, 51, -1, 0,
       {"Air Combat", "Attacker: Air Force of @", "Air Force of @ want to ", "destroy your Agency % in @.", ""},
       nullptr, nullptr, false},
      {206, 4, 43, -1, 0,
       {"Urban Combat", "Attacker: Criminals of @", "Criminals want $ in cash", "from your Agency % in @.",
        "Will you fight or pay?"},
       "Fight", "Pay", false},
      {303, 3, 31, 1, 0,
       {"Enemy group is in @", "", "(Enemy is aggressive)", "Will you fight?", ""},
       "Fight", "Runaway", true},
      {301, 1, 11, 0, 0,
       {"Enemy group is in @", "", "(Enemy is defensive)", "Do you want to attack?", ""},
       "Fight", "Let them go", false},
  };
  for (const QuestionCase& k : cases) {
    SCOPED_TRACE(k.code);
    Prepare(k.code, k.type, k.combatCode, k.aggressive);
    // Set before Open, because the wording of the agency's status depends on it.
    Countries[Here].Relation = k.relation;
    Open();
    const std::vector<std::string> got = Lines();
    for (int i = 0; i < 5; ++i) {
      // 5000 is the money Prepare puts into the encounter, formatted by the function the game
      // uses.
      std::string want = Fill(k.lines[i], here, other, FormatMoney(5000), base);
      // A group's subtitle names its leader, right after "Attacker:" or "Defender:".
      if (k.code >= 301 && i == 1) want = std::string(k.aggressive ? "Attacker:" : "Defender:") + leader;
      EXPECT_EQ(got[static_cast<std::size_t>(i)], want) << "line " << i + 1;
    }
    // Without button texts there is no choice to make, and "OK" is the one button left.
    if (k.first) {
      EXPECT_TRUE(TheScreens().Encounter()->YesButton.Visible());
      EXPECT_TRUE(TheScreens().Encounter()->NoButton.Visible());
      EXPECT_TRUE(TheScreens().Encounter()->NoButton.Enabled());
      EXPECT_EQ(TheScreens().Encounter()->YesButton.Caption(), k.first);
      EXPECT_EQ(TheScreens().Encounter()->NoButton.Caption(), k.second);
      EXPECT_FALSE(TheScreens().Encounter()->OkButton.Visible());
    } else {
      EXPECT_FALSE(TheScreens().Encounter()->YesButton.Visible());
      EXPECT_FALSE(TheScreens().Encounter()->NoButton.Visible());
      EXPECT_TRUE(TheScreens().Encounter()->OkButton.Visible());
      EXPECT_EQ(TheScreens().Encounter()->OkButton.Caption(), "OK");
    }
    // The briefing has its own pair of buttons, which must stay hidden during an encounter.
    EXPECT_FALSE(TheScreens().Encounter()->BriefingYesButton.Visible());
    EXPECT_EQ(TheScreens().Encounter()->ThirdLineLabel.Font().Color, k.yellow ? clYellow : clBlack);
    // The normal size; the page after a payment shrinks a line, and a new showing has to undo
    // that.
    EXPECT_EQ(TheScreens().Encounter()->ThirdLineLabel.Font().Size, 10);
    EXPECT_EQ(TheScreens().Encounter()->Page, 1);
    if (k.code == 54) Save("encounter_air_force");
  }
  // The lines keep their boxes whatever their texts.
  for (TLabel* l : {&TheScreens().Encounter()->FirstLineLabel, &TheScreens().Encounter()->FourthLineLabel, &TheScreens().Encounter()->FifthLineLabel}) {
    EXPECT_EQ(l->Width(), 345);
    EXPECT_EQ(l->Height(), 18);
  }
}

TEST_F(EncounterDialogTest, BankQuestionNamesTheCentralBank) {
  Prepare(42, 4, 42);
  Open();
  EXPECT_EQ(TheScreens().Encounter()->FirstLineLabel.Caption(), "Urban Combat");
  EXPECT_EQ(TheScreens().Encounter()->SecondLineLabel.Caption(), "Are you ready to rob");
  // The bank's name is looked up for the country, so this question doesn't fit the table of fixed
  // texts.
  EXPECT_EQ(TheScreens().Encounter()->ThirdLineLabel.Caption(), "the " + CentralBankName(Live, Here) + "?");
  EXPECT_EQ(TheScreens().Encounter()->FourthLineLabel.Caption(), "(Government of " + here + " won`t forget this action!)");
}

TEST_F(EncounterDialogTest, PayingTaxChargesOnceThoughRepaintedAndEndsWithoutBattle) {
  Prepare(21, 2, 21);
  Open();
  // On a tax question the second button pays.
  TheScreens().Encounter()->NoButton.Click();
  EXPECT_EQ(Game.Cash, 15000);
  // 20 marks an encounter that was avoided; a chosen fight leaves the result at 0.
  EXPECT_EQ(Encounter.Result, 20);
  // Overwrites the 77 from SetUp: paying lets the journey go on without a penalty.
  EXPECT_EQ(Game.EncounterOutcome, 0);
  EXPECT_EQ(TheScreens().Encounter()->Page, 3);
  Save("encounter_paid");
  // The charge must not depend on painting. If every repaint took the tax again, the cash would
  // fall to 10000, 5000 and 0.
  for (int k = 0; k < 3; ++k) TheScreens().Encounter()->Repaint();
  EXPECT_EQ(Game.Cash, 15000);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Tax is paid", "Enemy retreated", "", "Click to continue", ""}));
  // The hint to click is written smaller than the question text.
  EXPECT_EQ(TheScreens().Encounter()->FourthLineLabel.Font().Size, 7);
  EXPECT_FALSE(TheScreens().Encounter()->YesButton.Visible());
  EXPECT_FALSE(TheScreens().Encounter()->NoButton.Visible());
  // On this page a click anywhere on the form closes it.
  TheScreens().Encounter()->FormClick();
  EXPECT_FALSE(TheScreens().Encounter()->Visible());
  EXPECT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Avoided);

  // The next showing starts on the question page with normal sizes again.
  Prepare(21, 2, 21);
  Open();
  EXPECT_EQ(TheScreens().Encounter()->Page, 1);
  EXPECT_EQ(TheScreens().Encounter()->FourthLineLabel.Font().Size, 10);
  EXPECT_EQ(TheScreens().Encounter()->FourthLineLabel.Caption(), "Will you fight or pay?");
}

TEST_F(EncounterDialogTest, PaymentsMayLeaveTheCashBelowZero) {
  const struct {
    word code;
    byte type, combatCode;
    const char* line1;
  } cases[] = {{43, 4, 43, "Money is paid"}, {202, 2, 21, "Tax is paid"}, {206, 4, 43, "Money is paid"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    // The tax is five times what the agency has: 1000 - 5000 = -4000. Lack of cash doesn't block
    // the payment.
    Game.Cash = 1000;
    Prepare(k.code, k.type, k.combatCode);
    Open();
    TheScreens().Encounter()->NoButton.Click();
    EXPECT_EQ(Game.Cash, -4000);
    EXPECT_EQ(Game.EncounterOutcome, 0);
    EXPECT_EQ(TheScreens().Encounter()->FirstLineLabel.Caption(), k.line1);
    EXPECT_EQ(TheScreens().Encounter()->SecondLineLabel.Caption(), "Enemy retreated");
  }
}

// A payment that would take the cash past the lowest a saved game can hold stops there: it used to
// wrap round to a fortune.
TEST_F(EncounterDialogTest, APaymentStopsAtTheLowestCashInsteadOfWrapping) {
  for (word code : {word{21}, word{43}}) {
    SCOPED_TRACE(code);
    // Taking 5000 from here would end 4000 below the lowest 32-bit number, which would wrap to
    // 2147479648. The cash stops at the lowest number instead.
    Game.Cash = INT32_MIN + 1000;
    // Code 21 is a legal combat, type 2, and 43 an urban one, type 4.
    Prepare(code, code == 21 ? 2 : 4, static_cast<byte>(code));
    Open();
    TheScreens().Encounter()->NoButton.Click();
    EXPECT_EQ(Game.Cash, INT32_MIN);
  }
}

TEST_F(EncounterDialogTest, AvoidingWritesTheOutcomeOfTheEncounter) {
  // The outcome follows from what is avoided: 101 when the agency has to leave the country, 100
  // when it has to turn back and 0 when it cancels an action of its own. A defensive group let go
  // at the station, code 101, gives outcome 100 and no text in the first line.
  const struct {
    word code;
    byte type, combatCode;
    int aggressive;
    byte outcome;
    const char* line1;
  } cases[] = {
      {46, 4, 46, -1, 101, "You must immediately leave the country"},
      {31, 3, 31, -1, 101, "You must immediately leave the country"},
      {45, 4, 45, -1, 101, "You must immediately leave the country"},
      {54, 5, 54, -1, 100, "You must now return to the origin"},
      {52, 5, 52, -1, 100, "You must now return to the origin"},
      {53, 5, 53, -1, 100, "You must now return to the origin"},
      {37, 3, 37, -1, 0, "Military Coup canceled"},
      {42, 4, 42, -1, 0, "BANK ATTACK CANCELED"},
      {47, 4, 47, -1, 0, "Espionage canceled"},
      {48, 4, 48, -1, 0, "Politician elimination canceled"},
      {302, 2, 21, 1, 101, "You must immediately leave the country."},
      {101, 1, 11, 0, 100, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    Game.Cash = 20000;
    // 77 is none of the expected outcomes, so a case that writes nothing fails.
    Game.EncounterOutcome = 77;
    Prepare(k.code, k.type, k.combatCode, k.aggressive);
    Open();
    TheScreens().Encounter()->NoButton.Click();
    EXPECT_EQ(Game.EncounterOutcome, k.outcome);
    // Running away or cancelling costs nothing, although the encounter carries 5000.
    EXPECT_EQ(Game.Cash, 20000);
    EXPECT_EQ(Encounter.Result, 20);
    EXPECT_EQ(TheScreens().Encounter()->FirstLineLabel.Caption(), k.line1);
    EXPECT_EQ(TheScreens().Encounter()->FourthLineLabel.Caption(), "Click to continue");
    if (k.aggressive >= 0) {
      EXPECT_EQ(EnemyGroups[Group].Country, Here);  // only a group let go in a country moves
    }
    // A click on a label has to work like one on the form behind it.
    TheScreens().Encounter()->ThirdLineLabel.FireClick();
    EXPECT_FALSE(TheScreens().Encounter()->Visible());
    EXPECT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Avoided);
  }
}

TEST_F(EncounterDialogTest, LettingADefensiveGroupGoMovesItOn) {
  Prepare(304, 4, 41, 0);
  Open();
  TheScreens().Encounter()->NoButton.Click();
  // The new country is not known beforehand, so the checks are on the rules: another country,
  // within the list and without a station of the agency.
  const byte moved = EnemyGroups[Group].Country;
  EXPECT_NE(moved, Here);
  EXPECT_GE(moved, 1);
  EXPECT_LE(moved, Game.CountryCount);
  EXPECT_EQ(Countries[moved].StationIndex, 0);  // never where the agency has a station
  EXPECT_EQ(Game.EncounterOutcome, 0);
  EXPECT_EQ(TheScreens().Encounter()->FirstLineLabel.Caption(), "Group has left the country.");
  TheScreens().Encounter()->Repaint();
  EXPECT_EQ(EnemyGroups[Group].Country, moved);  // a repaint does not move it again
  TheScreens().Encounter()->FormClick();
  EXPECT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Avoided);

  // Every other country holds a station: the group leaves for nowhere, never stays.
  Game.CountryCount = Here;
  // With the list cut to ten countries and the group in number 10, the candidates are 1 to 9. They
  // get records 11 to 19, which keeps clear of record 4, the station in Here. The countries' own
  // station fields are not filled, so the choice has to go by the station records.
  for (byte c = 1; c < Here; ++c) {
    Stations[10 + c].Country = c;
    Stations[10 + c].Type = 1;
  }
  // Also puts the group back into Here, from where the first half moved it.
  Prepare(304, 4, 41, 0);
  Open();
  TheScreens().Encounter()->NoButton.Click();
  // Country 0 is nowhere. The player reads the same text as when the group found a new country.
  EXPECT_EQ(EnemyGroups[Group].Country, 0);
  EXPECT_EQ(TheScreens().Encounter()->FirstLineLabel.Caption(), "Group has left the country.");
}

TEST_F(EncounterDialogTest, TutorialLeavesOnlyTheFight) {
  Game.TutorialMode = 1;
  Prepare(21, 2, 21);
  Open();
  EXPECT_TRUE(TheScreens().Encounter()->NoButton.Visible());
  // The button stays in view but can't be clicked, so paying is ruled out while fighting is not.
  EXPECT_FALSE(TheScreens().Encounter()->NoButton.Enabled());
  EXPECT_TRUE(TheScreens().Encounter()->YesButton.Enabled());
}

TEST_F(EncounterDialogTest, FightPageTellsTheTurnsAndAClickStartsTheBattle) {
  // The second line depends on who attacks: the agency has turns to defend in when it is attacked
  // and turns to attack in when it strikes first. Codes 48 and 301 announce no turns and leave the
  // line empty.
  const struct {
    word code;
    byte type, combatCode;
    int aggressive;
    const char* line2;
  } cases[] = {
      {21, 2, 21, -1, "You must defend  for 10 turns"},
      {45, 4, 45, -1, "You must defend for 10 turns"},
      {53, 5, 53, -1, "You must defend for 10 tyrns"},
      {42, 4, 42, -1, "You have 10 turns for attack"},
      {48, 4, 48, -1, ""},
      {102, 2, 21, 0, "You have 10 turns for attack"},
      {206, 4, 43, -1, "You must defend station for 10 tyrns"},
      {301, 1, 11, 1, ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.code);
    Game.Cash = 20000;
    // Reset for each row, so that the check further down can tell an untouched outcome from a
    // written one.
    Game.EncounterOutcome = 77;
    Prepare(k.code, k.type, k.combatCode, k.aggressive);
    Open();
    TheScreens().Encounter()->YesButton.Click();
    EXPECT_EQ(TheScreens().Encounter()->Page, 2);
    // The question's other lines have to be cleared, or they would stand beside the announcement.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"", k.line2, "", "(Click to continue)", ""}));
    EXPECT_FALSE(TheScreens().Encounter()->YesButton.Visible());
    EXPECT_FALSE(TheScreens().Encounter()->NoButton.Visible());
    TheScreens().Encounter()->Repaint();
    EXPECT_EQ(TheScreens().Encounter()->SecondLineLabel.Caption(), k.line2);
    TheScreens().Encounter()->FormClick();
    EXPECT_FALSE(TheScreens().Encounter()->Visible());
    EXPECT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Fight);
    EXPECT_EQ(Game.Cash, 20000);
    // Choosing the fight settles nothing yet: outcome, result and cash keep their values from
    // before the dialog.
    EXPECT_EQ(Game.EncounterOutcome, 77);
    EXPECT_EQ(Encounter.Result, 0);
  }
  // Prepare gave the agency three usable units, so no row was asked whether to fight without any.
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
}

TEST_F(EncounterDialogTest, QuestionPageIgnoresClicksBesideTheButtons) {
  Prepare(21, 2, 21);
  Open();
  TheScreens().Encounter()->FormClick();
  TheScreens().Encounter()->FirstLineLabel.FireClick();
  // While a choice is open a stray click must not decide it; the same click would close the dialog
  // on the later pages.
  EXPECT_TRUE(TheScreens().Encounter()->Visible());
}

TEST_F(EncounterDialogTest, FightingWithoutUnitsAsksFirst) {
  Prepare(43, 4, 43);
  // After Prepare, which sets three units.
  Encounter.UsableUnitCount = 0;
  Open();
  // The click asks at once, so the answer has to be waiting before it.
  adapters.dialogs.Answers = {mrNo};
  TheScreens().Encounter()->YesButton.Click();
  // Stops the test when nothing was asked, before the first message is read.
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_EQ(adapters.dialogs.Messages[0].Text,
            "You don`t have any units to deploy for this type of combat.\r\nAre you sure you want to fight?");
  EXPECT_EQ(adapters.dialogs.Messages[0].Buttons, TMsgDlgButtons::mbYesNo);
  // "No" leads back to the question with its buttons and texts intact, not to the page of an
  // avoided encounter.
  EXPECT_EQ(TheScreens().Encounter()->Page, 1);
  EXPECT_TRUE(TheScreens().Encounter()->NoButton.Visible());
  EXPECT_EQ(TheScreens().Encounter()->ThirdLineLabel.Caption(), "Criminals want " + FormatMoney(5000) + " in cash.");
  // Paying is still open after "No".
  TheScreens().Encounter()->NoButton.Click();
  EXPECT_EQ(Game.Cash, 15000);

  // At a station the question names it; "Yes" goes on to the fight.
  Prepare(202, 2, 21);
  Encounter.UsableUnitCount = 0;
  Open();
  // Otherwise the message from the first half would be counted again.
  adapters.dialogs.Messages.clear();
  adapters.dialogs.Answers = {mrYes};
  TheScreens().Encounter()->YesButton.Click();
  ASSERT_EQ(adapters.dialogs.Messages.size(), 1u);
  EXPECT_EQ(adapters.dialogs.Messages[0].Text, "You don`t have any units in\r\nAgency " + base + " in " + here +
                                                   "\r\nto deploy for this type of combat.\r\nAre you sure you want to fight?");
  EXPECT_EQ(TheScreens().Encounter()->Page, 2);
  // The question belongs to the click, so painting the fight page must not bring it up a second
  // time.
  TheScreens().Encounter()->Repaint();
  EXPECT_EQ(adapters.dialogs.Messages.size(), 1u);  // asked once
  TheScreens().Encounter()->FormClick();
  EXPECT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Fight);
}

TEST_F(EncounterDialogTest, UnavoidableBattleOnlyInforms) {
  Prepare(103, 3, 31, 1);
  Open();
  Save("encounter_station_group");
  // With no choice to make, page 1 has no reason to ignore clicks on its labels.
  TheScreens().Encounter()->SecondLineLabel.FireClick();  // any click starts the battle
  EXPECT_FALSE(TheScreens().Encounter()->Visible());
  EXPECT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Fight);
  EXPECT_TRUE(adapters.dialogs.Messages.empty());

  Prepare(204, 4, 41);
  // An attack on the station can't be declined, so missing units bring a notice and no question,
  // and the answer is still to fight.
  Encounter.UsableUnitCount = 0;
  Open();
  TheScreens().Encounter()->OkButton.Click();
  EXPECT_FALSE(TheScreens().Encounter()->Visible());
  EXPECT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Fight);
  EXPECT_EQ(adapters.dialogs.Texts(), (std::vector<std::string>{"You don`t have any units for this type of combat."}));
  // The encounter carries 5000, but no payment was offered.
  EXPECT_EQ(Game.Cash, 20000);
}

TEST_F(EncounterDialogTest, PicturesFollowTheCombatTypeAndAreFramed) {
  EXPECT_EQ(EncounterDialog::EncounterPictureName(2), "porCITY");
  EXPECT_EQ(EncounterDialog::EncounterPictureName(3), "porLAND");
  EXPECT_EQ(EncounterDialog::EncounterPictureName(5), "porSKY");
  for (byte type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    // Type 5 takes an air encounter and the others the tax encounter, so the picture varies with
    // the type while the question is one the dialog knows.
    Prepare(type == 5 ? 54 : 21, type, type == 5 ? 54 : 21);
    Open();
    TheScreens().Encounter()->Repaint();
    TCanvas& c = TheScreens().Encounter()->Canvas();
    // One pixel is probed on each side of the form, which is grabbed as 356 by 240: x = 0 and 355,
    // y = 0 and 238. The lower line thus lies one row above the last, 239.
    EXPECT_EQ(c.Pixel(0, 100), clBlack);
    EXPECT_EQ(c.Pixel(100, 0), clBlack);
    EXPECT_EQ(c.Pixel(100, 238), clBlack);
    EXPECT_EQ(c.Pixel(355, 100), clBlack);
  }
  Save("encounter_air");
  EXPECT_TRUE(adapters.dialogs.Messages.empty());  // every picture was found
}

TEST_F(EncounterDialogTest, ActionBriefingAnswersYesOrNo) {
  Prepare(21, 2, 21);  // an encounter avoided before must not colour the briefing's answer
  Open();
  TheScreens().Encounter()->NoButton.Click();
  TheScreens().Encounter()->FormClick();
  ASSERT_EQ(TheScreens().Encounter()->Answer, EncounterAnswer::Avoided);

  for (int code : {37, 47, 48}) {
    SCOPED_TRACE(code);
    // Starts from a refusal, so the acceptance read below must come from the click.
    OpenBriefing(static_cast<word>(code), 26);
    EXPECT_TRUE(TheScreens().Encounter()->BriefingYesButton.Visible());
    EXPECT_TRUE(TheScreens().Encounter()->BriefingNoButton.Visible());
    EXPECT_FALSE(TheScreens().Encounter()->OkButton.Visible());
    EXPECT_FALSE(TheScreens().Encounter()->YesButton.Visible());
    // The labels stay empty because a briefing paints its text onto the picture.
    EXPECT_EQ(TheScreens().Encounter()->FirstLineLabel.Caption(), "");
    TheScreens().Encounter()->BriefingYesButton.Click();
    EXPECT_FALSE(TheScreens().Encounter()->Visible());
    EXPECT_TRUE(TheScreens().Encounter()->BriefingAccepted);

    // Starts from an acceptance left over, so "No" has to write its answer and can't just leave
    // the field alone.
    OpenBriefing(static_cast<word>(code), 26, true);
    TheScreens().Encounter()->BriefingNoButton.Click();
    EXPECT_FALSE(TheScreens().Encounter()->BriefingAccepted);

    // Dismissing the briefing with a click beside the buttons is a "No".
    OpenBriefing(static_cast<word>(code), 26, true);
    TheScreens().Encounter()->FormClick();
    EXPECT_FALSE(TheScreens().Encounter()->Visible());
    EXPECT_FALSE(TheScreens().Encounter()->BriefingAccepted);
  }
  // The tax paid at the start took 5000 from 20000; the nine briefings after it cost nothing.
  EXPECT_EQ(Game.Cash, 15000);
}

TEST_F(EncounterDialogTest, ActionBriefingWritesItsLinesInYellowOnThePicture) {
  OpenBriefing(37, Here);
  TheScreens().Encounter()->Repaint();
  Save("encounter_briefing_coup");
  // The title line is written in yellow near (7, 12), with its black shadow one pixel down-right.
  TCanvas& c = TheScreens().Encounter()->Canvas();
  int yellow = 0;
  for (int y = 12; y < 26; ++y)
    for (int x = 7; x < 200; ++x)
      if (c.Pixel(x, y) == clYellow) ++yellow;
  // The searched area has 193 by 14 pixels, 2702 in all. A low limit is enough to prove that the
  // title is there without depending on the exact shape of the letters.
  EXPECT_GT(yellow, 50);
  // The other two actions are painted as well, so a picture that can't be loaded would show up in
  // the check for messages at the end.
  OpenBriefing(47, Here);
  Save("encounter_briefing_steal");
  OpenBriefing(48, Here);
  Save("encounter_briefing_murder");
  EXPECT_TRUE(adapters.dialogs.Messages.empty());
}

}  // namespace
