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
#include "screens/Screens.h"
#include "screens/StationScreen.h"
#include "world/Market.h"
#include "game/StationRecords.h"

namespace {

// The requests in order; the tutorial, purchase and station answers are scripted.
struct TradeRequests : Screens {
  std::vector<std::string> calls;
  bool tutorialUp = false, bought = false;
  void Log(const std::string& call) { calls.push_back(call); }
  void ShowMap() override { Log("map"); }
  void HideMap() override { Log("hide map"); }
  void PrepareEscort() override { Log("prepare escort"); }
  void ShowEscort() override { Log("escort"); }
  bool BuyStationOnScreen() override {
    Log("buy station");
    return bought;
  }
  bool AskUnitPurchase(const TItem& offer) override {
    Log("buy unit " + std::to_string(offer.Id));
    return bought;
  }
  void ShowPriceReport() override { Log("price report"); }
  void CloseProfit() override { Log("close profit"); }
  void ShowQuickHelp(HelpPage page) override { Log("help " + std::to_string(static_cast<int>(page))); }
  bool TutorialShowing() override {
    Log("tutorial up?");
    return tutorialUp;
  }
  void ShowTutorial(int page) override { Log("tutorial " + std::to_string(page)); }
  void ShowHeadquarters(HeadquartersPage page) override {
    Log("headquarters " + std::to_string(static_cast<int>(page)));
  }
  void ShowDeveloperService() override { Log("service"); }
};

// Puts the recorder in place of the program's set for one request, even when an assertion returns early.
struct Recording {
  explicit Recording(TradeRequests& r) { SetNavigator(&r); }
  ~Recording() { SetNavigator(&TheScreens()); }
};

struct Case {
  const char* name;
  std::function<void(TradeRequests&)> act;
  std::vector<std::string> calls;
};

class TradeScreenRequests : public ScreenTest {
 protected:
  void Run(TForm& screen, const Case& c) {
    SCOPED_TRACE(c.name);
    Game.TutorialMode = 0;
    if (!screen.Visible()) screen.Show();
    Application().ProcessMessages();
    TradeRequests requests;
    {
      Recording recording(requests);
      c.act(requests);
    }
    EXPECT_EQ(requests.calls, c.calls);
  }
};

TEST_F(TradeScreenRequests, TheMarketAsksForItsPagesAndTheForcesPurchaseOfTheSelectedOffer) {
  Game.Cash = 50000000;
  Game.MaxCargo = Game.FreeCargo = 200000;
  for (int c = 1; c <= Game.CountryCount; ++c) {
    Game.CurrentCountry = static_cast<byte>(c);
    BuildCountryMarket(Live);
    if (MarketHasCategory(Live, 5)) break;
  }
  MarketScreen& market = *TheScreens().Market();
  TheScreens().PrepareMarket();
  market.AllItemsButton.Click();
  int row = 0;
  for (int i = 1; i <= market.CategoryOffers[0].Id && !row; ++i)
    if (market.CategoryOffers[i].Category == 5 && market.CategoryOffers[i].Quantity > 1) row = i;
  ASSERT_NE(row, 0);
  market.SelectOffer(row);
  const TItem offer = market.CategoryOffers[row];
  const std::string buy = "buy unit " + std::to_string(offer.Id);

  const Case cases[] = {
      {"help", [&](TradeRequests&) { market.QuickHelpButton.Click(); }, {"help 3"}},
      {"tutorial",
       [&](TradeRequests&) {
         Game.TutorialMode = 1;
         market.TutorialTimerTimer();
       },
       {"tutorial up?", "tutorial 30"}},
      {"tutorial already up",
       [&](TradeRequests& r) {
         Game.TutorialMode = 1;
         r.tutorialUp = true;
         market.TutorialTimerTimer();
       },
       {"tutorial up?"}},
      {"no tutorial", [&](TradeRequests&) { market.TutorialTimerTimer(); }, {}},
      {"a click closes the gain", [&](TradeRequests&) { market.FormClick(); }, {"close profit"}},
      {"developer escort", [&](TradeRequests&) { market.EscortButton.Click(); }, {"prepare escort", "escort"}},
      {"developer service", [&](TradeRequests&) { market.ServiceButton.Click(); }, {"service"}},
      {"developer prices", [&](TradeRequests&) { market.PriceTableButton.Click(); }, {"price report"}},
      {"developer tenders", [&](TradeRequests&) { market.TenderButton.Click(); }, {"headquarters 2"}},
      {"forces purchase refused", [&](TradeRequests&) { market.BuyForForcesButton.Click(); }, {buy}},
      {"opening hides the map",
       [&](TradeRequests&) {
         market.Hide();
         market.Show();
         Application().ProcessMessages();
       },
       {"hide map"}},
      {"closing shows it", [&](TradeRequests&) { market.CloseButton.Click(); }, {"map"}},
  };
  for (const Case& c : cases) Run(market, c);
  EXPECT_EQ(market.CategoryOffers[row].Quantity, offer.Quantity);

  // Bought: the offer shows one piece fewer.
  market.SelectOffer(row);
  Run(market, {"forces purchase bought",
               [&](TradeRequests& r) {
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
      {"help", [&](TradeRequests&) { station.QuickHelpButton.Click(); }, {"help 5"}},
      {"tutorial",
       [&](TradeRequests&) {
         Game.TutorialMode = 1;
         station.TutorialTimerTimer();
       },
       {"tutorial up?", "tutorial 40"}},
      {"tutorial already up",
       [&](TradeRequests& r) {
         Game.TutorialMode = 1;
         r.tutorialUp = true;
         station.TutorialTimerTimer();
       },
       {"tutorial up?"}},
      {"improvement refused",
       [&](TradeRequests&) {
         Stations[Countries[1].StationIndex].Type = 2;  // as if bought, to see that nothing reads it again
         station.ImproveStationButton.Click();
       },
       {"buy station"}},
  };
  for (const Case& c : cases) Run(station, c);
  EXPECT_EQ(station.ScreenStationType, 1);

  Run(station, {"improvement bought",
                [&](TradeRequests& r) {
                  r.bought = true;
                  station.ImproveStationButton.Click();
                },
                {"buy station"}});
  EXPECT_EQ(station.ScreenStationType, 2);
}

}  // namespace
