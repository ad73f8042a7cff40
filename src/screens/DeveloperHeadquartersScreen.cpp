// The developers' headquarters screen: world statistics and the trade tenders.
#include "screens/DeveloperHeadquartersScreen.h"

#include "screens/UnitTile.h"
#include "game/Rounding.h"
#include "game/Random.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "screens/Played.h"

namespace {

// Runs one modal window with two pages, world statistics and trade tenders; Page picks which one
// before the window shows. On activation the statistics page sorts the owned units into eleven
// boxes that a mouse click then looks up, while the tenders page fills its list box from the game
// state. The tender rules are free functions working straight on Played(), so the buttons change
// that state first and rebuild the list afterwards. Box numbers start at 1 and tie the place
// table, StatBoxForKey and StatBoxes together, so their orders must agree.
struct BoxPlace {
  const char* name;
  int x, y;
};
// Entry n - 1 belongs to box n, so moving a row changes which units land under its name. The 195 x
// 170 spacing just clears a box of 6 x 32 = 192 by 4 x 42 = 168 pixels.
constexpr BoxPlace BoxPlaces[StatBoxCount] = {
    {"Tanks", 15, 50},     {"Armor Vehicles", 210, 50}, {"Infantry", 405, 50},      {"Artillery", 600, 50},
    {"Helicopters", 15, 220}, {"Fighters", 210, 220},   {"Attack/Bombers", 405, 220}, {"Cargo", 600, 220},
    {"Urban", 15, 390},    {"Lawyers", 210, 390},       {"Convert", 405, 390},
};

// A number outside 1..MaxCountries gives an empty name instead of an array read out of range.
std::string CountryName(int c) { return c >= 1 && c <= MaxCountries ? Played().countries[c].Name.Str() : std::string(); }

const char* ShortStatus(int s) {
  switch (s) {
    case 1: return "political N";
    case 2: return "sanctions Z";
    case 3: return "cold war Ze";
    case 4: return "civil war Z";
    case 5: return "war R ";
    default: return "";
  }
}

// Entry 0 of the catalogue carries the item count in its Id. A count outside 1..MaxCatalogue falls
// back to the whole array, so callers must still skip entries whose Id is 0.
int CatalogueCount() { return Played().catalogue[0].Id >= 1 && Played().catalogue[0].Id <= MaxCatalogue ? Played().catalogue[0].Id : MaxCatalogue; }

// Items dearer than 1.2 times the standard price of their kind and rank.
std::vector<word> DearItems() {
  std::vector<word> out;
  for (int id = 1; id <= CatalogueCount() && out.size() < 100; ++id) {
    const TItem& it = Played().catalogue[id];
    // Category, kind and rank index the standard price table next, so items outside its ranges are
    // dropped first.
    if (it.Id == 0 || it.Category < 1 || it.Category > 10 || it.Kind < 1 || it.Kind > 10 || it.Rank > 3) continue;
    const int32_t standard = Played().itemCategories[it.Category].Kinds[it.Kind].Prices[it.Rank];
    // With a standard price of 1000 the limit is 1200: an item at 1200 stays out, one at 1201 is
    // dear.
    if (it.Price > RoundHalfEven(1.2 * standard)) out.push_back(static_cast<word>(id));
  }
  return out;
}

// Status 5 is the one ShortStatus shows as war. CountryCount limits the walk to the countries in
// play, MaxCountries to the array.
std::vector<byte> CountriesAtWar() {
  std::vector<byte> out;
  for (int c = 1; c <= Played().game.CountryCount && c <= MaxCountries && out.size() < 100; ++c)
    if (Played().countries[c].Status == 5) out.push_back(static_cast<byte>(c));
  return out;
}

}  // namespace

// ---------------------------------------------------------------- rules of the screen

