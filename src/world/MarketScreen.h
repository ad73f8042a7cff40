// The market: each country's offer of goods, its local prices and quantities.
#pragma once

#include "game/GameState.h"

// Rebuilds MarketOffers, the offers of Game.CurrentCountry, in catalogue order.
void BuildCountryMarket();
// Whether the current country's market offers the catalogue item.
bool IsOfferedHere(word item);
// The local price of an item in a country, from the given (catalogue) price; 0 = not traded there.
int32_t LocalPrice(word item, int32_t price, word country, byte category, byte kind);
// The number of pieces the country's market offers.
byte OfferQuantity(word item, byte country);

// Price class 1..16 of a category and kind; 0 for none.
int MarketPriceClass(byte category, byte kind);
// Percentage of price change by political status (0..5) and price class.
int MarketStatusPercent(byte status, int priceClass);

// ---------------------------------------------------------------- the market screen

#include <string>

#include "platform/Components.h"
#include "platform/Form.h"

// The view shown: 0 all items, 1..7 a category (4 shows categories 4 and 5 together).
extern byte MarketCategory;
// The upper-grid row selected last; the card and the price report follow it.
extern word MarketSelectedRow;

// Sets up both grids and the Human view before the map shows the market.
void PrepareMarket();
// Whether the view of that number has entries (0 always has).
bool MarketHasCategory(word category);
// Rebuilds CategoryOffers from MarketOffers for a view.
void FillMarketViewList(byte category);
// True while the agency owns fewer than MaxCargoPlanes cargo planes.
bool CanAddCargoPlane();
// Deletes cargo entry k, moving the later ones up.
void RemoveCargoEntry(byte k);
// The kind name of a category and kind ("" for none).
std::string KindName(byte category, byte kind);
// "", "*", "**" or "***" for ranks 0..3.
std::string RankStars(byte rank);

class MarketScreen : public TForm {
 public:
  MarketScreen();

  TButton SmallArmsButton, ArmyButton, HumanButton, AirForceButton, MassDestructionButton, DocsAndTechButton, AllItemsButton;
  TLabel MarketLabel, CargoLabel;
  TStringGrid OfferGrid, CargoGrid;
  TButton BuyButton, BuyFiveButton, BuyForForcesButton, SellButton, SellAllButton;
  TSpeedButton QuickHelpButton;
  TButton CloseButton, MinimizeButton;
  TTimer TutorialTimer;
  // Developer components, hidden in a release build.
  TButton EscortButton, ServiceButton, PriceTableButton, TenderButton, AddMoneyButton, ListCargoButton;
  TListBox CargoListBox, StationPricesList;

  void FormActivate() override;
  void FormPaint() override;
  void FormClose() override;
  void FormClick() override;

  // The grids and the category buttons for the view; PrepareMarket drives these.
  void SetUpCargoGrid();
  void SetUpOfferGrid();
  void FillMarketView(byte category);
  void EnableCategoryButtons();
  // The selection rule of the upper grid; the screen selects rows through SelectOffer.
  void OfferGridSelectCell(int row);
  void SelectOffer(int row);
  void SelectCargo(int row);
  void ShowCategoryBackground();
  void DrawSelectedItemCard(word item);
  void ShowReportForSelection();

  void PayForMarketItem(int row, bool forUnits, byte count);
  void BuyToCargo(byte count);
  void SellFromCargo(byte count);

  void CategoryClick(byte category);
  void BuyButtonClick();
  void BuyFiveButtonClick();
  void BuyForForcesButtonClick();
  void SellButtonClick();
  void SellAllButtonClick();
  void CloseButtonClick();
  void QuickHelpButtonClick();
  void TutorialTimerTimer();
  void CloseProfitAnimation();

 private:
  void FillOfferRow(int row, const TItem& it);
  void FillCargoRow(int row, const TItem& it);
  void RefreshCargoGrid();
  void RefreshOfferGrid();
  void SellClick(byte count, const std::string& lead);
  bool quietSelect_ = false;
};

extern MarketScreen* marketScreen;
