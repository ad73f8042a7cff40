// The market screen: the offers and the cargo, buying and selling.
#include "screens/MarketScreen.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "game/Catalogue.h"
#include "game/Rounding.h"
#include "game/Random.h"
#include "game/Texts.h"
#include "game/Sounds.h"
#include "game/OwnedUnits.h"
#include "game/MissionEnd.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "screens/Screens.h"
#include "screens/SpyPriceReport.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "state/Money.h"
#include "world/Trade.h"
#include "state/Codes.h"
#include "screens/Played.h"

namespace {

// Widths in pixels for grid columns 0 to 6, shared by both grids. They add up to 498, which fits
// the grid width of 524 set in SetUpGridColumns. Column 0 is a narrow margin: the headings and the
// row fillers start at column 1.
constexpr int ColumnWidths[7] = {10, 111, 127, 57, 85, 78, 30};

// Sizes are scaled by the player's FontScale before rounding: a scale of 1 keeps the given size,
// while 9 at 1.5 gives 13.5, a tie that goes to the even 14.
TFont ScaledFont(const std::string& face, int size, TColor colour, TFontStyles style) {
  TFont f;
  f.Name = face;
  f.Size = RoundHalfEven(size * Settings.FontScale);
  f.Color = colour;
  f.Style = style;
  return f;
}

// heads holds six captions for columns 1 to 6, hence the index c - 1 when they are written. The
// offers flag only enlarges column 4, the price, so the two grids otherwise look alike.
void SetUpGridColumns(TStringGrid& g, const char* const heads[6], bool offers) {
  g.SetColCount(7);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  g.SetDefaultRowHeight(20);
  for (int c = 0; c < 7; ++c) g.SetColWidth(c, ColumnWidths[c]);
  g.SetWidth(524);
  g.SetFont(ScaledFont("ARIAL", 9, clBlack, fsBold));
  for (int c = 0; c < 7; ++c) g.SetColumnFont(c, ScaledFont("ARIAL", 9, clBlack, fsBold));
  // The special fonts have to come after the loop above, which gives the plain font to the seven
  // columns and would overwrite them.
  g.SetColumnFont(3, ScaledFont("COURIER NEW", 14, clBlue, fsBold));
  if (offers) g.SetColumnFont(4, ScaledFont("ARIAL", 11, clBlack, fsBold));
  for (int c = 4; c <= 6; ++c) g.SetColumnAlignment(c, taRightJustify);
  for (int c = 1; c <= 6; ++c) g.SetCell(c, 0, heads[c - 1]);
}

// The fill and text colours of the card's five strength rows, and which strength each shows.
struct TCardRow {
  const char* Label;
  // Index into TItem::Skills, not the position on the card: the Army row at the top reads
  // Skills[3] and the Convert row at the bottom reads Skills[1].
  int Strength;
  TColor Fill, Text;
};
// The order is fixed by other code: CardHeaderRow returns positions in this table, and
// DrawSelectedItemCard treats row 0 (bar colour) and row 4 (wider label) specially. Moving a row
// means changing both.
constexpr TCardRow CardRows[5] = {{"Army", 3, clGreen, clYellow},
                                  {"Urban", 4, clSilver, clBlack},
                                  {"A i r", 5, clAqua, clNavy},
                                  {"Legal", 2, clWhite, clBlack},
                                  {"Convert", 1, clFuchsia, clBlack}};

// Picks the CardRows entry whose colours head the item's card. A secretary or escort gets row 4,
// which also shifts the card's bars to the right; other mercenaries share row 3 with the
// categories not named here.
int CardHeaderRow(const TItem& it) {
  switch (it.Category) {
    case Stored(ItemCategory::Army): return 0;
    case Stored(ItemCategory::AirForce): return 2;
    case Stored(ItemCategory::Mercenary):
      return (it.Kind == MercenaryKind::Secretary || it.Kind == MercenaryKind::Escort) ? 4 : 3;
    case Stored(ItemCategory::HardMercenary):
      // A range test on the enum, so it depends on the kinds from SpecialPolice to SpecialSoldier
      // staying next to each other in their declaration.
      return (it.Kind >= HardMercenaryKind::SpecialPolice && it.Kind <= HardMercenaryKind::SpecialSoldier) ? 0 : 1;
    default: return 3;
  }
}

// Leaves the brush solid in the fill colour. Code that writes text afterwards sets the brush to
// bsClear again, or the text would get a box of that colour behind it.
void Fill(TCanvas& c, int l, int t, int r, int b, TColor colour) {
  c.Brush.Style = bsSolid;
  c.Brush.Color = colour;
  c.FillRect(Rect(l, t, r, b));
}

}  // namespace