int StatBoxForKey(int key) {
  // The tens digit is the category and the last digit the kind: category 2, kind 4 gives 24 and
  // box 2. Unlisted keys go to Cargo, so the result is a valid box number for every key.
  switch (key) {
    case 21: case 22: case 23: return 4;   // Artillery
    case 24: case 25: return 2;            // Armor Vehicles
    case 26: return 1;                     // Tanks
    case 34: return 5;                     // Helicopters
    case 35: return 6;                     // Fighters
    case 36: case 37: return 7;            // Attack/Bombers
    case 41: case 42: return 11;           // Convert
    case 43: return 10;                    // Lawyers
    case 51: case 52: case 53: case 54: case 57: return 9;  // Urban
    case 55: case 56: return 3;            // Infantry
    default: return 8;                     // Cargo
  }
}

void DeveloperHeadquartersScreen::InitStatBoxes() {
  for (int b = 1; b <= StatBoxCount; ++b) {
    TStatBox& box = StatBoxes[b];
    // A fresh box drops the old slot numbers; without this each activation would add the same
    // units again.
    box = TStatBox{};
    box.Name = BoxPlaces[b - 1].name;
    box.X = BoxPlaces[b - 1].x;
    box.Y = BoxPlaces[b - 1].y;
  }
}

void DeveloperHeadquartersScreen::SortUnitsIntoBoxes() {
  for (int s = 1; s <= MaxOwnedUnits; ++s) {
    const TAgencyUnit& u = Played().ownedUnits[s];
    if (u.Item == 0) continue;
    // Boxes keep slot numbers, not copies, so a later click reads the unit as it is then.
    StatBoxes[StatBoxForKey(u.Category * 10 + u.Kind)].Slots.push_back(static_cast<word>(s));
  }
}

void NewTender() {
  int slot = 0;
  for (int t = 1; t <= 10 && slot == 0; ++t)
    if (Played().tenders[t].Item == 0) slot = t;
  // With all ten slots taken nothing changes and nothing is reported.
  if (slot == 0) return;
  const std::vector<word> items = DearItems();
  const std::vector<byte> wars = CountriesAtWar();
  // A tender needs something to buy and somebody at war to buy it.
  if (items.empty() || wars.empty()) return;
  // The slot number shifts the seed, so two tenders made within one clock tick still start from
  // different seeds.
  RandomSeed(Clock().TickCount() + 7u * static_cast<uint32_t>(slot));
  // The upper bound of RandomRange is exclusive, which keeps the index inside the list; for the
  // same reason 181 below yields at most 180 percent.
  const word item = items[static_cast<std::size_t>(RandomRange(0, static_cast<int32_t>(items.size())))];
  const byte country = wars[static_cast<std::size_t>(RandomRange(0, static_cast<int32_t>(wars.size())))];
  const word percent = static_cast<word>(RandomRange(120, 181));
  Played().tenders[slot].Item = item;
  Played().tenders[slot].Country = country;
  Played().tenders[slot].Percent = percent;
}

void ClearTenders() {
  for (TTender& t : Played().tenders) t = TTender{};
}

std::vector<std::string> TenderLines() {
  std::vector<std::string> out;
  for (int t = 1; t <= 10; ++t) {
    // Free slots get a line too, with an empty item name, so the ten lines keep matching their
    // slot numbers.
    const TTender& d = Played().tenders[t];
    const std::string name = d.Item >= 1 && d.Item <= MaxCatalogue ? Played().catalogue[d.Item].Name.Str() : std::string();
    const int32_t price = d.Item <= MaxCatalogue ? Played().catalogue[d.Item].Price : 0;
    out.push_back(std::to_string(t) + "   " + name + "   " + CountryName(d.Country) + "   pCENA: " +
                  std::to_string(d.Percent) + "   RO CENA: " + std::to_string(price));
  }
  return out;
}

// ---------------------------------------------------------------- the screen

DeveloperHeadquartersScreen::DeveloperHeadquartersScreen() {
  SetBorderStyle(bsSingle);
  SetCaption("F_HQ");
  SetClientSize(544, 375);
  SetPosition(poScreenCenter);
  Color = clSilver;
  NewTenderButton.Setup(this, 8, 8, 110, 25, "NOVI TENDER");
  NewTenderButton.OnClick = [this] { NewTenderButtonClick(); };
  ClearTendersButton.Setup(this, 126, 8, 110, 25, "OBRISI SVE");
  ClearTendersButton.OnClick = [this] { ClearTendersButtonClick(); };
  TenderList.Setup(this, 8, 40, 528, 327);
  InitStatBoxes();
}

