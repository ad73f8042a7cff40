// The saved game of one scripted stretch of play, byte for byte: any change to what the rules leave in
// the tables, or to how a saved game is written, shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TestWorld.h"
#include "game/EndOfDay.h"
#include "game/EnemyGroups.h"
#include "game/GameClock.h"
#include "game/GameState.h"
#include "shell/Application.h"
#include "shell/MissionStart.h"
#include "shell/SavedGames.h"
#include "world/Market.h"
#include "world/DayReport.h"
#include "world/MarketScreen.h"
#include "world/Stations.h"

#include <QTimer>
#include "world/Travel.h"

namespace {

uint64_t Fnv1a(const std::string& bytes) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// No interception, no arrival encounter, no group met, no station attack: the trip is the rules' alone.
uint8_t NoRoll(uint8_t, uint8_t, uint8_t) { return 0; }
uint8_t NoSetUp(uint8_t, uint8_t, uint8_t) { return 0; }
uint8_t NoStationAttack(uint8_t) { return 0; }

class GoldenSave : public ScreenTest {
 protected:
  TEncounterCalls oldCalls = EncounterCalls;
  TTravelView oldView = TravelView;
  TEndOfDaySteps oldSteps = EndOfDaySteps;
  TGroupAttackCalls oldGroupCalls = GroupAttackCalls;
  void SetUp() override {
    ScreenTest::SetUp();
    oldCalls = EncounterCalls;
    oldView = TravelView;
    oldSteps = EndOfDaySteps;
    oldGroupCalls = GroupAttackCalls;
    EncounterCalls = TEncounterCalls{NoRoll, NoSetUp};
    TravelView = TTravelView{};
    EndOfDaySteps.RollStationAttack = NoStationAttack;
    EndOfDaySteps.Fight = nullptr;
    EndOfDaySteps.EndGame = nullptr;
    GroupAttackCalls = TGroupAttackCalls{NoSetUp, nullptr, nullptr};
  }
  void TearDown() override {
    EncounterCalls = oldCalls;
    TravelView = oldView;
    EndOfDaySteps = oldSteps;
    GroupAttackCalls = oldGroupCalls;
    ScreenTest::TearDown();
  }
  void Buy(TButton& view, int times) {
    ASSERT_TRUE(view.Enabled());
    view.Click();
    for (int i = 0; i < times; ++i) marketScreen->BuyButton.Click();
  }
  void Fly(byte destination) {
    const int32_t miles = CountryDistance(Game.CurrentCountry, destination);
    TravelTime(static_cast<word>(miles), Game.Speed, Game.FlightDays, Game.FlightHours, Game.FlightMinutes);
    TravelTo(destination);
  }
};

// Mission 2, small arms bought at home, flown to a far country past midnight, part of them sold there,
// then saved. The constant is the hash of the file this stretch of play wrote when it was taken.
TEST_F(GoldenSave, AScriptedStretchOfPlaySavesTheSameBytes) {
  StartScenario(2);
  PrepareMarket();
  marketScreen->Show();
  Application().ProcessMessages();
  Buy(marketScreen->SmallArmsButton, 3);
  marketScreen->BuyFiveButton.Click();
  marketScreen->Close();
  Application().ProcessMessages();

  const TCountry& home = Countries[Game.CurrentCountry];
  byte far = 0;
  for (int c = 1; c <= Game.CountryCount && far == 0; ++c)
    if (Countries[c].Continent != home.Continent && CountryDistance(Game.CurrentCountry, static_cast<byte>(c)) > 4000)
      far = static_cast<byte>(c);
  ASSERT_NE(far, 0);
  const int dayBefore = Game.Day;
  Game.Hour = 21;  // the flight passes midnight, so the day ends on the way
  QTimer closer;  // the day report is read and closed, as a player does
  closer.setInterval(0);
  QObject::connect(&closer, &QTimer::timeout, [] {
    if (dayReport->Visible()) dayReport->Close();
  });
  closer.start();
  Fly(far);
  closer.stop();
  ASSERT_EQ(Game.CurrentCountry, far);

  PrepareMarket();
  marketScreen->Show();
  Application().ProcessMessages();
  if (CargoItems[0].Id > 0) {
    marketScreen->CargoGrid.SetRow(1);
    marketScreen->SellButton.Click();
  }
  marketScreen->Close();
  Application().ProcessMessages();

  const std::string bytes = EncodeSavedGame();
  EXPECT_EQ(bytes.size() % SaveRecordSize, 0u);
  EXPECT_GT(Game.Day, dayBefore) << "the trip should pass midnight";
  EXPECT_EQ(Fnv1a(bytes), 8013776078196738096ull) << "saved game of " << bytes.size() << " bytes, day " << Game.Day
                                << ", cash " << Game.Cash << ", cargo entries " << CargoItems[0].Id
                                << ", daily profit " << StationsDailyProfit();
}

}  // namespace