// When no report can be composed nothing is drawn, and whatever stood at (604, 180) stays. The
// report goes straight onto the form's canvas, so FormPaint has to draw it again after the window
// was covered.
void MarketScreen::DrawSpyPriceReport(word item, byte category, byte kind, byte /*rank*/) {
  TBitmap b;
  if (!ComposeSpyPriceReport(item, category, kind, b)) return;
  Canvas().Draw(604, 180, b);
}

void MarketScreen::ShowSpyPriceReport(word item, byte category, byte kind, byte rank) {
  DrawSpyPriceReport(item, category, kind, rank);
}

// Makes the screen ready for a visit. The order matters: the offer list must be filled before
// SetUpOfferGrid selects its first row, and the cargo must be priced before SetUpCargoGrid,
// because the grid holds finished texts and would go on showing the old offers.
void MarketScreen::Prepare() {
  // The market opens on the people for hire.
  MarketCategory = Stored(ItemCategory::Mercenary);
  FillMarketView(MarketCategory);
  // The cargo is priced for the country the market opens in, with the day's drift.
  PriceCargoHere(Played());
  SetUpCargoGrid();
  SetUpOfferGrid();
  EnableCategoryButtons();
}

// Builds the controls and ties them to their handlers; no game data is loaded here, which is left
// to Prepare. The buttons along the top edge from EscortButton to ListCargoButton, and the two
// list boxes, are developer tools that FormActivate shows or hides.
MarketScreen::MarketScreen() {
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  Color = clSilver;
  Font = FontPx("MS Sans Serif", 11);

  struct CategoryButton {
    TButton* b;
    int x, w;
    const char* caption;
    const char* hint;
    // The value MarketCategory takes on a click. 0 stands for the whole market; the number also
    // picks the background in ShowCategoryBackground, so it must stay within that table.
    byte category;
  };
  const CategoryButton cats[] = {
      {&SmallArmsButton, 10, 80, "Small Arms", "Displays Small Arms products (items) from country market", 1},
      {&ArmyButton, 91, 53, "Army", "Displays Army products (items) from country market", 2},
      {&HumanButton, 145, 54, "Human", "Displays Solders, Lawyers, Bodyguards for hire", 4},
      {&AirForceButton, 200, 65, "Air Force",
       "Displays Airplanes, Helicopters and Cargo planes avaliable for Sale/Hire from country ", 3},
      {&MassDestructionButton, 266, 108, "Mass Destruction", "Displays Chemical/Biological weapons from country market", 6},
      {&DocsAndTechButton, 376, 94, "Docs and Tech", "Displays State documents, technology and secrets from country market", 7},
      {&AllItemsButton, 472, 62, "All Items", "Displays all products/items from country market", 0},
  };
  for (const CategoryButton& c : cats) {
    c.b->Setup(this, c.x, 35, c.w, 22, c.caption);
    c.b->SetFont(FontPx("Arial", 12, clBlack, fsBold));
    c.b->SetHint(c.hint);
    // Copied into a local so that the handler captures the value. The table is local to the
    // constructor and is gone by the time a button is clicked.
    const byte k = c.category;
    c.b->OnClick = [this, k] { CategoryClick(k); };
  }
  MarketLabel.Setup(this, 11, 57, 100, 13, "Country Market");
  MarketLabel.SetTransparent(true);
  MarketLabel.SetFont(FontPx("Arial", 11));
  OfferGrid.Setup(this, 9, 69, 561, 233);
  OfferGrid.SetRowSelect(true);
  // quietSelect_ is set while SelectOffer moves the row itself, so that the selection is not
  // handled twice.
  OfferGrid.OnSelectCell = [this](int, int row, bool&) {
    if (!quietSelect_) OfferGridSelectCell(row);
  };
  OfferGrid.OnDrawCell = [this](int col, int row, const TRect& r, TGridDrawState state) {
    // The note belongs to the Weight column of the Small Arms view; small arms listed under All
    // Items do not get it. Row 0 is the heading. The clear brush set below keeps the weight
    // already in the cell visible around the text.
    if (MarketCategory != ItemCategory::SmallArms || col != 5 || row < 1) return;
    TCanvas& c = OfferGrid.Canvas();
    c.Font = OfferGrid.Font();
    c.Font.Size = 7;
    c.Font.Height = 0;
    c.Font.Style = 0;
    if (state & gdSelected) c.Font.Color = clWhite;  // as the row's own texts on its navy band
    c.Brush.Style = bsClear;
    c.TextOut(r.Left + 1, r.Top, "100x box");
  };
  OfferGrid.OnClick = [this] { CloseProfitAnimation(); };

  BuyButton.Setup(this, 89, 305, 144, 33, "BUY");
  BuyButton.SetHint("Buy selected product from country market and place it in your cargo plane (for later sale)");
  BuyFiveButton.Setup(this, 232, 305, 49, 33, "BUY 5");
  BuyFiveButton.SetHint("Buy selected product in quantity of 5");
  BuyForForcesButton.Setup(this, 89, 337, 144, 23, "Buy for Agency Forces");
  BuyForForcesButton.SetHint("Buy/Hire weapon or human as an Agency Unit and transfer it to your cargo plane");
  SellButton.Setup(this, 302, 305, 121, 32, "SELL");
  SellButton.SetHint("Sell selected item from your cargo plane to the country");
  SellAllButton.Setup(this, 302, 336, 121, 23, "SELL ALL");
  SellAllButton.SetHint("Sell all selected items from your cargo plane to the country");
  for (TButton* b : {&BuyButton, &BuyFiveButton, &SellButton, &SellAllButton}) b->SetFont(FontPx("Arial", 12, clBlack, fsBold));
  BuyForForcesButton.SetFont(FontPx("Arial", 11, clBlack, fsBold));
  BuyButton.OnClick = [this] { BuyButtonClick(); };
  BuyFiveButton.OnClick = [this] { BuyFiveButtonClick(); };
  BuyForForcesButton.OnClick = [this] { BuyForForcesButtonClick(); };
  SellButton.OnClick = [this] { SellButtonClick(); };
  SellAllButton.OnClick = [this] { SellAllButtonClick(); };

  CargoLabel.Setup(this, 11, 362, 100, 13, "Your Cargo Load");
  CargoLabel.SetTransparent(true);
  CargoLabel.SetFont(FontPx("Arial", 11));
  CargoGrid.Setup(this, 9, 375, 561, 170);
  CargoGrid.SetRowSelect(true);
  CargoGrid.OnClick = [this] { CloseProfitAnimation(); };

  QuickHelpButton.Setup(this, 576, 523, 25, 22, "?");
  QuickHelpButton.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  QuickHelpButton.SetHint("Quick Help");
  QuickHelpButton.OnClick = [this] { QuickHelpButtonClick(); };
  CloseButton.Setup(this, 720, 2, 53, 18, "CLOSE");
  CloseButton.OnClick = [this] { CloseButtonClick(); };
  MinimizeButton.Setup(this, 774, 2, 25, 18, "_");
  MinimizeButton.OnClick = [] { Application().Minimize(); };
  TutorialTimer.SetInterval(1000);
  TutorialTimer.OnTimer = [this] { TutorialTimerTimer(); };

  EscortButton.Setup(this, 472, 4, 60, 18, "PRATNJA");
  EscortButton.OnClick = [] {
    Navigator().PrepareEscort();
    Navigator().ShowEscort();
  };
  ServiceButton.Setup(this, 312, 4, 40, 18, "servis");
  ServiceButton.OnClick = [] { Navigator().ShowDeveloperService(); };
  PriceTableButton.Setup(this, 384, 3, 40, 18, "SPY");
  PriceTableButton.OnClick = [] { Navigator().ShowPriceReport(); };
  TenderButton.Setup(this, 424, 4, 48, 18, "TENDER");
  TenderButton.OnClick = [] { Navigator().ShowHeadquarters(HeadquartersPage::TradeTenders); };
  AddMoneyButton.Setup(this, 267, 6, 45, 18, "LOVA100");
  AddMoneyButton.OnClick = [this] {
    AddCash(Played().game, 1000000);
    // Added up in 64 bits and then saturated, so that repeated clicks near the 32-bit limit cannot
    // overflow the sum.
    Played().game.StartingCapital = Saturate32(int64_t(Played().game.StartingCapital) + 1000000);
    DrawAgencyPanel(Canvas(), 600, 415);
  };
  ListCargoButton.Setup(this, 352, 4, 32, 18, "LIST");
  ListCargoButton.OnClick = [this] {
    for (int i = 1; i <= 5; ++i)
      CargoListBox.Add("RBR." + std::to_string(i) + " " + Played().cargoItems[i].Name.Str() + " IDX Catalogue" +
                   std::to_string(Played().cargoItems[i].Id) + " KOL" + std::to_string(Played().cargoItems[i].Quantity));
  };
  CargoListBox.Setup(this, 620, 24, 170, 40);
  StationPricesList.Setup(this, 216, 10, 50, 20);
}