void DeveloperHeadquartersScreen::Open(HeadquartersPage page) {
  // Page has to be set before ShowModal, because activation and painting both choose their work by
  // it.
  Page = page;
  ShowModal();
}

void DeveloperHeadquartersScreen::FormActivate() {
  const bool tenders = Page == HeadquartersPage::TradeTenders;
  NewTenderButton.SetVisible(tenders);
  ClearTendersButton.SetVisible(tenders);
  TenderList.SetVisible(tenders);
  if (Page == HeadquartersPage::Statistics) {
    InitStatBoxes();
    SortUnitsIntoBoxes();
  } else if (tenders) {
    ListTenders();
  }
}

void DeveloperHeadquartersScreen::FormPaint() {
  if (Page == HeadquartersPage::Statistics) {
    DrawWorldStats();
  } else if (Page == HeadquartersPage::TradeTenders) {
    DrawDataPicture(Canvas(), 590, 460, "\\SLI\\SCR\\COMram.jpg");
  }
}

void DeveloperHeadquartersScreen::DrawWorldStats() {
  TCanvas& c = Canvas();
  c.Brush.Style = bsClear;
  SetPainterFont(c, "ARIAL", 7, clBlack);
  for (int k = 1; k <= Played().game.CountryCount && k <= MaxCountries; ++k) {
    const TCountry& n = Played().countries[k];
    // A column holds 39 countries: number 39 sits at y = 10 + 14 x 38 = 542, and number 40 opens
    // the next column at x = 250, y = 10.
    const int x = 250 * ((k - 1) / 39), y = 10 + 14 * ((k - 1) % 39);
    // FlagIndex counts from 1, the image list from 0.
    Pictures().FlagImages.Draw(c, x, y, n.FlagIndex - 1);
    c.TextOut(x + 24, y, n.Name.Str());
    c.TextOut(x + 110, y, ShortStatus(n.Status));
    c.TextOut(x + 175, y, std::to_string(n.ForceLevels[1]) + " " + std::to_string(n.ForceLevels[2]));
    c.TextOut(x + 205, y, std::to_string(n.Relation));
  }
  c.Brush.Style = bsSolid;
}

void DeveloperHeadquartersScreen::FormMouseDown(TMouseButton, TShiftState, int x, int y) {
  for (int b = 1; b <= StatBoxCount; ++b) {
    const TStatBox& box = StatBoxes[b];
    if (x < box.X || y < box.Y || x >= box.X + box.Columns * StatCellWidth || y >= box.Y + box.Rows * StatCellHeight)
      continue;
    // Cells count from 1, row by row. A click at (80, 100) in box 1 is 65 right and 50 down of its
    // corner: row 1, column 2, so cell 1 x 6 + 2 + 1 = 9.
    const int cell = ((y - box.Y) / StatCellHeight) * box.Columns + (x - box.X) / StatCellWidth + 1;
    ShowMessage("KUTIJA, POZICI : " + std::to_string(b) + ", " + std::to_string(cell));
    // A cell past the last sorted unit is empty and gets only the message.
    if (cell <= static_cast<int>(box.Slots.size())) {
      const word slot = box.Slots[static_cast<std::size_t>(cell - 1)];
      // The tile of the unit's kind, as the catalogue has it; the card beside it shows the owned unit.
      DrawUnitTile(Played().ownedUnits[slot].Item, 0, 0, 0, true);
      Canvas().Draw(610, 480, Pictures().UnitPictureBuffer);
      DrawUnitCard(680, 480, 0, slot, Canvas());
    }
    return;
  }
}

void DeveloperHeadquartersScreen::NewTenderButtonClick() {
  NewTender();
  ListTenders();
}

void DeveloperHeadquartersScreen::ClearTendersButtonClick() {
  ClearTenders();
  ListTenders();
}

void DeveloperHeadquartersScreen::ListTenders() {
  // Without clearing, each refresh would append ten more lines.
  TenderList.Clear();
  for (const std::string& line : TenderLines()) TenderList.Add(line);
}
