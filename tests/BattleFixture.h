// A battle on a freshly built world: an empty board, a view that records what it is asked to show,
// and helpers that put units on fields and script the draws of the battle's rolls.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "combat/BattleBoard.h"
#include "combat/BattleView.h"
#include "combat/Encounters.h"
#include "game/GameState.h"
#include "game/OwnedUnits.h"
#include "game/Random.h"
#include "game/RecordingView.h"

// Writes one line per call, in the order the rules made them; what the outcome shows beyond the
// board (its coded dialogs, rewards and messages) goes to its own recording view.
class BoardRecorder : public BattleView {
 public:
  std::vector<std::string> Calls;
  RecordingView outer;

  explicit BoardRecorder(const Campaign& camp) : outer(camp) {}

  static std::string Pos(TFieldPos f) {
    return std::to_string(f.Side) + std::to_string(f.Column) + std::to_string(f.Row);
  }
  void MoveFieldTile(TFieldPos from, int x, int y, int step) override {
    Calls.push_back("move " + Pos(from) + " " + std::to_string(x) + "," + std::to_string(y) + " step " +
                    std::to_string(step));
  }
  void MoveToApproach(TFieldPos from, int x, int y) override {
    Calls.push_back("approach " + Pos(from) + " " + std::to_string(x) + "," + std::to_string(y));
  }
  void ReturnFromApproach(TFieldPos from, int, int) override { Calls.push_back("return " + Pos(from)); }
  void MoveFromApproach(TFieldPos from, int, int, TFieldPos to) override {
    Calls.push_back("advance " + Pos(from) + " " + Pos(to));
  }
  void AnimateSwap(TFieldPos a, TFieldPos b) override { Calls.push_back("swap " + Pos(a) + " " + Pos(b)); }
  void DrawFieldUnit(TFieldPos f) override { Calls.push_back("tile " + Pos(f)); }
  void DrawEmptyField(TFieldPos f) override { Calls.push_back("empty " + Pos(f)); }
  void DrawHQValue(byte side) override { Calls.push_back("hq value " + std::to_string(side)); }
  void PlayUnitSound(word item) override { Calls.push_back("sound " + std::to_string(item)); }
  void HitEffect(TFieldPos d, int set, int ms) override {
    Calls.push_back("hit " + Pos(d) + " set " + std::to_string(set) + " " + std::to_string(ms) + " ms");
  }
  void ConversionEffect(TFieldPos t, int ms) override {
    Calls.push_back("conversion " + Pos(t) + " " + std::to_string(ms) + " ms");
  }
  void HQHitEffect(byte side, int set, int ms, int endMs) override {
    Calls.push_back("hq hit " + std::to_string(side) + " set " + std::to_string(set) + " " + std::to_string(ms) +
                    " ms " + std::to_string(endMs) + " ms");
  }
  void Tell(const std::string& text) override { Calls.push_back("message " + text); }
  void ShowCodedDialog(int code) override { Calls.push_back("dialog " + std::to_string(code)); }
  void CloseBattle() override { Calls.push_back("close"); }
  GameView& Outer() override { return outer; }

  bool Saw(const std::string& call) const {
    for (const auto& c : Calls)
      if (c == call) return true;
    return false;
  }
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& c : Calls)
      if (c.rfind(prefix, 0) == 0) ++n;
    return n;
  }
};

// A catalogue unit of a category and kind that nobody holds, with a strength above 0 in skill when
// skill is given: an ordinary one when there is one, else a unique one.
inline word FindItem(const Campaign& camp, byte category, byte kind, int skill = 0) {
  for (int pass = 0; pass < 2; ++pass)
    for (int id = 41; id <= std::min<int>(camp.catalogue[0].Id, MaxCatalogue); ++id) {
      const TItem& it = camp.catalogue[id];
      if (it.Id == 0 || it.Category != category || it.Kind != kind || (skill != 0 && it.Skills[skill] <= 0)) continue;
      if (pass == 0 ? it.Unique == 0 : it.Holder != 10) return static_cast<word>(id);
    }
  return 0;
}

// An agency ready for a battle in country here: the character, a cargo plane for the escort, cash,
// a mission the battle does not decide by itself, and force levels 2 here and in there.
inline void PrepareAgencyForBattle(Campaign& camp, byte here, byte there) {
  Settings.ReleaseMode = 1;
  camp.game.Day = 3;
  camp.game.CurrentCountry = here;
  camp.game.PlayerName = "Player";
  camp.game.Cash = 100000;
  camp.game.GoalType = 1;
  camp.game.GoalAmount = 60000;
  camp.game.DeadlineDay = 200;
  AddOwnedUnit(camp, 1, 100, 0);
  AddOwnedUnit(camp, FindItem(camp, 3, 2, 5), 0, 0);  // a cargo plane carries the escort
  for (byte c : {here, there})
    for (int f = 1; f <= 3; ++f) camp.countries[c].ForceLevels[f] = 2;
}

class BattleTest : public CampaignTest {
 protected:
  BoardRecorder view{camp};

  void SetUp() override {
    CampaignTest::SetUp();
    SetBattleView(&view);
    camp.encounter = TEncounter{};
    camp.encounter.CombatType = 3;
    camp.encounter.Country = 1;
    ClearBattleBoard(camp);
  }
  void TearDown() override {
    SetBattleView(nullptr);
    CampaignTest::TearDown();
  }

  // An owned unit travelling with the agency (or at a location), with its strength of the combat type.
  byte Own(word item, byte location = 0) {
    const byte slot = AddOwnedUnit(camp, item, 0, location);
    EXPECT_NE(slot, 0);
    return slot;
  }

  TBattleField& Put(TFieldPos f, word item, byte strength, byte owner, word slot = 0, word experience = 0) {
    TBattleField& b = Field(camp, f);
    b.Item = item;
    b.Strength = strength;
    b.Owner = owner;
    b.Slot = owner == OwnerComputer ? 240 : slot;
    b.Experience = experience;
    b.Rank = 0;
    return b;
  }

  // A tick count after which the runtime generator's first draw of Random(n) satisfies the test:
  // set clock.Ticks to it right before the rule that draws.
  uint32_t TicksForRuntimeDraw(int n, const std::function<bool(int)>& wanted) {
    for (uint32_t t = 5000; t < 500000; t += 7) {
      clock.Ticks = t;
      Randomize();
      if (wanted(Random(n))) {
        clock.Ticks = t;
        return t;
      }
    }
    ADD_FAILURE() << "no draw found";
    return 0;
  }
  // The same for the own generator seeded with the tick count plus `extra`, drawing RandomRange(lo, hi).
  uint32_t TicksForOwnDraw(uint32_t extra, int lo, int hi, const std::function<bool(int)>& wanted) {
    for (uint32_t t = 5000; t < 500000; t += 7) {
      RandomSeed(t + extra);
      if (wanted(RandomRange(lo, hi))) {
        clock.Ticks = t;
        return t;
      }
    }
    ADD_FAILURE() << "no draw found";
    return 0;
  }
};