// Selecting row 1 works with an empty cargo too, since RefreshCargoGrid keeps a row below the
// heading.
void MarketScreen::SetUpCargoGrid() {
  static const char* const heads[6] = {"TYPE", "Name", "Rank", "PAID", "Offers", "Qty"};
  SetUpGridColumns(CargoGrid, heads, false);
  RefreshCargoGrid();
  SelectCargo(1);
}

void MarketScreen::SetUpOfferGrid() {
  static const char* const heads[6] = {"TYPE", "Name", "Rank", "PRICE", "Weight", "Qty"};
  SetUpGridColumns(OfferGrid, heads, true);
  RefreshOfferGrid();
  SelectOffer(1);
  MarketSelectedRow = 1;
}

// Writes the row's texts once; later changes to the offer do not show until the row is filled
// again or, for the quantity, ShowOfferLeft rewrites its cell.
void MarketScreen::FillOfferRow(int row, const TItem& it) {
  OfferGrid.SetCell(1, row, KindName(Played(), it.Category, it.Kind));
  std::string name = it.Name.Str();
  if (Settings.ReleaseMode == 0) {  // developers see the catalogue id
    name += ' ';
    name += std::to_string(it.Id);
  }
  OfferGrid.SetCell(2, row, name);
  OfferGrid.SetCell(3, row, RankStars(it.Rank));
  OfferGrid.SetCell(4, row, FormatMoney(it.Price));
  // A cargo plane shows what it can carry in place of its own weight.
  OfferGrid.SetCell(5, row,
                    IsCargoPlane(it) ? "Cargo: " + std::to_string(it.CargoCapacity) + " T" : FormatWeight(it.Weight));
  OfferGrid.SetCell(6, row, std::to_string(it.Quantity));
}

