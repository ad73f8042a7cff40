// The saved game of one scripted stretch of play, byte for byte: any change to what the rules leave in
// the tables, or to how a saved game is written, shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "ScriptedPlay.h"
#include "game/GameClock.h"
#include "game/GameState.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "shell/MissionStart.h"
#include "game/RecordingView.h"
#include "shell/SavedGames.h"
#include "world/Market.h"
#include "screens/MarketScreen.h"
#include "world/Stations.h"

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

class GoldenSave : public ScreenTest {
 protected:
  // The trip is played without a window and nothing rolls an attack, so it is the rules' alone.
  RecordingView trip{Live};
  ScriptedChance noAttacks;
  void Buy(TButton& view, int times) {
    ASSERT_TRUE(view.Enabled());
    view.Click();
    for (int i = 0; i < times; ++i) TheScreens().Market()->BuyButton.Click();
  }
  void Fly(byte destination) {
    const int32_t miles = CountryDistance(Live, Game.CurrentCountry, destination);
    TravelTime(static_cast<word>(miles), Game.Speed, Game.FlightDays, Game.FlightHours, Game.FlightMinutes);
    TravelTo(Live, trip, noAttacks, destination);
  }
};

// Mission 2, small arms bought at home, flown to a far country past midnight, part of them sold there,
// then saved. The constant is the hash of the file this stretch of play wrote when it was taken.
TEST_F(GoldenSave, AScriptedStretchOfPlaySavesTheSameBytes) {
  StartScenario(Live, 2);
  TheScreens().PrepareMarket();
  TheScreens().Market()->Show();
  Application().ProcessMessages();
  Buy(TheScreens().Market()->SmallArmsButton, 3);
  TheScreens().Market()->BuyFiveButton.Click();
  TheScreens().Market()->Close();
  Application().ProcessMessages();

  const TCountry& home = Countries[Game.CurrentCountry];
  byte far = 0;
  for (int c = 1; c <= Game.CountryCount && far == 0; ++c)
    if (Countries[c].Continent != home.Continent && CountryDistance(Live, Game.CurrentCountry, static_cast<byte>(c)) > 4000)
      far = static_cast<byte>(c);
  ASSERT_NE(far, 0);
  const int dayBefore = Game.Day;
  Game.Hour = 21;  // the flight passes midnight, so the day ends on the way
  Fly(far);
  ASSERT_EQ(Game.CurrentCountry, far);
  EXPECT_TRUE(trip.Of(ViewCall::Battle).empty());
  EXPECT_EQ(trip.Of(ViewCall::DayReport).size(), 1u);

  TheScreens().PrepareMarket();
  TheScreens().Market()->Show();
  Application().ProcessMessages();
  if (CargoItems[0].Id > 0) {
    TheScreens().Market()->CargoGrid.SetRow(1);
    TheScreens().Market()->SellButton.Click();
  }
  TheScreens().Market()->Close();
  Application().ProcessMessages();

  const std::string bytes = EncodeSavedGame(Live);
  EXPECT_EQ(bytes.size() % SaveRecordSize, 0u);
  EXPECT_GT(Game.Day, dayBefore) << "the trip should pass midnight";
  EXPECT_EQ(Fnv1a(bytes), 8013776078196738096ull) << "saved game of " << bytes.size() << " bytes, day " << Game.Day
                                << ", cash " << Game.Cash << ", cargo entries " << CargoItems[0].Id
                                << ", daily profit " << StationsDailyProfit(Live);
}

}  // namespace
