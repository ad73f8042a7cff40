// The market: each country's offer of goods, its local prices and quantities.
#include "world/U70_BUY.h"

#include <cstdint>

#include "game/U00_FUNC.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"

namespace {

// Price step by political status (rows 0..5) and price class (columns 1..16).
constexpr int8_t StatusSteps[6][16] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {6, 0, 1, 5, 1, 2, 6, 2, 2, 3, 0, 0, -1, -1, -1, -1},
    {5, 4, 1, 0, 3, 5, 3, 2, 3, 4, 3, 1, -2, -2, -2, -2},
    {4, 4, 7, 2, 6, 7, 5, 3, 5, 5, 4, 2, -1, -1, -1, -1},
    {4, 0, 4, 5, 5, 6, 6, 4, 6, 5, 0, 2, -2, -2, -2, -2},
    {5, 5, 7, 4, 6, 7, 7, 5, 7, 7, 5, 1, -2, -2, -2, -2},
};

// Base quantities by category 1..7 and kind 1..10; 0 = none.
constexpr uint8_t BaseQuantities[8][11] = {
    {},
    {0, 14, 12, 6, 8, 6, 4, 4, 4, 0, 0},
    {0, 10, 10, 8, 10, 8, 6, 0, 0, 0, 0},
    {0, 4, 4, 4, 6, 6, 6, 6, 0, 0, 0},
    {},
    {0, 10, 10, 10, 10, 10, 6, 0, 0, 0, 0},
    {0, 10, 14, 10, 0, 0, 0, 0, 0, 0, 0},
    {},
};

constexpr int LevelCorrection[6] = {0, -20, -10, 0, 15, 30};
constexpr int StatusCorrection[6] = {0, -35, -20, -40, -30, -50};

// A step is worth 5 percent, except step 7, which gives 40 instead of 35. Negative steps lower the
// price: -2 gives -10 percent.
int StepPercent(int step) { return step == 7 ? 40 : 5 * step; }

// These goods skip the base table and the random draw in OfferQuantity, so a newly built market
// holds one piece of each.
bool OnePieceOnly(byte category, byte kind) { return category == 4 || category == 7 || (category == 5 && kind == 7); }

// Reads producer slots 1 to 5. IsOfferedHere rejects country 0 before calling, so a zero in a slot
// cannot count as a match.
bool ProducedHere(const TItem& it, byte here) {
  for (int p = 1; p <= 5; ++p)
    if (it.Producers[p] == here) return true;
  return false;
}

const TCountry* CountryOf(int country) {
  if (country < 1 || country > MaxCountries) return nullptr;
  return &Countries[country];
}

}  // namespace

// Maps category and kind to a column of StatusSteps, counted from 1; 0 means no class and leads to
// 0 percent. Category 2 kind 5 gives class 5, category 3 kind 6 gives 6 + 3 = 9.
int MarketPriceClass(byte category, byte kind) {
  switch (category) {
    case 1: return 1;
    case 2:
      if (kind == 1) return 2;
      if (kind == 2 || kind == 3) return 3;
      if (kind >= 4 && kind <= 6) return kind;  // 4, 5, 6
      return 0;
    case 3:
      if (kind >= 1 && kind <= 4) return 7;
      if (kind >= 5 && kind <= 7) return kind + 3;  // 8, 9, 10
      return 0;
    case 6: return (kind >= 1 && kind <= 3) ? 11 : 0;
    case 4: return 12;
    case 5: return 13;
    case 7:
      if (kind >= 1 && kind <= 4) return 14;
      if (kind == 5) return 15;
      if (kind == 6) return 16;
      return 0;
    default: return 0;
  }
}

// Reads row status, column priceClass - 1. Status 3 with class 3 finds step 7 and gives 40
// percent. An index outside the table gives 0, which leaves the price unchanged.
int MarketStatusPercent(byte status, int priceClass) {
  if (status > 5 || priceClass < 1 || priceClass > 16) return 0;
  return StepPercent(StatusSteps[status][priceClass - 1]);
}

// The order of the tests matters. Held unique items and five kinds of category 5 are refused
// first; kinds 1, 5 and 6 of that category then depend on the country's level alone, and only what
// is left reaches the origin and rank rules.
bool IsOfferedHere(word item) {
  if (item < 1 || item > MaxCatalogue) return false;
  const TItem& it = MRO[item];
  const byte here = Game.CurrentCountry;
  // Nowhere (before a mission places the agency) nothing is on offer.
  if (here < 1 || here > Game.CountryCount || here > MaxCountries) return false;
  // BuyToCargo writes Holder 10 for category 7 goods, so a unique one in the player's cargo is not
  // offered again until SellFromCargo resets it to 0.
  if (it.Unique && (it.Holder == 10 || it.Holder == 11 || it.Holder == 100)) return false;
  if (it.Category == 5 && (it.Kind == 2 || it.Kind == 3 || it.Kind == 4 || it.Kind == 8 || it.Kind == 9)) return false;
  if (it.Category == 5 && (it.Kind == 1 || it.Kind == 5 || it.Kind == 6)) return UnitFitsCountryLevel(item, here);
  if (it.Unique && it.Origin == here) return true;
  // Rank 0 needs a producer here, ranks 1 and 2 accept producer or origin, rank 3 needs the
  // origin. Higher ranks are refused, but a unique item in its own origin has already been
  // accepted above.
  switch (it.Rank) {
    case 0: return ProducedHere(it, here);
    case 1:
    case 2: return ProducedHere(it, here) || it.Origin == here;
    case 3: return it.Origin == here;
    default: return false;
  }
}