// Price is what was paid for the goods and OfferPrice what this country gives for them, so the
// player can compare columns 4 and 5 directly.
void MarketScreen::FillCargoRow(int row, const TItem& it) {
  CargoGrid.SetCell(1, row, KindName(Played(), it.Category, it.Kind));
  CargoGrid.SetCell(2, row, it.Name.Str());
  CargoGrid.SetCell(3, row, RankStars(it.Rank));
  CargoGrid.SetCell(4, row, FormatMoney(it.Price));
  CargoGrid.SetCell(5, row, FormatMoney(it.OfferPrice));
  CargoGrid.SetCell(6, row, std::to_string(it.Quantity));
}

// Entry 0 of CategoryOffers is no offer: its Id holds the count, and the offers start at 1, so
// grid row r shows entry r. The count is capped at MaxListEntries before it is used as an index.
void MarketScreen::RefreshOfferGrid() {
  const int n = std::min<int>(CategoryOffers[0].Id, MaxListEntries);
  // One row is added for the heading, and at least two are kept so that row 1 exists to be
  // selected: 3 offers give 4 rows, 0 offers give 2 with the second blank.
  OfferGrid.SetRowCount(std::max(2, n + 1));
  for (int r = 1; r < OfferGrid.RowCount(); ++r) {
    // Cells are blanked first, because a row left over from a longer list would otherwise keep its
    // old texts.
    for (int c = 0; c < 7; ++c) OfferGrid.SetCell(c, r, "");
    if (r <= n) FillOfferRow(r, CategoryOffers[r]);
  }
  OfferGrid.Invalidate();
}

// Works as RefreshOfferGrid does, with the count in cargoItems[0].Id. It does not move the
// selection, so callers follow it with SelectCargo once the row count is right.
void MarketScreen::RefreshCargoGrid() {
  const int n = std::min<int>(Played().cargoItems[0].Id, MaxListEntries);
  CargoGrid.SetRowCount(std::max(2, n + 1));
  for (int r = 1; r < CargoGrid.RowCount(); ++r) {
    for (int c = 0; c < 7; ++c) CargoGrid.SetCell(c, r, "");
    if (r <= n) FillCargoRow(r, Played().cargoItems[r]);
  }
  // An empty cargo says so, when the market opens and when its last item has been sold.
  if (n == 0) CargoGrid.SetCell(2, 1, "EMPTY CARGO");
  CargoGrid.Invalidate();
}

void MarketScreen::SelectCargo(int row) {
  row = std::clamp(row, 1, CargoGrid.RowCount() - 1);
  CargoGrid.SetRow(row);
}

// Moves the selection and then runs the row's handling exactly once. The event is muted around
// SetRow and the handler called directly, so the buttons are also brought up to date when the row
// was already selected but its offer has changed.
void MarketScreen::SelectOffer(int row) {
  row = std::clamp(row, 1, OfferGrid.RowCount() - 1);
  quietSelect_ = true;
  OfferGrid.SetRow(row);
  quietSelect_ = false;
  OfferGridSelectCell(row);
}

// Replaces the list and the grid texts only. MarketCategory, the selected row and the buttons are
// left to the caller, which should go on to SelectOffer.
void MarketScreen::FillMarketView(byte category) {
  FillMarketViewList(Played(), category, CategoryOffers);
  RefreshOfferGrid();
}

void MarketScreen::EnableCategoryButtons() {
  AllItemsButton.SetEnabled(true);
  using enum ItemCategory;
  SmallArmsButton.SetEnabled(MarketHasCategory(Played(), Stored(SmallArms)));
  ArmyButton.SetEnabled(MarketHasCategory(Played(), Stored(Army)));
  AirForceButton.SetEnabled(MarketHasCategory(Played(), Stored(AirForce)));
  // Human covers two categories, so the button must stay usable when the market has hard
  // mercenaries but no ordinary ones.
  HumanButton.SetEnabled(MarketHasCategory(Played(), Stored(Mercenary)) || MarketHasCategory(Played(), Stored(HardMercenary)));
  MassDestructionButton.SetEnabled(MarketHasCategory(Played(), Stored(MassDestruction)));
  DocsAndTechButton.SetEnabled(MarketHasCategory(Played(), Stored(Document)));
}

