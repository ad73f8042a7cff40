// What the market and station screens ask of the navigator: the page of each request, the screen set up
// before it shows, and the requests a guard holds back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "TestWorld.h"
#include "app/Application.h"
#include "app/ScreenSet.h"
#include "game/GameState.h"
#include "screens/MarketScreen.h"
#include "RecordingScreens.h"
#include "screens/Screens.h"
#include "screens/StationScreen.h"
#include "world/Market.h"
#include "game/StationRecords.h"

namespace {

// Presses the controls of the market and station screens while a RecordingScreens object is alive,
// and compares the requests it noted, as strings in order, with the list in the case. Run handles
// one case: it brings the screen to a shown, settled state, performs the action and checks the
// list. The cases of one table share a screen and a world and run from top to bottom, so what an
// action changes is still there for the next one; Run itself resets just the tutorial mode.
struct Case {
  const char* name;
  std::function<void(RecordingScreens&)> act;
  std::vector<std::string> calls;
};

class TradeScreenRequests : public ScreenTest {
 protected:
  void Run(TForm& screen, const Case& c) {
    SCOPED_TRACE(c.name);
    // Cases that want the tutorial switch it on in their action, so clearing it here keeps one
    // case's setting from adding tutorial requests to the next.
    Game.TutorialMode = 0;
    // Shown and settled before the recorder exists, so the requests made by opening the screen
    // stay out of the list.
    if (!screen.Visible()) screen.Show();
    Application().ProcessMessages();
    std::vector<std::string> calls;
    {
      RecordingScreens requests;
      c.act(requests);
      calls = requests.calls;
    }
    EXPECT_EQ(calls, c.calls);
  }
};

TEST_F(TradeScreenRequests, TheMarketAsksForItsPagesAndTheForcesPurchaseOfTheSelectedOffer) {
  Game.Cash = 50000000;
  Game.MaxCargo = Game.FreeCargo = 200000;
  for (int c = 1; c <= Game.CountryCount; ++c) {
    Game.CurrentCountry = static_cast<byte>(c);
    BuildCountryMarket(Live);
    // Stops with the current country's market holding category 5 goods, which the forces purchase
    // below needs.
    if (MarketHasCategory(Live, 5)) break;
  }
  MarketScreen& market = *TheScreens().Market();
  TheScreens().PrepareMarket();
  market.AllItemsButton.Click();
  int row = 0;
  // Entry 0 carries the number of offers in its Id. More than one piece is needed so that the
  // offer still has stock after one is bought.
  for (int i = 1; i <= market.CategoryOffers[0].Id && !row; ++i)
    if (market.CategoryOffers[i].Category == 5 && market.CategoryOffers[i].Quantity > 1) row = i;
  ASSERT_NE(row, 0);
  market.SelectOffer(row);
  // A copy, so the quantity before the purchase can still be compared after the screen has lowered
  // its own.
  const TItem offer = market.CategoryOffers[row];
  const std::string buy = "buy unit " + std::to_string(offer.Id);

  const Case cases[] = {
      {"help", [&](RecordingScreens&) { market.QuickHelpButton.Click(); }, {"help 3"}},
      {"tutorial",
       [&](RecordingScreens&) {
         Game.TutorialMode = 1;
         market.TutorialTimerTimer();
       },
       {"tutorial up?", "tutorial 30"}},
      {"tutorial already up",
       [&](RecordingScreens& r) {
         Game.TutorialMode = 1;
         r.tutorialUp = true;
         market.TutorialTimerTimer();
       },
       {"tutorial up?"}},
      {"no tutorial", [&](RecordingScreens&) { market.TutorialTimerTimer(); }, {}},
      {"a click closes the gain", [&](RecordingScreens&) { market.FormClick(); }, {"close profit"}},
      {"developer escort", [&](RecordingScreens&) { market.EscortButton.Click(); }, {"prepare escort", "escort"}},
      {"developer service", [&](RecordingScreens&) { market.ServiceButton.Click(); }, {"service"}},
      {"developer prices", [&](RecordingScreens&) { market.PriceTableButton.Click(); }, {"price report"}},
      {"developer tenders", [&](RecordingScreens&) { market.TenderButton.Click(); }, {"headquarters 2"}},
      {"forces purchase refused", [&](RecordingScreens&) { market.BuyForForcesButton.Click(); }, {buy}},
      {"opening hides the map",
       [&](RecordingScreens&) {
         market.Hide();
         market.Show();
         Application().ProcessMessages();
       },
       {"hide map"}},
      {"closing shows it", [&](RecordingScreens&) { market.CloseButton.Click(); }, {"map"}},
  };
  for (const Case& c : cases) Run(market, c);
  // The recorder refuses a purchase unless bought is set, and a refusal must take nothing off the
  // offer.
  EXPECT_EQ(market.CategoryOffers[row].Quantity, offer.Quantity);

  // Bought: the offer shows one piece fewer.
  market.SelectOffer(row);
  Run(market, {"forces purchase bought",
               [&](RecordingScreens& r) {
                 r.bought = true;
                 market.BuyForForcesButton.Click();
               },
               {buy}});
  EXPECT_EQ(market.CategoryOffers[row].Quantity, offer.Quantity - 1);
  EXPECT_EQ(market.OfferGrid.Cell(6, row), std::to_string(offer.Quantity - 1));
}

TEST_F(TradeScreenRequests, TheStationAsksForItsPagesAndSetsItselfUpAgainAfterAnImprovement) {
  Game.CurrentCountry = 1;
  EstablishStation(Live, 1, 1, 1);
  StationScreen& station = *TheScreens().Station();
  TheScreens().PrepareStation();
  ASSERT_EQ(station.ScreenStationType, 1);

  const Case cases[] = {
      {"help", [&](RecordingScreens&) { station.QuickHelpButton.Click(); }, {"help 5"}},
      {"tutorial",
       [&](RecordingScreens&) {
         Game.TutorialMode = 1;
         station.TutorialTimerTimer();
       },
       {"tutorial up?", "tutorial 40"}},
      {"tutorial already up",
       [&](RecordingScreens& r) {
         Game.TutorialMode = 1;
         r.tutorialUp = true;
         station.TutorialTimerTimer();
       },
       {"tutorial up?"}},
      {"improvement refused",
       [&](RecordingScreens&) {
         Stations[Countries[1].StationIndex].Type = 2;  // as if bought, to see that nothing reads it again
         station.ImproveStationButton.Click();
       },
       {"buy station"}},
  };
  for (const Case& c : cases) Run(station, c);
  // The refused improvement left the stations table at type 2, so a 1 here shows that the screen
  // did not read the table again.
  EXPECT_EQ(station.ScreenStationType, 1);

  Run(station, {"improvement bought",
                [&](RecordingScreens& r) {
                  r.bought = true;
                  station.ImproveStationButton.Click();
                },
                {"buy station"}});
  // This 2 is the type the refused case wrote into the table; the accepted improvement makes the
  // screen read it.
  EXPECT_EQ(station.ScreenStationType, 2);
}

}  // namespace