// Works out the local price in stages: home discount, status percent, then drift percent on that
// sum. A base of 1000 in category 1 with Status 1 and no discount gains 30 percent and becomes
// 1300; a PriceDrift of -10 takes 130 off and leaves 1170. A result of 0 also means refusal:
// BuildCountryMarket drops the item and SellFromCargo reports no interest.
int32_t KS50_KORIGOVANA_CENA(word item, int32_t price, word country, byte category, byte kind) {
  if (item > MaxCatalogue) return 0;
  const TCountry* c = CountryOf(country);
  if (!c) return 0;
  const TItem& it = MRO[item];
  if (!it.Unique && !UnitFitsCountryLevel(item, static_cast<byte>(country))) return 0;
  const int pct = MarketStatusPercent(c->Status, MarketPriceClass(category, kind));
  int64_t p = price;
  // The discount, 20 percent for category 7 and 10 percent otherwise, applies only if origin,
  // current country and priced country are the same.
  if (it.Origin == Game.CurrentCountry && it.Origin == country)
    p = RoundHalfEven64(static_cast<double>(p) * (category == 7 ? 0.8 : 0.9));
  int64_t x = p + RoundHalfEven64(static_cast<double>(p) * 0.01 * pct);
  int64_t result = x + RoundHalfEven64(static_cast<double>(int64_t(c->PriceDrift) * x) * 0.01);
  if (result > INT32_MAX) result = INT32_MAX;
  if (result < INT32_MIN) result = INT32_MIN;
  return static_cast<int32_t>(result);
}

// Varies the base quantity at random, then corrects it for the country. Category 2 kind 1 has base
// 10; a draw of 20 makes q 12, Level 5 adds 30 percent (3.6, rounded to 4) and Status 1 takes 35
// percent (4.2, rounded to 4), which leaves 12. Both corrections are taken from q, not one from
// the result of the other.
byte OfferQuantity(word item, byte country) {
  if (item > MaxCatalogue) return 0;
  const TItem& it = MRO[item];
  if (OnePieceOnly(it.Category, it.Kind)) return 1;
  int b = 0;
  if (it.Category <= 7 && it.Kind <= 10) b = BaseQuantities[it.Category][it.Kind];
  // The item number is in the seed because a whole market is built in quick succession; with the
  // clock alone, neighbouring items could get the same draw.
  RandomSeed(Clock().TickCount() + 3u * item + 5u * Game.Minute);
  const int r = RandomRange(-50, 51);
  int q = b + RoundHalfEven(double(b * r) * 0.01);
  if (q < 0) q = 1;
  const TCountry* c = CountryOf(country);
  int e = 0, f = 0;
  if (c) {
    if (c->Level <= 5) e = LevelCorrection[c->Level];
    if (c->Status <= 5) f = StatusCorrection[c->Status];
  }
  int result = q + RoundHalfEven(double(q * e) * 0.01) + RoundHalfEven(double(q * f) * 0.01);
  if (result < 0) result = 1;
  if (result > 255) result = 255;
  return static_cast<byte>(result);
}

// Walks the catalogue in id order and packs the accepted items into RZ from slot 1 without gaps,
// each id once, with their count in RZ[0].Id. Slot 0 is wiped first, so an empty market has count
// 0. RZT is not touched and has to be refilled afterwards.
void BuildCountryMarket() {
  const TItem empty = EmptyItem();
  for (int i = 0; i <= MaxListEntries; ++i) RZ[i] = empty;
  int hi = MRO[0].Id;
  if (hi > MaxCatalogue) hi = MaxCatalogue;
  int count = 0;
  for (int id = 1; id <= hi && count < MaxListEntries; ++id) {
    const TItem& it = MRO[id];
    if (it.Id == 0 || !IsOfferedHere(static_cast<word>(id))) continue;
    if (it.CENA <= 0) {
      if (Settings.ReleaseMode == 0) ShowMessage("RZ[BR].CENA=0");
      continue;
    }
    const int32_t local = KS50_KORIGOVANA_CENA(static_cast<word>(id), it.CENA, Game.CurrentCountry, it.Category, it.Kind);
    // An offer the country would price at nothing is no offer: it would be free goods.
    if (local <= 0) {
      if (Settings.ReleaseMode == 0) ShowMessage("KS50_KORIGOVANA_CENA:RZ[BR].CENA=0");
      continue;
    }
    ++count;
    RZ[count] = it;
    // From here on CENA in RZ is the local price the player pays, while CENA in MRO stays the base
    // price.
    RZ[count].CENA = local;
    RZ[count].Quantity = OfferQuantity(static_cast<word>(id), Game.CurrentCountry);
    RZ[0].Id = static_cast<word>(count);
  }
}

// ---------------------------------------------------------------- the market screen

#include <algorithm>
#include <string>

#include "combat/U80_combat.h"
#include "platform/Paths.h"
#include "shell/U01_tut.h"
#include "shell/U71_dolar.h"
#include "shell/U97_Qhelp.h"
#include "world/U02_SERVIS.h"
#include "world/U50_MAP.h"
#include "world/U70_pratnja.h"
#include "world/U73_spy.h"
#include "world/U95_hq.h"
#include "world/u72_kupiSebi.h"

TF_BUY* F_BUY = nullptr;
// The category on view, 0 for all. It selects the background and helps SellFromCargo decide
// whether a new offer joins the view.
byte MarketCategory = 4;
// The DG2 row chosen last, counted from 1. dg2SelectCell compares with it to detect a change, and
// the item card takes its price from this row of RZT.
word MarketSelectedRow = 1;