// Sets the buy buttons for the row and, if the row is a new one, redraws the report and the card.
// For an Army offer of 3 pieces, BUY and Buy for Agency Forces are enabled while BUY 5 is not.
void MarketScreen::OfferGridSelectCell(int row) {
  // Compared before MarketSelectedRow is overwritten. The new row must in turn be stored before
  // the card is drawn, as DrawSelectedItemCard takes the price from it.
  const bool changed = row != MarketSelectedRow;
  MarketSelectedRow = static_cast<word>(row);
  const bool valid = row >= 1 && row <= std::min<int>(CategoryOffers[0].Id, MaxListEntries);
  // For a row without an offer the reference falls back to entry 0, which holds the count; the
  // tests on valid below keep its other fields from deciding anything.
  const TItem& it = valid ? CategoryOffers[row] : CategoryOffers[0];
  const bool transportAir = it.Category == ItemCategory::AirForce &&
                            (it.Kind == AirKind::TransportHelicopter || it.Kind == AirKind::CargoPlane);
  if (valid && it.Quantity > 0) {
    // Transport helicopters, cargo planes and mercenaries are not sold as goods; they are hired
    // through Buy for Agency Forces.
    BuyButton.SetEnabled(!transportAir && it.Category != ItemCategory::Mercenary);
    BuyForForcesButton.SetEnabled(it.Category != ItemCategory::SmallArms &&
                                  it.Category != ItemCategory::MassDestruction &&
                                  it.Category != ItemCategory::Document);
  } else {
    BuyButton.SetEnabled(false);
    BuyForForcesButton.SetEnabled(false);
  }
  BuyFiveButton.SetEnabled(valid && it.Quantity >= 5 && !transportAir);
  if (BuyButton.Enabled()) {
    if (changed) ShowSpyPriceReport(it.Id, it.Category, it.Kind, it.Rank);
  } else {
    StationPricesList.Clear();
  }
  if (changed && valid) DrawSelectedItemCard(it.Id);
}

// Uses the state of BuyButton as its test, so the selection must have been handled first for the
// button to match the row.
void MarketScreen::ShowReportForSelection() {
  const int row = OfferGrid.Row();
  if (!BuyButton.Enabled() || row < 1 || row > CategoryOffers[0].Id) return;
  const TItem& it = CategoryOffers[row];
  ShowSpyPriceReport(it.Id, it.Category, it.Kind, it.Rank);
}

void MarketScreen::ShowCategoryBackground() {
  static const char* const pictures[8] = {"alltank.BMP", "GUNS.BMP", "Abrams2.BMP", "avio1.BMP",
                                          "avojnik.BMP", nullptr,    "WMD.BMP",     "techsec.BMP"};
  // The category is an unsigned byte, so only the upper end needs checking. Category 5 has no
  // picture and keeps the background shown before.
  if (MarketCategory > 7 || !pictures[MarketCategory]) return;
  TBitmap b;
  DrawOrReportPicture([&] { b.LoadFromFile(DataPath(std::string("\\SLI\\SCR\\") + pictures[MarketCategory])); });
  OfferGrid.SetBackground(b);
}

void MarketScreen::CategoryClick(byte category) {
  PlayClickSound();
  MarketCategory = category;
  FillMarketView(category);
  SelectOffer(1);
  // SelectOffer draws the card only when the row number changes. Going from row 1 of one category
  // to row 1 of another does not count as a change, so without this call the card would still show
  // the old item.
  if (CategoryOffers[0].Id >= 1) DrawSelectedItemCard(CategoryOffers[OfferGrid.Row()].Id);
  ShowCategoryBackground();
  OfferGrid.Repaint();
  if (BuyButton.Enabled())
    ShowReportForSelection();
  else
    StationPricesList.Clear();
}

// Brings the view in line after a purchase without filling it again. It changes the copy in
// CategoryOffers, not the market itself. A row that reaches 0 stays in the list, so the selection
// keeps its place; with 4 left just BUY 5 goes off, with 0 the three buy buttons do.
void MarketScreen::ShowOfferLeft(int row, byte left) {
  TItem& offer = CategoryOffers[row];
  offer.Quantity = left;
  if (offer.Quantity == 0) {
    BuyButton.SetEnabled(false);
    BuyForForcesButton.SetEnabled(false);
  }
  if (offer.Quantity < 5) BuyFiveButton.SetEnabled(false);
  OfferGrid.SetCell(6, row, std::to_string(offer.Quantity));
}

