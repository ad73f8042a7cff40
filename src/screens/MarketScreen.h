// The market screen: the offers and the cargo, buying and selling.
#pragma once

#include <string>

#include "platform/Components.h"
#include "platform/Form.h"
#include "world/Market.h"
#include "world/Trade.h"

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

  // The view shown: 0 all items, 1..7 a category (4 shows categories 4 and 5 together).
  byte MarketCategory = 4;
  // The upper-grid row selected last; the card and the price report follow it.
  word MarketSelectedRow = 1;
  // The offers of the view; entry 0's Id holds their number.
  TItem CategoryOffers[MaxListEntries + 1];

  // Sets up both grids and the Human view before the map shows the market.
  void Prepare();
  // The grids and the category buttons for the view; Prepare drives these.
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

  // The selected offer's row shows the pieces left after a purchase.
  void ShowOfferLeft(int row, byte left);
  void BuyIntoCargo(byte count);
  SaleResult SellSelectedCargo(byte count);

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
  // Composes the 195 x 230 report and draws it at (604, 180); nothing without stations.
  void DrawSpyPriceReport(word item, byte category, byte kind, byte rank);
  void ShowSpyPriceReport(word item, byte category, byte kind, byte rank);
  void FillOfferRow(int row, const TItem& it);
  void FillCargoRow(int row, const TItem& it);
  void RefreshCargoGrid();
  void RefreshOfferGrid();
  void SellClick(byte count, const std::string& lead);
  bool quietSelect_ = false;

 public:
  // The tutorial's hint for its page 34, left on the market after the popup closes.
  void DrawTutorialHints(int page);
};