namespace {

constexpr int ColumnWidths[7] = {10, 111, 127, 57, 85, 78, 30};

int32_t Clamp32(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
// Stops at 255, where a plain byte sum would wrap: 250 + 10 gives 255, not 4.
byte AddPieces(byte q, int n) { return static_cast<byte>(std::min(255, q + n)); }

bool IsCargoPlaneItem(const TItem& it) { return it.Category == 3 && it.Kind == 2; }

TFont ScaledFont(const std::string& face, int size, TColor colour, TFontStyles style) {
  TFont f;
  f.Name = face;
  f.Size = RoundHalfEven(size * Settings.FontScale);
  f.Color = colour;
  f.Style = style;
  return f;
}

// Column 0 is a narrow margin without a heading, so heads[0] goes to column 1. The common font is
// set on all columns first; columns 3 and, for offers, 4 follow so that their own fonts remain.
void SetUpGridColumns(TStringGrid& g, const char* const heads[6], bool offers) {
  g.SetColCount(7);
  g.SetFixedRows(1);
  g.SetFixedCols(0);
  g.SetDefaultRowHeight(20);
  for (int c = 0; c < 7; ++c) g.SetColWidth(c, ColumnWidths[c]);
  g.SetWidth(524);
  g.SetFont(ScaledFont("ARIAL", 9, clBlack, fsBold));
  for (int c = 0; c < 7; ++c) g.SetColumnFont(c, ScaledFont("ARIAL", 9, clBlack, fsBold));
  g.SetColumnFont(3, ScaledFont("COURIER NEW", 14, clBlue, fsBold));
  if (offers) g.SetColumnFont(4, ScaledFont("ARIAL", 11, clBlack, fsBold));
  for (int c = 4; c <= 6; ++c) g.SetColumnAlignment(c, taRightJustify);
  for (int c = 1; c <= 6; ++c) g.SetCell(c, 0, heads[c - 1]);
}

// The fill and text colours of the card's five strength rows, and which strength each shows.
struct TCardRow {
  const char* Label;
  int Strength;
  TColor Fill, Text;
};
constexpr TCardRow CardRows[5] = {{"Army", 3, clGreen, clYellow},
                                  {"Urban", 4, clSilver, clBlack},
                                  {"A i r", 5, clAqua, clNavy},
                                  {"Legal", 2, clWhite, clBlack},
                                  {"Convert", 1, clFuchsia, clBlack}};

// Picks the row whose colours the card's title takes: category 4 kind 1 gives row 4, Convert, and
// kind 3 gives row 3, Legal. The result indexes CardRows directly and must stay within 0..4.
int CardHeaderRow(const TItem& it) {
  switch (it.Category) {
    case 2: return 0;
    case 3: return 2;
    case 4: return (it.Kind == 1 || it.Kind == 2) ? 4 : 3;
    case 5: return (it.Kind >= 4 && it.Kind <= 6) ? 0 : 1;
    default: return 3;
  }
}

void Fill(TCanvas& c, int l, int t, int r, int b, TColor colour) {
  c.Brush.Style = bsSolid;
  c.Brush.Color = colour;
  c.FillRect(Rect(l, t, r, b));
}

}  // namespace

std::string KindName(byte category, byte kind) {
  if (category < 1 || category > 10 || kind < 1 || kind > 10) return std::string();
  return ItemCategories[category].Kinds[kind].Name.Str();
}

std::string RankStars(byte rank) { return std::string(std::min<int>(rank, 3), '*'); }

bool MarketHasCategory(word category) {
  const int n = std::min<int>(RZ[0].Id, MaxListEntries);
  for (int i = 0; i <= n; ++i)
    if (RZ[i].Category == category) return true;
  return false;
}

// Copies the matching offers of RZ into RZT in the same order and counts them in RZT[0].Id.
// Category 0 takes all, and 4 takes category 5 as well. The entries are copies, so a change of
// quantity has to be made in both lists, as PayForMarketItem and SellFromCargo do.
void FillMarketViewList(byte category) {
  const TItem empty = EmptyItem();
  for (int i = 0; i <= MaxListEntries; ++i) RZT[i] = empty;
  const int n = std::min<int>(RZ[0].Id, MaxListEntries);
  int count = 0;
  for (int i = 1; i <= n; ++i) {
    const TItem& it = RZ[i];
    if (it.Id == 0) continue;
    const bool in = category == 0 || it.Category == category || (category == 4 && it.Category == 5);
    if (in) RZT[++count] = it;
  }
  RZT[0].Id = static_cast<word>(count);
}

bool CanAddCargoPlane() {
  int planes = 0;
  for (int s = 1; s <= MaxOwnedUnits; ++s)
    if (MOPR[s].Item != 0 && MOPR[s].Category == 3 && MOPR[s].Kind == 2) ++planes;
  return planes < MaxCargoPlanes;
}

// Keeps the entries packed from slot 1. With four entries, removing 2 moves 3 and 4 down, empties
// slot 4 and sets the count to 3. Row numbers and references a caller holds from slot k on then
// mean other entries.
void RemoveCargoEntry(byte k) {
  int n = std::min<int>(CargoItems[0].Id, MaxListEntries);
  if (k < 1 || k > n) return;
  for (int i = k; i < n; ++i) CargoItems[i] = CargoItems[i + 1];
  CargoItems[n] = EmptyItem();
  CargoItems[0].Id = static_cast<word>(n - 1);
}

// RZ must be filled before this runs. The view list is built first because setting up the offer
// grid selects a row, and that reads RZT. Without the form nothing happens.
void PrepareMarket() {
  if (!F_BUY) return;
  MarketCategory = 4;
  F_BUY->FillMarketView(4);
  F_BUY->SetUpCargoGrid();
  F_BUY->SetUpOfferGrid();
  F_BUY->EnableCategoryButtons();
}

TF_BUY::TF_BUY() {
  SetBorderStyle(bsNone);
  SetWindowState(wsMaximized);
  Color = clSilver;
  Font = FontPx("MS Sans Serif", 11);

  struct CatButton {
    TButton* b;
    int x, w;
    const char* caption;
    const char* hint;
    byte category;
  };
  // The last number is what CategoryClick receives, 0 for all items. Category 5 has no button of
  // its own because 4 shows it too.
  const CatButton cats[] = {
      {&BTmalo1, 10, 80, "Small Arms", "Displays Small Arms products (items) from country market", 1},
      {&BTarmy2, 91, 53, "Army", "Displays Army products (items) from country market", 2},
      {&btLJUDI, 145, 54, "Human", "Displays Solders, Lawyers, Bodyguards for hire", 4},
      {&btAIRFORCE3, 200, 65, "Air Force",
       "Displays Airplanes, Helicopters and Cargo planes avaliable for Sale/Hire from country ", 3},
      {&btWMD, 266, 108, "Mass Destruction", "Displays Chemical/Biological weapons from country market", 6},
      {&btDOCss, 376, 94, "Docs and Tech", "Displays State documents, technology and secrets from country market", 7},
      {&BtALL0, 472, 62, "All Items", "Displays all products/items from country market", 0},
  };
  for (const CatButton& c : cats) {
    c.b->Setup(this, c.x, 35, c.w, 22, c.caption);
    c.b->SetFont(FontPx("Arial", 12, clBlack, fsBold));
    c.b->SetHint(c.hint);
    // The handler takes the category by value, since cats is gone once the constructor ends while
    // the button lives on.
    const byte k = c.category;
    c.b->OnClick = [this, k] { CategoryClick(k); };
  }
  Label1.Setup(this, 11, 57, 100, 13, "Country Market");
  Label1.SetTransparent(true);
  Label1.SetFont(FontPx("Arial", 11));
  DG2.Setup(this, 9, 69, 561, 233);
  DG2.SetRowSelect(true);
  // SelectOffer sets quietSelect_ while it moves the row itself, so only selections made in other
  // ways pass through here.
  DG2.OnSelectCell = [this](int, int row, bool&) {
    if (!quietSelect_) dg2SelectCell(row);
  };
  DG2.OnDrawCell = [this](int col, int row, const TRect& r, TGridDrawState) {
    if (MarketCategory != 1 || col != 5 || row < 1) return;
    TCanvas& c = DG2.Canvas();
    c.Font = DG2.Font();
    c.Font.Size = 7;
    c.Font.Height = 0;
    c.Font.Style = 0;
    c.Brush.Style = bsClear;
    c.TextOut(r.Left + 1, r.Top, "100x box");
  };
  DG2.OnClick = [this] { CloseProfitAnimation(); };

  btkupi.Setup(this, 89, 305, 144, 33, "BUY");
  btkupi.SetHint("Buy selected product from country market and place it in your cargo plane (for later sale)");
  btBuy10.Setup(this, 232, 305, 49, 33, "BUY 5");
  btBuy10.SetHint("Buy selected product in quantity of 5");
  btKUPIsebi.Setup(this, 89, 337, 144, 23, "Buy for Agency Forces");
  btKUPIsebi.SetHint("Buy/Hire weapon or human as an Agency Unit and transfer it to your cargo plane");
  btprodaj.Setup(this, 302, 305, 121, 32, "SELL");
  btprodaj.SetHint("Sell selected item from your cargo plane to the country");
  btProdajSve.Setup(this, 302, 336, 121, 23, "SELL ALL");
  btProdajSve.SetHint("Sell all selected items from your cargo plane to the country");
  for (TButton* b : {&btkupi, &btBuy10, &btprodaj, &btProdajSve}) b->SetFont(FontPx("Arial", 12, clBlack, fsBold));
  btKUPIsebi.SetFont(FontPx("Arial", 11, clBlack, fsBold));
  btkupi.OnClick = [this] { btkupiClick(); };
  btBuy10.OnClick = [this] { btBuy10Click(); };
  btKUPIsebi.OnClick = [this] { btKUPIsebiClick(); };
  btprodaj.OnClick = [this] { btprodajClick(); };
  btProdajSve.OnClick = [this] { btProdajSveClick(); };

  lbCargoprozor.Setup(this, 11, 362, 100, 13, "Your Cargo Load");
  lbCargoprozor.SetTransparent(true);
  lbCargoprozor.SetFont(FontPx("Arial", 11));
  dg1.Setup(this, 9, 375, 561, 170);
  dg1.SetRowSelect(true);
  dg1.OnClick = [this] { CloseProfitAnimation(); };

  sbtHelp.Setup(this, 576, 523, 25, 22, "?");
  sbtHelp.SetFont(FontPx("Arial", 13, clBlack, fsBold));
  sbtHelp.SetHint("Quick Help");
  sbtHelp.OnClick = [this] { sbtHelpClick(); };
  btCLOSE.Setup(this, 720, 2, 53, 18, "CLOSE");
  btCLOSE.OnClick = [this] { btCLOSEClick(); };
  btMINIMIZE.Setup(this, 774, 2, 25, 18, "_");
  btMINIMIZE.OnClick = [] { Application().Minimize(); };
  Timer1.SetInterval(1000);
  Timer1.OnTimer = [this] { Timer1Timer(); };

  btPRATNJA.Setup(this, 472, 4, 60, 18, "PRATNJA");
  btPRATNJA.OnClick = [] {
    PrepareEscortScreen();
    F_pratnja->ShowModal();
  };
  BTservis.Setup(this, 312, 4, 40, 18, "servis");
  BTservis.OnClick = [] { F2_SERVIS->ShowModal(); };
  btSPY.Setup(this, 384, 3, 40, 18, "SPY");
  btSPY.OnClick = [] { F_SPY->ShowModal(); };
  btTENDER.Setup(this, 424, 4, 48, 18, "TENDER");
  btTENDER.OnClick = [] {
    F_HQ->Tag = 2;
    F_HQ->ShowModal();
  };
  BTPROBA.Setup(this, 267, 6, 45, 18, "LOVA100");
  BTPROBA.OnClick = [this] {
    Game.Cash = Clamp32(int64_t(Game.Cash) + 1000000);
    Game.StartingCapital = Clamp32(int64_t(Game.StartingCapital) + 1000000);
    DrawAgencyPanel(Canvas(), 600, 415);
  };
  Button1.Setup(this, 352, 4, 32, 18, "LIST");
  Button1.OnClick = [this] {
    for (int i = 1; i <= 5; ++i)
      ListBox1.Add("RBR." + std::to_string(i) + " " + CargoItems[i].Name.Str() + " IDX MRO" +
                   std::to_string(CargoItems[i].Id) + " KOL" + std::to_string(CargoItems[i].Quantity));
  };
  ListBox1.Setup(this, 620, 24, 170, 40);
  LBspyBAZE.Setup(this, 216, 10, 50, 20);
}

// Prices the cargo for the current country before drawing it. The base is the catalogue's CENA,
// because the entry's own CENA holds what was paid. The offers are not worked out again on redraw,
// so this has to run again after a change of country.
void TF_BUY::SetUpCargoGrid() {
  static const char* const heads[6] = {"TYPE", "Name", "Rank", "PAID", "Offers", "Qty"};
  SetUpGridColumns(dg1, heads, false);
  const int n = std::min<int>(CargoItems[0].Id, MaxListEntries);
  // The cargo is priced for the country the market opens in, with the day's drift.
  for (int r = 1; r <= n; ++r) {
    TItem& e = CargoItems[r];
    // An Id beyond the catalogue borrows entry 0 to keep the index in range; the pricing call then
    // returns 0 for it.
    const TItem& cat = MRO[e.Id <= MaxCatalogue ? e.Id : 0];
    e.OfferPrice = KS50_KORIGOVANA_CENA(e.Id, cat.CENA, Game.CurrentCountry, e.Category, e.Kind);
  }
  RefreshCargoGrid();
  if (n == 0) dg1.SetCell(2, 1, "EMPTY CARGO");
  SelectCargo(1);
}

void TF_BUY::SetUpOfferGrid() {
  static const char* const heads[6] = {"TYPE", "Name", "Rank", "PRICE", "Weight", "Qty"};
  SetUpGridColumns(DG2, heads, true);
  RefreshOfferGrid();
  SelectOffer(1);
  MarketSelectedRow = 1;
}

void TF_BUY::FillOfferRow(int row, const TItem& it) {
  DG2.SetCell(1, row, KindName(it.Category, it.Kind));
  DG2.SetCell(2, row, it.Name.Str() + (Settings.ReleaseMode == 0 ? " " + std::to_string(it.Id) : std::string()));
  DG2.SetCell(3, row, RankStars(it.Rank));
  DG2.SetCell(4, row, FormatMoney(it.CENA));
  DG2.SetCell(5, row, IsCargoPlaneItem(it) ? "Cargo: " + std::to_string(it.CargoCapacity) + " T" : FormatWeight(it.Weight));
  DG2.SetCell(6, row, std::to_string(it.Quantity));
}

void TF_BUY::FillCargoRow(int row, const TItem& it) {
  dg1.SetCell(1, row, KindName(it.Category, it.Kind));
  dg1.SetCell(2, row, it.Name.Str());
  dg1.SetCell(3, row, RankStars(it.Rank));
  dg1.SetCell(4, row, FormatMoney(it.CENA));
  dg1.SetCell(5, row, FormatMoney(it.OfferPrice));
  dg1.SetCell(6, row, std::to_string(it.Quantity));
}

// The heading and one data row are the minimum, so row 1 exists and can be selected even when the
// list is empty. Cells are blanked before filling, which removes text left by a previous list.
void TF_BUY::RefreshOfferGrid() {
  const int n = std::min<int>(RZT[0].Id, MaxListEntries);
  DG2.SetRowCount(std::max(2, n + 1));
  for (int r = 1; r < DG2.RowCount(); ++r) {
    for (int c = 0; c < 7; ++c) DG2.SetCell(c, r, "");
    if (r <= n) FillOfferRow(r, RZT[r]);
  }
  DG2.Invalidate();
}

// The grid holds texts, not links to the entries, so call this after a change to CargoItems.
void TF_BUY::RefreshCargoGrid() {
  const int n = std::min<int>(CargoItems[0].Id, MaxListEntries);
  dg1.SetRowCount(std::max(2, n + 1));
  for (int r = 1; r < dg1.RowCount(); ++r) {
    for (int c = 0; c < 7; ++c) dg1.SetCell(c, r, "");
    if (r <= n) FillCargoRow(r, CargoItems[r]);
  }
  dg1.Invalidate();
}

// The clamp needs at least two rows, which RefreshCargoGrid provides.
void TF_BUY::SelectCargo(int row) {
  row = std::clamp(row, 1, dg1.RowCount() - 1);
  dg1.SetRow(row);
}

// The flag mutes the grid's own select event and dg2SelectCell is called directly, so it runs
// once, even when the row was selected already.
void TF_BUY::SelectOffer(int row) {
  row = std::clamp(row, 1, DG2.RowCount() - 1);
  quietSelect_ = true;
  DG2.SetRow(row);
  quietSelect_ = false;
  dg2SelectCell(row);
}

void TF_BUY::FillMarketView(byte category) {
  FillMarketViewList(category);
  RefreshOfferGrid();
}

void TF_BUY::EnableCategoryButtons() {
  BtALL0.SetEnabled(true);
  BTmalo1.SetEnabled(MarketHasCategory(1));
  BTarmy2.SetEnabled(MarketHasCategory(2));
  btAIRFORCE3.SetEnabled(MarketHasCategory(3));
  // Both categories count, to match what FillMarketViewList puts under this button.
  btLJUDI.SetEnabled(MarketHasCategory(4) || MarketHasCategory(5));
  btWMD.SetEnabled(MarketHasCategory(6));
  btDOCss.SetEnabled(MarketHasCategory(7));
}

// Sets the buy buttons for the row, then refreshes report and card. The state of btkupi doubles as
// the answer to whether the item can be bought as cargo: ShowReportForSelection, CategoryClick and
// FormPaint ask it before showing a price report.
void TF_BUY::dg2SelectCell(int row) {
  const bool changed = row != MarketSelectedRow;
  MarketSelectedRow = static_cast<word>(row);
  const bool valid = row >= 1 && row <= std::min<int>(RZT[0].Id, MaxListEntries);
  // For a row outside the list, entry 0 only gives the reference something to bind to; no button
  // is enabled from it, since valid is tested too.
  const TItem& it = valid ? RZT[row] : RZT[0];
  const bool transportAir = it.Category == 3 && (it.Kind == 1 || it.Kind == 2);
  if (valid && it.Quantity > 0) {
    // Kinds 1 and 2 of category 3 and all of category 4 can only join the agency, not the cargo.
    // Categories 1, 6 and 7 are the reverse: goods only.
    btkupi.SetEnabled(!transportAir && it.Category != 4);
    btKUPIsebi.SetEnabled(it.Category != 1 && it.Category != 6 && it.Category != 7);
  } else {
    btkupi.SetEnabled(false);
    btKUPIsebi.SetEnabled(false);
  }
  btBuy10.SetEnabled(valid && it.Quantity >= 5 && !transportAir);
  if (btkupi.Enabled()) {
    if (changed) ShowSpyPriceReport(it.Id, it.Category, it.Kind, it.Rank);
  } else {
    LBspyBAZE.Clear();
  }
  // Skipped when the row number is the same, so a caller that swaps the list behind it must draw
  // the card itself.
  if (changed && valid) bu_ISPIS_SELEKTOVANE_ROBE(it.Id);
}

void TF_BUY::ShowReportForSelection() {
  const int row = DG2.Row();
  if (!btkupi.Enabled() || row < 1 || row > RZT[0].Id) return;
  const TItem& it = RZT[row];
  ShowSpyPriceReport(it.Id, it.Category, it.Kind, it.Rank);
}

// Pictures are indexed by category, 0 being all items. Category 5 has none, and the background
// then stays as it is.
void TF_BUY::ShowCategoryBackground() {
  static const char* const pictures[8] = {"alltank.BMP", "GUNS.BMP", "Abrams2.BMP", "avio1.BMP",
                                          "avojnik.BMP", nullptr,    "WMD.BMP",     "techsec.BMP"};
  if (MarketCategory > 7 || !pictures[MarketCategory]) return;
  TBitmap b;
  b.LoadFromFile(DataPath(std::string("\\SLI\\SCR\\") + pictures[MarketCategory]));
  DG2.SetBackground(b);
}

// If row 1 was selected before, SelectOffer(1) sees no change although the list behind it is new,
// so card and report are refreshed here explicitly. An empty list skips the card and clears the
// report.
void TF_BUY::CategoryClick(byte category) {
  PlaySoundEffect(ClickSound);
  MarketCategory = category;
  FillMarketView(category);
  SelectOffer(1);
  if (RZT[0].Id >= 1) bu_ISPIS_SELEKTOVANE_ROBE(RZT[DG2.Row()].Id);
  ShowCategoryBackground();
  DG2.Repaint();
  if (btkupi.Enabled())
    ShowReportForSelection();
  else
    LBspyBAZE.Clear();
}

// Takes the money and lowers the stock, in RZT by row and in RZ by id, so that view and market
// agree. Cash and space are not checked here; the callers do that first. With forUnits the cargo
// change is left out, because the piece joins the agency instead of the goods.
void TF_BUY::PayForMarketItem(int row, bool forUnits, byte count) {
  if (row < 1 || row > RZT[0].Id) return;
  TItem& offer = RZT[row];
  Game.Cash = Clamp32(int64_t(Game.Cash) - int64_t(offer.CENA) * count);
  if (!forUnits) ApplyCargoChange(-1, offer.Id, 0, count, 0);
  DrawAgencyPanel(Canvas(), 600, 415);
  offer.Quantity = static_cast<byte>(offer.Quantity > count ? offer.Quantity - count : 0);
  if (offer.Quantity == 0) {
    btkupi.SetEnabled(false);
    btKUPIsebi.SetEnabled(false);
  }
  if (offer.Quantity < 5) btBuy10.SetEnabled(false);
  DG2.SetCell(6, row, std::to_string(offer.Quantity));
  const int n = std::min<int>(RZ[0].Id, MaxListEntries);
  // An id occurs once in RZ, so the first match is enough.
  for (int i = 1; i <= n; ++i)
    if (RZ[i].Id == offer.Id) {
      RZ[i].Quantity = static_cast<byte>(RZ[i].Quantity > count ? RZ[i].Quantity - count : 0);
      break;
    }
}

// The refusals come before the first change, so a failed purchase leaves money, cargo and market
// as they were. Pieces join an existing entry only if id and price are equal, which keeps its CENA
// the price paid per piece; otherwise they start a new entry at the end.
void TF_BUY::BuyToCargo(byte count) {
  const int row = DG2.Row();
  if (row < 1 || row > RZT[0].Id) return;
  // A copy, because PayForMarketItem lowers the quantity in RZT before the offer is stored as a
  // cargo entry.
  const TItem offer = RZT[row];
  if (offer.Quantity == 0 || offer.Quantity < count) return;
  if (int64_t(count) * offer.CENA > Game.Cash) {
    ShowMessage("Not enough money");
    return;
  }
  if (int64_t(count) * offer.Weight > Game.FREE) {
    ShowMessage("Not enough free cargo space");
    return;
  }
  int n = std::min<int>(CargoItems[0].Id, MaxListEntries);
  int target = 0;
  for (int i = 1; i <= n && target == 0; ++i) {
    const TItem& e = CargoItems[i];
    if (e.Id == offer.Id && e.CENA == offer.CENA && e.Quantity > 0) target = i;
  }
  // An entry holds at most 255 pieces; more start an entry of their own.
  if (target && CargoItems[target].Quantity + count > 255) target = 0;
  // Goods that overfill their entry need a free slot too: 253 pieces and 5 more would make 258, so
  // the five go into a new one.
  if (target == 0 && n >= MaxListEntries) {
    ShowMessage("Your cargo list is full");
    return;
  }
  if (offer.Category == 7) MRO[offer.Id].Holder = 10;
  PayForMarketItem(row, false, count);
  if (target) {
    CargoItems[target].Quantity = AddPieces(CargoItems[target].Quantity, count);
  } else {
    target = ++n;
    CargoItems[target] = offer;
    // The country takes the goods back at its own selling price until SetUpCargoGrid prices the
    // entry again.
    CargoItems[target].OfferPrice = offer.CENA;
    CargoItems[target].Quantity = count;
    CargoItems[0].Id = static_cast<word>(n);
  }
  RefreshCargoGrid();
  SelectCargo(target);
}

// Sells from the selected cargo row at its OfferPrice and puts the pieces on the country's market.
// Money and space are settled first, then RZT and RZ, then the cargo entry, and the grids are
// redrawn from the lists. A count of 250 means the whole entry, even if it holds 255; other counts
// are cut to what is there.
void TF_BUY::SellFromCargo(byte count) {
  const int k = dg1.Row();
  if (k < 1 || k > std::min<int>(CargoItems[0].Id, MaxListEntries)) return;
  TItem& e = CargoItems[k];
  if (e.Quantity == 0) return;
  if (e.OfferPrice == 0) {
    ShowMessage((Countries[Game.CurrentCountry].Name.Str() + " not interested for this item").substr(0, 42));
    return;
  }
  int n = count == 250 ? e.Quantity : std::min<int>(count, e.Quantity);
  if (e.Category == 7 && e.Id <= MaxCatalogue && MRO[e.Id].Holder == 10) MRO[e.Id].Holder = 0;
  Game.Cash = Clamp32(int64_t(Game.Cash) + int64_t(e.OfferPrice) * n);
  Game.FREE = Clamp32(int64_t(Game.FREE) + int64_t(e.Weight) * n);
  DrawAgencyPanel(Canvas(), 600, 415);

  // The view row where the sold goods appear. It stays 0 when they are not on view, and the offer
  // selection is then left alone.
  int select = 0;
  const int shown = std::min<int>(RZT[0].Id, MaxListEntries);
  for (int i = 1; i <= shown && select == 0; ++i)
    if (RZT[i].Id == e.Id) {
      RZT[i].Quantity = AddPieces(RZT[i].Quantity, n);
      select = i;
    }
  const int offered = std::min<int>(RZ[0].Id, MaxListEntries);
  bool found = false;
  for (int i = 1; i <= offered && !found; ++i)
    if (RZ[i].Id == e.Id) {
      RZ[i].Quantity = AddPieces(RZ[i].Quantity, n);
      found = true;
    }
  // The goods go onto the market at the price just paid; a full list takes no more offers.
  if (!found && offered < MaxListEntries && e.Id <= MaxCatalogue) {
    TItem offer = MRO[e.Id];
    offer.Quantity = static_cast<byte>(n);
    offer.CENA = e.OfferPrice;
    RZ[offered + 1] = offer;
    RZ[0].Id = static_cast<word>(offered + 1);
    if ((MarketCategory == 0 || MarketCategory == offer.Category) && shown < MaxListEntries) {
      RZT[shown + 1] = offer;
      RZT[0].Id = static_cast<word>(shown + 1);
      select = shown + 1;
    }
  }
  e.Quantity = static_cast<byte>(e.Quantity - n);
  const bool removed = e.Quantity == 0;
  // Removal moves the next entry into slot k, which e refers to, so e must not be used for the
  // sold goods after this.
  if (removed) RemoveCargoEntry(static_cast<byte>(k));
  RefreshOfferGrid();
  RefreshCargoGrid();
  if (select) SelectOffer(select);
  // After a removal the same row shows the next entry. If the last one went, the row above is
  // taken, or row 1 for an empty cargo.
  SelectCargo(removed ? std::min(k, std::max(1, int(CargoItems[0].Id))) : k);
  DG2.Repaint();
  dg1.Repaint();
}

void TF_BUY::btkupiClick() {
  PlaySoundEffect(ClickSound);
  BuyToCargo(1);
}

void TF_BUY::btBuy10Click() {
  PlaySoundEffect(ClickSound);
  BuyToCargo(5);
}

// F_kupisebi->Tag carries the item id in and a MOPR slot number out. Payment follows only when
// that slot is in range and holds the item. Cash, space and the limit on cargo planes are checked
// before the dialog opens.
void TF_BUY::btKUPIsebiClick() {
  const int row = DG2.Row();
  if (row < 1 || row > RZT[0].Id) return;
  const TItem offer = RZT[row];
  if (offer.Category == 7) return;
  PlaySoundEffect(ClickSound);
  if (IsCargoPlaneItem(offer) && !CanAddCargoPlane()) {
    ShowMessage("You already have maximum number of cargo planes");
    return;
  }
  if (offer.CENA > Game.Cash) {
    ShowMessage("Not enough money");
    return;
  }
  if (!CargoFits(offer.Id, offer.Weight)) {
    ShowMessage("Not enough free cargo space");
    return;
  }
  F_kupisebi->Tag = offer.Id;
  F_kupisebi->ShowModal();
  const int slot = F_kupisebi->Tag;
  if (slot > 0 && slot <= MaxOwnedUnits && MOPR[slot].Item == offer.Id) {
    PayForMarketItem(row, true, 1);
    DrawUnitStrip(Canvas(), 0, 565, 0);
    // Value keeps the local price paid, not the catalogue price.
    MOPR[slot].Value = offer.CENA;
  }
}

// Takes the profit before and after the sale, so F_DOLAR gets the change this sale made and
// appears only for a gain. It opens without blocking, which is why later clicks call
// CloseProfitAnimation. The mission check comes after the money is booked, and a MissionResult of
// 1 closes the market.
void TF_BUY::SellClick(byte count, const std::string& lead) {
  const int64_t before = AgencyProfit();
  PlaySoundEffect(ClickSound);
  SellFromCargo(count);
  TCanvas& c = Canvas();
  SetPainterFont(c, "ARIAL", 8, clYellow);
  c.Brush.Style = bsSolid;
  c.Brush.Color = clGreen;
  const std::string text = lead + AgencyWord + " Profit: " + FormatMoney(AgencyProfit()) + " ";
  // The text is placed by its right edge at 577: a width of 120 starts it at 457.
  c.TextOut(577 - c.TextWidth(text), 587, text);
  const int32_t gain = Clamp32(int64_t(AgencyProfit()) - before);
  F_DOLAR->Tag = gain;
  if (gain > 0) F_DOLAR->Show();
  CheckMissionEnd(0, 0);
  if (Game.MissionResult == 1) Close();
}

void TF_BUY::btprodajClick() { SellClick(1, "  "); }
void TF_BUY::btProdajSveClick() { SellClick(250, " "); }

void TF_BUY::btCLOSEClick() {
  PlaySoundEffect(ClickSound);
  Close();
}

void TF_BUY::sbtHelpClick() {
  F_QHELP->Tag = 3;
  F_QHELP->ShowModal();
}

// The tests for null and visibility let the click handlers call this at any time.
void TF_BUY::CloseProfitAnimation() {
  if (F_DOLAR && F_DOLAR->Visible()) F_DOLAR->Close();
}

void TF_BUY::FormClick() { CloseProfitAnimation(); }

// Ticks do nothing until the market is visible. With the tutorial off, the timer then stops
// itself; otherwise it waits while F_tut is open elsewhere, shows it once and stops. Ticks that
// arrive during ShowModal end at the visibility test.
void TF_BUY::Timer1Timer() {
  if (!Visible()) return;
  if (Game.TutorialMode == 0) {
    Timer1.SetEnabled(false);
    return;
  }
  if (F_tut->Visible()) return;
  F_tut->Tag = 30;
  F_tut->ShowModal();
  Timer1.SetEnabled(false);
}

// The developer controls appear only with ReleaseMode 0, while RunStartupChain sets 1. The map is
// hidden here and shown again by FormClose, so the two belong together.
void TF_BUY::FormActivate() {
  const bool developer = Settings.ReleaseMode == 0;
  for (TControl* c : std::initializer_list<TControl*>{&btPRATNJA, &BTservis, &btSPY, &btTENDER, &BTPROBA, &Button1,
                                                      &ListBox1, &LBspyBAZE})
    c->SetVisible(developer);
  if (f_mapa) f_mapa->Hide();
  ShowReportForSelection();
}

void TF_BUY::FormClose() {
  if (f_mapa) f_mapa->Show();
}

// Strip, panel, card and heading are drawn straight onto the canvas, so each paint has to draw
// them again. The card comes from the selected row, and the price report only if btkupi is
// enabled.
void TF_BUY::FormPaint() {
  TCanvas& c = Canvas();
  DrawUnitStrip(c, 0, 565, 0);
  DrawAgencyPanel(c, 600, 415);
  TBitmap cargo;
  cargo.LoadFromFile(DataPath("\\SLI\\SCR\\CARGOBUY.BMP"));
  dg1.SetBackground(cargo);
  dg1.Repaint();
  ShowCategoryBackground();
  const int row = DG2.Row();
  if (row >= 1 && row <= RZT[0].Id) {
    bu_ISPIS_SELEKTOVANE_ROBE(RZT[row].Id);
    if (btkupi.Enabled()) DrawSpyPriceReport(RZT[row].Id, RZT[row].Category, RZT[row].Kind, RZT[row].Rank);
  } else if (Settings.ReleaseMode == 0) {
    ShowMessage("TF_BUY.FormPaint ima 0 za bu_ISPIS_SELEKTOVANE_ROBE");
  }
  const byte here = Game.CurrentCountry;
  // Outside 1..MaxCountries the name is empty and the badge below is left out, so Countries is not
  // read out of range.
  const std::string name = here >= 1 && here <= MaxCountries ? Countries[here].Name.Str() : std::string();
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 12, clNavy, fsBold);
  c.TextOut(9, 5, (name + " Market").substr(0, 20));
  SetPainterFont(c, "ARIAL", 8, clNavy, fsBold);
  c.TextOut(170, 9, "Country Political Status:");
  c.Pen.Color = clNavy;
  c.Pen.Width = 1;
  c.MoveTo(9, 23);
  c.LineTo(800, 23);
  if (here >= 1 && here <= MaxCountries) DrawStatusBadge(static_cast<sbyte>(Countries[here].Status), c, 305, 10, 0);
}