// Shared by BUY and BUY 5. BuyToCargo does the trade and reports what is left of the offer and
// which cargo entry took the goods; the screen then only follows that result.
void MarketScreen::BuyIntoCargo(byte count) {
  const int row = OfferGrid.Row();
  if (row < 1 || row > CategoryOffers[0].Id) return;
  const TradeResult r = BuyToCargo(Played(), CategoryOffers[row], count);
  // The message is shown before success is tested, so a refused purchase tells its reason and a
  // completed one may carry a message as well.
  if (!r.message.empty()) ShowMessage(r.message);
  if (!r.Done()) return;
  DrawAgencyPanel(Canvas(), 600, 415);
  ShowOfferLeft(row, r.offerLeft);
  RefreshCargoGrid();
  SelectCargo(r.cargoEntry);
}

// Sells from the selected cargo row and returns the result, from which SellClick takes the gain
// and whether the game was won. On a refusal the grids are left untouched.
SaleResult MarketScreen::SellSelectedCargo(byte count) {
  const int k = CargoGrid.Row();
  // Clamped before the cast, since a row above 255 would wrap round to another cargo entry.
  const SaleResult r = SellFromCargo(Played(), static_cast<byte>(std::clamp(k, 0, 255)), count);
  if (!r.message.empty()) ShowMessage(r.message);
  if (!r.Done()) return r;
  DrawAgencyPanel(Canvas(), 600, 415);

  // The view follows the sale itself rather than being filled again: a view shows only what it
  // showed, plus goods new to the market that belong to it.
  int select = 0;
  const int shown = std::min<int>(CategoryOffers[0].Id, MaxListEntries);
  for (int i = 1; i <= shown && select == 0; ++i)
    if (CategoryOffers[i].Id == r.item) {
      // Quantities are bytes, so the sum is capped: 250 on offer plus 10 sold shows 255, where a
      // plain cast would show 4.
      CategoryOffers[i].Quantity = static_cast<byte>(std::min(255, CategoryOffers[i].Quantity + r.sold));
      select = i;
    }
  if (r.change.kind == OfferChange::Added) {
    const TItem& offer = Played().marketOffers[r.change.index];
    // A new offer joins the view only if it belongs to the category shown, or if the view is All
    // Items (0), and there is still room for it.
    if ((MarketCategory == 0 || MarketCategory == offer.Category) && shown < MaxListEntries) {
      CategoryOffers[shown + 1] = offer;
      // The count must grow before RefreshOfferGrid, which takes the number of rows from it;
      // otherwise the new offer would not be shown or be selectable.
      CategoryOffers[0].Id = static_cast<word>(shown + 1);
      select = shown + 1;
    }
  }
  RefreshOfferGrid();
  RefreshCargoGrid();
  if (select) SelectOffer(select);
  // When the sold entry has gone, the selection stays on the same row or moves up to the new last
  // one: selling out row 3 of 3 selects row 2, selling out row 1 of 3 stays on 1, and an emptied
  // cargo selects the row with the note.
  SelectCargo(r.entryRemoved ? std::min(k, std::max(1, int(Played().cargoItems[0].Id))) : k);
  OfferGrid.Repaint();
  CargoGrid.Repaint();
  return r;
}

void MarketScreen::BuyButtonClick() {
  PlayClickSound();
  BuyIntoCargo(1);
}

void MarketScreen::BuyFiveButtonClick() {
  PlayClickSound();
  BuyIntoCargo(5);
}

// Buys one piece as a unit of the agency instead of as goods. CanBuyUnit is asked first, so that
// the purchase dialog does not open for something the player may not buy.
void MarketScreen::BuyForForcesButtonClick() {
  const int row = OfferGrid.Row();
  if (row < 1 || row > CategoryOffers[0].Id) return;
  // A copy rather than a reference, so the quantity used after the dialog is the one from before
  // the purchase.
  const TItem offer = CategoryOffers[row];
  if (offer.Category == ItemCategory::Document) return;
  PlayClickSound();
  const ActionAnswer allowed = CanBuyUnit(Played(), offer);
  if (!allowed.Done()) {
    ShowMessage(allowed.message);
    return;
  }
  if (Navigator().AskUnitPurchase(offer)) {
    DrawAgencyPanel(Canvas(), 600, 415);
    ShowOfferLeft(row, static_cast<byte>(offer.Quantity > 1 ? offer.Quantity - 1 : 0));
    DrawUnitStrip(Canvas(), 0, 565, 0);
  }
}

// Common to SELL and SELL ALL, which differ in the count and in the blanks before the text.
void MarketScreen::SellClick(byte count, const std::string& lead) {
  PlayClickSound();
  const SaleResult r = SellSelectedCargo(count);
  TCanvas& c = Canvas();
  SetPainterFont(c, "ARIAL", 8, clYellow);
  c.Brush.Style = bsSolid;
  c.Brush.Color = clGreen;
  const std::string text = lead + AgencyWord + " Profit: " + FormatMoney(AgencyProfit(Played())) + " ";
  // Right-aligned at x 577 by measuring the text: one 150 pixels wide starts at 427. The font must
  // be set before this, as the width depends on it.
  c.TextOut(577 - c.TextWidth(text), 587, text);
  Navigator().ShowProfit(r.gain);
  // Closing comes last, after the drawing and the profit display; FormClose then brings the map
  // back.
  if (r.won) Close();
}

void MarketScreen::SellButtonClick() { SellClick(1, "  "); }
void MarketScreen::SellAllButtonClick() { SellClick(AllPieces, " "); }

void MarketScreen::CloseButtonClick() {
  PlayClickSound();
  Close();
}

void MarketScreen::QuickHelpButtonClick() {
  Navigator().ShowQuickHelp(HelpPage::Market);
}

void MarketScreen::CloseProfitAnimation() {
  Navigator().CloseProfit();
}

void MarketScreen::FormClick() { CloseProfitAnimation(); }

// Opens tutorial page 30 once and then stops the timer. While another tutorial popup is up the
// timer keeps running, so the page is tried again a second later.
void MarketScreen::TutorialTimerTimer() {
  if (!Visible()) return;
  if (Played().game.TutorialMode == 0) {
    TutorialTimer.SetEnabled(false);
    return;
  }
  if (Navigator().TutorialShowing()) return;
  Navigator().ShowTutorial(30);
  TutorialTimer.SetEnabled(false);
}

void MarketScreen::FormActivate() {
  const bool developer = Settings.ReleaseMode == 0;
  for (TControl* c : std::initializer_list<TControl*>{&EscortButton, &ServiceButton, &PriceTableButton, &TenderButton, &AddMoneyButton, &ListCargoButton,
                                                      &CargoListBox, &StationPricesList})
    c->SetVisible(developer);
  // Paired with FormClose, which shows the map again; a new way out of this screen must pass
  // through there too.
  Navigator().HideMap();
  ShowReportForSelection();
}

void MarketScreen::FormClose() {
  Navigator().ShowMap();
}

// The strip, panel, card, report and heading are drawn straight on the canvas, so they must be
// repeated here or they would vanish when the window is repainted. Something newly drawn elsewhere
// on this form needs a place here as well.
void MarketScreen::FormPaint() {
  TCanvas& c = Canvas();
  DrawUnitStrip(c, 0, 565, 0);
  DrawAgencyPanel(c, 600, 415);
  TBitmap cargo;
  DrawOrReportPicture([&] { cargo.LoadFromFile(DataPath("\\SLI\\SCR\\CARGOBUY.BMP")); });
  CargoGrid.SetBackground(cargo);
  CargoGrid.Repaint();
  ShowCategoryBackground();
  const int row = OfferGrid.Row();
  if (row >= 1 && row <= CategoryOffers[0].Id) {
    DrawSelectedItemCard(CategoryOffers[row].Id);
    if (BuyButton.Enabled()) DrawSpyPriceReport(CategoryOffers[row].Id, CategoryOffers[row].Category, CategoryOffers[row].Kind, CategoryOffers[row].Rank);
  } else if (Settings.ReleaseMode == 0) {
    ShowMessage("MarketScreen.FormPaint: no offer selected to show");
  }
  const byte here = Played().game.CurrentCountry;
  // The country number indexes the table, so it is checked first; outside 1 to MaxCountries the
  // name is empty and no status badge is drawn.
  const std::string name = here >= 1 && here <= MaxCountries ? Played().countries[here].Name.Str() : std::string();
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 12, clNavy, fsBold);
  // Cut to 20 characters because the status caption begins at x 170: an 18-letter name keeps just
  // " M" of " Market".
  c.TextOut(9, 5, (name + " Market").substr(0, 20));
  SetPainterFont(c, "ARIAL", 8, clNavy, fsBold);
  c.TextOut(170, 9, "Country Political Status:");
  c.Pen.Color = clNavy;
  c.Pen.Width = 1;
  c.MoveTo(9, 23);
  c.LineTo(800, 23);
  if (here >= 1 && here <= MaxCountries) DrawStatusBadge(static_cast<sbyte>(Played().countries[here].Status), c, 305, 10, 0);
}