// Draws the card for one catalogue item. Later fills cover earlier ones, so the order counts:
// grounds and portrait first, then title and price, then the five strength rows.
void TF_BUY::bu_ISPIS_SELEKTOVANE_ROBE(word item) {
  if (item < 1 || item > MaxCatalogue) return;
  const TItem& it = MRO[item];
  TCanvas& c = Canvas();
  Fill(c, 603, 70, 805, 170, clGray);
  Fill(c, 705, 70, 803, 170, clBlue);
  TJPEGImage pic;
  pic.LoadFromFile(PortraitFileOrBlank(item));
  // Wide pictures are halved to fit the 50-pixel frame and then centred: a width of 100 becomes 50
  // and starts at 728, a width of 40 starts at 733.
  if (pic.FullWidth() > 55) pic.SetScale(jsHalf);
  c.Pen.Color = clBlack;
  c.Pen.Width = 1;
  c.Brush.Style = bsSolid;
  c.Brush.Color = clBlack;
  c.Rectangle(728, 93, 778, 143);
  c.Draw(728 + (50 - pic.Width()) / 2, 93 + (50 - pic.Height()) / 2, pic);
  Fill(c, 603, 70, 703, 170, clBlue);
  Fill(c, 603, 97, 702, 155, clNavy);

  const int head = CardHeaderRow(it);
  Fill(c, 604, 71, 687, 82, CardRows[head].Fill);
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 8, CardRows[head].Text);
  c.TextOut(605, 69, KindName(it.Category, it.Kind));
  SetPainterFont(c, "ARIAL", 8, clYellow, fsBold);
  c.TextOut(605, 81, it.Name.Str());
  SetPainterFont(c, "COURIER NEW", 14, clRed, fsBold);
  c.TextOut(713, 155, std::string(std::min<int>(it.Rank, 4), '*'));
  const int sel = MarketSelectedRow;
  // The local price comes from the selected row of RZT, as MRO has only the base price.
  // MarketSelectedRow must therefore be set before the card is drawn, as dg2SelectCell does;
  // without a valid row the price is 0.
  const int32_t price = sel >= 1 && sel <= RZT[0].Id ? RZT[sel].CENA : 0;
  SetPainterFont(c, "ARIAL", 8, clYellow, fsBold);
  c.TextOut(605, 155, ("Price: " + FormatMoney(price)).substr(0, 21));

  // With the Convert title the bars start 8 pixels further right, clear of that label's wider box,
  // which ends at 643 instead of 635.
  const int s = head == 4 ? 8 : 0;
  for (int k = 0; k < 5; ++k) {
    const TCardRow& row = CardRows[k];
    // Rows lie 12 pixels apart, so the last starts at 97 + 48 = 145, the top of the fixed Convert
    // box below.
    const int t = 97 + 12 * k;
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
    // One-digit values move 4 pixels right to line up with the last digit of longer ones.
    c.TextOut(687 + (value < 10 ? 4 : 0), t - 2, std::to_string(value));
    const int b = value > 12 ? 1 : 0;
    const byte count = static_cast<byte>(std::min(value, 255));
    DrawSegmentBar(638 + s, t + 2, static_cast<byte>(3 - b), 8, 1, count, clYellow, c);
    // Drawn after the yellow bar and one pixel right and up, so this colour lies on top. Row 0
    // takes lime instead of its own green fill.
    DrawSegmentBar(639 + s, t + 1, static_cast<byte>(2 - b), 8, 2, count, k == 0 ? clLime : row.Fill, c);
  }
  if (IsCargoPlaneItem(it)) {
    c.Brush.Style = bsClear;
    SetPainterFont(c, "ARIAL", 8, clYellow, fsBold);
    c.TextOut(707, 72, "Speed: " + std::to_string(it.Speed) + "mph");
  }
}