// Takes a catalogue id, not a grid row. Name, rank and strengths come from the catalogue, but the
// price comes from the offer in MarketSelectedRow, so the two must belong together when this is
// called.
void MarketScreen::DrawSelectedItemCard(word item) {
  if (item < 1 || item > MaxCatalogue) return;
  const TItem& it = Played().catalogue[item];
  TCanvas& c = Canvas();
  Fill(c, 603, 70, 805, 170, clGray);
  Fill(c, 705, 70, 803, 170, clBlue);
  TJPEGImage pic;
  DrawOrReportPicture([&] { pic.LoadFromFile(PortraitFileOrBlank(item)); });
  // The scale has to be chosen before drawing, as the centring below uses the scaled size. A
  // picture 100 wide is halved to 50 and fills the box from x 728; one 40 wide keeps its size and
  // starts at 733.
  if (pic.FullWidth() > 55) pic.SetScale(jsHalf);
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  c.Brush.Style = bsSolid;
  c.Brush.Color = clBlack;
  c.Rectangle(728, 93, 778, 143);
  DrawOrReportPicture([&] { c.Draw(728 + (50 - pic.Width()) / 2, 93 + (50 - pic.Height()) / 2, pic); });
  Fill(c, 603, 70, 703, 170, clBlue);
  Fill(c, 603, 97, 702, 155, clNavy);

  const int head = CardHeaderRow(it);
  Fill(c, 604, 71, 687, 82, CardRows[head].Fill);
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 8, CardRows[head].Text);
  c.TextOut(605, 69, KindName(Played(), it.Category, it.Kind));
  SetPainterFont(c, "ARIAL", 8, clYellow, fsBold);
  c.TextOut(605, 81, it.Name.Str());
  SetPainterFont(c, "COURIER NEW", 14, clRed, fsBold);
  // Ranks above 4 still show four stars.
  c.TextOut(713, 155, std::string(std::min<int>(it.Rank, 4), '*'));
  const int sel = MarketSelectedRow;
  const int32_t price = sel >= 1 && sel <= CategoryOffers[0].Id ? CategoryOffers[sel].Price : 0;
  SetPainterFont(c, "ARIAL", 8, clYellow, fsBold);
  // "Price: " takes 7 of the 21 characters, which leaves 14 for the amount before it is cut.
  c.TextOut(605, 155, ("Price: " + FormatMoney(price)).substr(0, 21));

  // The Convert label reaches to x 643, past the 638 where bars usually begin. For secretaries and
  // escorts, headed by row 4, the bars therefore start at 646.
  const int s = head == 4 ? 8 : 0;
  for (int k = 0; k < 5; ++k) {
    const TCardRow& row = CardRows[k];
    // Rows are 12 pixels apart, at 97, 109, 121, 133 and 145. The fixed 145 and 156 used for the
    // last one are the same t and t + 11.
    const int t = 97 + 12 * k;
    // A negative strength is shown as 0 and draws no bar.
    const int value = std::max<int>(0, it.Skills[row.Strength]);
    if (k == 4)
      Fill(c, 604, 145, 643, 156, row.Fill);
    else
      Fill(c, 604, t, 635, t + 11, row.Fill);
    Fill(c, 687, t, 700, t + 11, row.Fill);
    c.Pen.Color = row.Fill;
    c.MoveTo(604, t + 10);
    c.LineTo(699, t + 10);
    c.Brush.Style = bsClear;
    SetPainterFont(c, "ARIAL", 8, row.Text);
    c.TextOut(605, t - 2, row.Label);
    SetPainterFont(c, "ARIAL", 9, row.Text, fsBold);
    // A single digit is moved 4 pixels right so that it lines up roughly with the units of
    // two-digit values.
    c.TextOut(687 + (value < 10 ? 4 : 0), t - 2, std::to_string(value));
    // Above 12 the segments get one pixel narrower. At 3 wide with a gap of 1, twelve take 48
    // pixels and run from 638 to 686, just short of the number's band at 687.
    const int b = value > 12 ? 1 : 0;
    const byte count = static_cast<byte>(std::min(value, 255));
    // The yellow bar goes first and the coloured one over it, one pixel right and up, so yellow
    // stays visible as an edge. Width plus gap is equal in both calls (4, or 3 above 12), which
    // keeps the segments of the two layers together.
    DrawSegmentBar(638 + s, t + 2, static_cast<byte>(3 - b), 8, 1, count, clYellow, c);
    DrawSegmentBar(639 + s, t + 1, static_cast<byte>(2 - b), 8, 2, count, k == 0 ? clLime : row.Fill, c);
  }
  if (IsCargoPlane(it)) {
    c.Brush.Style = bsClear;
    SetPainterFont(c, "ARIAL", 8, clYellow, fsBold);
    c.TextOut(707, 72, "Speed: " + std::to_string(it.Speed) + "mph");
  }
}

// Reacts to page 34 alone. The arrow and text have fixed positions below CLOSE, which spans x 720
// to 773, so moving that button means moving them too.
void MarketScreen::DrawTutorialHints(int page) {
  if (page != 34) return;
  DrawPointerArrow(745, 22, 2, 1, Canvas());
  WriteTutorialHint(Canvas(), 576, 46, 575, 45, "click `close` to return to map");
}
