// The 117 countries, the country groups, area texts, relations, daily price drift and random country picks.
#include <algorithm>

#include "game/Countries.h"
#include "game/MapPoints.h"
#include "game/Random.h"
#include "game/GameState.h"

namespace {

// One row of the built-in country table. The row carries no number of its own: its position
// decides it, so row 0 is country 1. Arrays here start at index 0, while the TCountry records they
// are copied into start at 1.
struct TCountryRow {
  const char* Name;
  byte Continent;
  byte Level;
  byte Patron;
  byte ForceLevels[3];
  // A row lists only the neighbours it has; the remaining places are filled with zeros by the
  // initialiser. Eight is a hard limit, and Brazil uses all of it. Being one-way, Norway lists
  // Great Britain (9), but Great Britain does not list Norway.
  byte Neighbours[8];  // one-way, in stored order; 0 = none
  int32_t WorldX, WorldY;
  byte FlagIndex;
};

// The order of rows must not change: neighbour lists, group members and bank rows refer to
// countries by position. Inserting a row in the middle would shift every later number and leave
// those references pointing at the wrong countries. A new row also needs BuiltInCountries raised
// and a matching entry in ContinentMapPoints.
const TCountryRow CountryRows[BuiltInCountries] = {
    {"Norway", 1, 4, 29, {5, 3, 4}, {2, 4, 9}, 295, 139, 16},  // 1
    {"Sweden", 1, 4, 29, {5, 4, 4}, {1, 3, 4}, 312, 150, 24},  // 2
    {"Finland", 1, 4, 29, {4, 2, 4}, {2, 4, 26}, 340, 120, 9},  // 3
    {"Denmark", 1, 4, 29, {4, 2, 4}, {6, 2, 1}, 297, 165, 48},  // 4
    {"France", 1, 5, 29, {5, 4, 4}, {11, 7, 13, 6}, 280, 203, 10},  // 5
    {"Germany", 1, 5, 29, {5, 4, 5}, {5, 7, 8, 28, 27, 4, 20}, 299, 184, 47},  // 6
    {"Belgium", 1, 4, 29, {4, 2, 3}, {5, 6, 8}, 286, 187, 5},  // 7
    {"Netherlands", 1, 4, 29, {5, 3, 3}, {6, 7, 9}, 288, 181, 15},  // 8
    {"Great Britain", 1, 5, 29, {5, 5, 4}, {10, 5, 6}, 267, 174, 11},  // 9
    {"Ireland", 1, 4, 29, {4, 3, 3}, {9, 5, 11}, 251, 177, 14},  // 10
    {"Spain", 1, 4, 9, {4, 3, 3}, {12, 5}, 266, 226, 8},  // 11
    {"Portugal", 1, 3, 29, {3, 2, 3}, {11, 9, 10}, 254, 225, 58},  // 12
    {"Italy", 1, 5, 29, {5, 3, 3}, {5, 19, 15, 20}, 306, 216, 52},  // 13
    {"Greece", 1, 4, 9, {3, 3, 3}, {15, 16}, 330, 230, 12},  // 14
    {"Yugoslavia", 1, 3, 26, {3, 3, 2}, {13, 16, 17, 18, 19}, 321, 213, 30},  // 15
    {"Bulgaria", 1, 2, 26, {3, 3, 2}, {14, 15, 17}, 337, 216, 59},  // 16
    {"Romania", 1, 2, 26, {3, 3, 2}, {15, 16, 18, 21}, 336, 205, 21},  // 17
    {"Hungary", 1, 2, 26, {3, 3, 3}, {15, 17, 19, 27}, 321, 202, 13},  // 18
    {"Austria", 1, 4, 29, {4, 3, 4}, {13, 15, 18, 6, 27, 20}, 309, 200, 3},  // 19
    {"Switzerland", 1, 4, 9, {5, 4, 5}, {5, 6, 13}, 296, 202, 43},  // 20
    {"Ukraina", 1, 3, 26, {3, 3, 2}, {17, 16, 22, 28}, 349, 194, 28},  // 21
    {"Belarus", 1, 3, 26, {3, 3, 2}, {28, 21, 26, 24, 25}, 343, 176, 60},  // 22
    {"Estonia", 1, 2, 26, {3, 3, 2}, {3, 26, 24}, 337, 152, 32},  // 23
    {"Latvia", 1, 2, 26, {3, 3, 2}, {23, 26, 25, 22}, 337, 162, 57},  // 24
    {"Lithuania", 1, 2, 26, {3, 3, 2}, {24, 22, 28}, 331, 168, 31},  // 25
    {"Russia", 1, 5, 26, {5, 5, 3}, {3, 24, 21, 22, 23}, 485, 136, 22},  // 26
    {"Chech Rep", 1, 3, 26, {4, 2, 3}, {6, 28, 18, 19, 21}, 317, 193, 46},  // 27
    {"Poland", 1, 4, 26, {3, 3, 3}, {6, 27, 21, 22, 25}, 323, 181, 20},  // 28
    {"United States", 2, 5, 29, {5, 5, 5}, {30, 38, 39, 43}, 67, 239, 29},  // 29
    {"Mexico", 2, 3, 29, {3, 3, 3}, {33, 31, 38, 29}, 57, 281, 42},  // 30
    {"Guatemala", 2, 2, 29, {2, 2, 2}, {30, 33, 34, 32}, 83, 298, 61},  // 31
    {"El Salvador", 2, 2, 29, {2, 2, 2}, {31, 34, 35}, 90, 304, 62},  // 32
    {"Belize", 2, 1, 29, {2, 1, 2}, {30, 31, 38}, 89, 294, 63},  // 33
    {"Honduras", 2, 2, 29, {3, 2, 2}, {32, 35, 38, 40}, 97, 300, 64},  // 34
    {"Nicaragua", 2, 2, 26, {3, 2, 3}, {34, 36, 40}, 100, 307, 65},  // 35
    {"Costa Rica", 2, 2, 29, {2, 1, 3}, {35, 37}, 102, 313, 66},  // 36
    {"Panama", 2, 2, 29, {2, 2, 3}, {36, 40, 41}, 116, 316, 18},  // 37
    {"Cuba", 2, 3, 26, {3, 3, 2}, {40, 41, 43, 29, 34}, 112, 280, 45},  // 38
    {"Canada", 2, 5, 29, {5, 4, 5}, {29, 42}, 50, 168, 7},  // 39
    {"Jamaica", 2, 1, 9, {2, 2, 1}, {41, 38, 35}, 119, 292, 67},  // 40
    {"Haiti", 2, 2, 9, {1, 2, 1}, {40, 42, 38}, 134, 291, 68},  // 41
    {"Dominicana", 2, 2, 9, {2, 2, 1}, {41, 43}, 143, 292, 69},  // 42
    {"Bahamas", 2, 1, 29, {3, 2, 2}, {38, 41, 29}, 126, 278, 70},  // 43
    {"Venezuela", 3, 3, 29, {3, 2, 4}, {45, 46, 51}, 151, 321, 34},  // 44
    {"Colombia", 3, 2, 29, {3, 2, 2}, {49, 50, 44, 51}, 131, 329, 71},  // 45
    {"Guyana", 3, 1, 5, {2, 1, 2}, {45, 47, 51}, 170, 329, 72},  // 46
    {"Suriname", 3, 1, 5, {2, 1, 2}, {46, 51}, 182, 331, 73},  // 47
    {"New Zealend", 3, 4, 9, {5, 3, 4}, {54, 49, 50}, 24, 479, 17},  // 48
    {"Ecuador", 3, 3, 29, {3, 2, 2}, {45, 50}, 117, 346, 74},  // 49
    {"Peru", 3, 3, 29, {3, 3, 3}, {49, 45, 51, 52}, 127, 368, 75},  // 50
    {"Brazil", 3, 4, 29, {4, 5, 3}, {44, 50, 55, 52, 53, 46, 45, 56}, 188, 371, 6},  // 51
    {"Bolivia", 3, 2, 29, {3, 3, 2}, {50, 51, 53, 55, 54}, 153, 383, 76},  // 52
    {"Paraguay", 3, 2, 29, {3, 3, 2}, {51, 52, 55}, 171, 403, 77},  // 53
    {"Chile", 3, 3, 29, {3, 4, 3}, {50, 52, 55, 48}, 135, 436, 33},  // 54
    {"Argentina", 3, 4, 29, {3, 4, 4}, {54, 52, 53, 51, 56}, 153, 438, 2},  // 55
    {"Uruguay", 3, 3, 29, {3, 2, 2}, {55, 51}, 174, 429, 56},  // 56
    {"Turkey", 4, 3, 29, {3, 4, 3}, {58, 61, 66, 71}, 360, 228, 26},  // 57
    {"Syria", 4, 3, 26, {3, 3, 3}, {57, 59, 60, 61}, 368, 242, 78},  // 58
    {"Israel", 4, 5, 29, {5, 5, 3}, {58, 60, 62}, 359, 248, 50},  // 59
    {"Jordan", 4, 3, 29, {2, 3, 3}, {58, 59, 61, 62}, 362, 257, 35},  // 60
    {"Iraq", 4, 3, 26, {3, 4, 4}, {57, 58, 62, 63, 66}, 382, 248, 51},  // 61
    {"Saudi Arabia", 4, 4, 29, {3, 4, 5}, {61, 63, 64, 65, 67, 60}, 384, 277, 23},  // 62
    {"Kuwait", 4, 4, 29, {4, 4, 5}, {61, 62}, 392, 260, 55},  // 63
    {"Yemen", 4, 2, 26, {2, 2, 3}, {62, 65}, 393, 299, 79},  // 64
    {"Oman", 4, 2, 29, {2, 2, 3}, {62, 64, 67}, 416, 285, 80},  // 65
    {"Iran", 4, 3, 26, {3, 3, 3}, {61, 71, 70, 73, 74, 57}, 410, 252, 81},  // 66
    {"Emirates", 4, 3, 29, {3, 2, 5}, {62, 65}, 409, 277, 1},  // 67
    {"Uzbekistan", 4, 2, 26, {2, 2, 3}, {72, 70, 69, 73}, 433, 219, 82},  // 68
    {"Tajikistan", 4, 1, 26, {2, 2, 4}, {72, 73, 74, 68}, 462, 233, 83},  // 69
    {"Turkmenistan", 4, 2, 26, {2, 2, 3}, {72, 68, 73, 66}, 422, 229, 84},  // 70
    {"Azerbejdzan", 4, 1, 26, {2, 2, 2}, {57, 66}, 390, 224, 85},  // 71
    {"Kazakhstan", 4, 3, 26, {1, 2, 2}, {70, 68, 69}, 440, 194, 86},  // 72
    {"Afghanistan", 4, 1, 26, {1, 1, 2}, {70, 66, 74, 68}, 439, 248, 87},  // 73
    {"Pakistan", 4, 3, 26, {2, 3, 2}, {66, 73, 69}, 449, 258, 41},  // 74
    {"India", 5, 4, 26, {3, 4, 2}, {83, 77, 76}, 470, 279, 88},  // 75
    {"Sri Lanka", 5, 2, 26, {2, 3, 1}, {75, 77}, 482, 318, 89},  // 76
    {"Bangladesh", 5, 1, 26, {1, 2, 1}, {75, 83, 78}, 498, 270, 90},  // 77
    {"Burma", 5, 2, 26, {2, 2, 2}, {77, 83, 79, 81}, 509, 284, 91},  // 78
    {"Thailand", 5, 4, 29, {3, 4, 3}, {78, 81, 80, 89}, 522, 300, 25},  // 79
    {"Cambodia", 5, 1, 26, {1, 2, 2}, {79, 81}, 531, 305, 92},  // 80
    {"Vietnam", 5, 2, 26, {1, 3, 2}, {79, 80, 83}, 534, 295, 93},  // 81
    {"Philipines", 5, 3, 29, {3, 3, 3}, {81, 89}, 567, 303, 19},  // 82
    {"China", 5, 5, 26, {3, 4, 3}, {75, 84, 85, 77, 81, 78, 87}, 535, 265, 44},  // 83
    {"Mongolia", 5, 2, 26, {1, 2, 1}, {83, 87}, 522, 202, 94},  // 84
    {"Taiwan", 5, 3, 29, {4, 3, 4}, {83, 82}, 566, 276, 27},  // 85
    {"South Korea", 5, 3, 29, {4, 4, 4}, {87, 88}, 578, 238, 54},  // 86
    {"North Korea", 5, 2, 26, {2, 4, 2}, {86, 83, 88}, 575, 226, 95},  // 87
    {"Japan", 5, 5, 29, {5, 3, 5}, {87, 83}, 593, 243, 53},  // 88
    {"Malaysia", 5, 3, 5, {3, 2, 3}, {90, 79}, 524, 326, 96},  // 89
    {"Indonesia", 5, 3, 5, {3, 3, 2}, {89, 91, 82}, 523, 346, 97},  // 90
    {"Australia", 5, 4, 29, {5, 4, 4}, {90, 89, 82}, 577, 412, 4},  // 91
    {"Morocco", 6, 2, 5, {2, 1, 2}, {97, 93}, 257, 250, 98},  // 92
    {"Algeria", 6, 2, 5, {2, 3, 2}, {97, 98, 94, 95, 99, 92}, 279, 262, 99},  // 93
    {"Tunisia", 6, 2, 5, {2, 2, 2}, {93, 95}, 297, 244, 100},  // 94
    {"Libya", 6, 3, 5, {2, 3, 3}, {93, 94, 99, 100, 96}, 313, 262, 101},  // 95
    {"Egypt", 6, 3, 5, {3, 4, 3}, {95, 101}, 347, 266, 49},  // 96
    {"Mauritania", 6, 1, 9, {1, 1, 1}, {92, 93, 98, 104}, 246, 278, 102},  // 97
    {"Mali", 6, 1, 5, {1, 1, 1}, {93, 97, 104, 105, 99}, 268, 287, 103},  // 98
    {"Niger", 6, 2, 5, {1, 2, 2}, {93, 95, 100, 106, 105}, 294, 291, 104},  // 99
    {"Chad", 6, 1, 5, {1, 1, 1}, {99, 107, 101, 108, 95}, 320, 302, 105},  // 100
    {"Sudan", 6, 2, 26, {1, 2, 1}, {100, 96, 102, 109, 108}, 347, 301, 106},  // 101
    {"Ethiopia", 6, 1, 26, {1, 1, 1}, {101, 109, 103}, 370, 312, 107},  // 102
    {"Somalia", 6, 1, 26, {1, 1, 1}, {102, 109}, 391, 319, 108},  // 103
    {"Guinea", 6, 1, 5, {1, 2, 1}, {97, 98, 105}, 244, 307, 40},  // 104
    {"Ghana", 6, 1, 29, {1, 2, 1}, {104, 98, 99, 106}, 267, 312, 109},  // 105
    {"Nigeria ", 6, 3, 29, {2, 3, 2}, {105, 99, 100, 107}, 293, 310, 110},  // 106
    {"Cameron", 6, 2, 5, {1, 2, 2}, {106, 100, 108}, 305, 328, 111},  // 107
    {"Congo", 6, 2, 9, {1, 2, 2}, {107, 100, 109, 110, 113, 112}, 330, 340, 112},  // 108
    {"Kenya", 6, 2, 29, {2, 2, 3}, {102, 103, 110, 108}, 364, 330, 39},  // 109
    {"Tanzania", 6, 2, 29, {2, 2, 2}, {109, 108, 113, 111}, 360, 349, 113},  // 110
    {"Mozambique", 6, 2, 5, {1, 1, 1}, {110, 113, 116, 117}, 362, 376, 38},  // 111
    {"Angola", 6, 1, 26, {1, 1, 1}, {108, 113, 114}, 317, 365, 114},  // 112
    {"Zambia", 6, 2, 29, {2, 2, 2}, {112, 108, 110, 111, 116}, 342, 374, 115},  // 113
    {"Namibia", 6, 1, 9, {1, 1, 1}, {112, 115, 116}, 316, 391, 36},  // 114
    {"Botswana", 6, 1, 26, {1, 1, 1}, {114, 113, 116}, 331, 390, 116},  // 115
    {"South Africa", 6, 5, 9, {4, 4, 4}, {114, 115, 111}, 334, 411, 117},  // 116
    {"Madagascar", 6, 1, 29, {2, 1, 1}, {111, 110}, 389, 384, 118},  // 117
};

struct TGroupRow {
  byte Id;
  // Two rows, 155 and 156, fill all 13 places and so have no closing 0; a reader must stop at the
  // end of the array as well as at a 0.
  byte Members[13];  // 0 ends the list
};

// The ids run upwards from 151 without gaps, because InCountryGroup finds a record by area - 150:
// code 153 must be the third row. A country may belong to several groups; Spain (11) is in both
// 152 and 153.
const TGroupRow GroupRows[13] = {
    {151, {16, 17, 21, 22, 23, 24, 25, 27, 28}},
    {152, {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    {153, {6, 9, 11, 13}},
    {154, {1, 2, 3, 4}},
    {155, {68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 89, 90}},
    {156, {30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 41, 42, 43}},
    {157, {29, 39, 48, 54, 55, 56, 91}},
    {158, {78, 79, 82, 85, 86}},
    {159, {44, 49, 50, 52, 53, 54, 55}},
    {160, {58, 64, 68, 69, 70, 71, 72, 73}},
    {161, {105, 106, 109, 110, 113, 117}},
    {162, {80, 81, 84, 87, 101, 102, 103, 112, 115}},
    {163, {38, 57, 58, 61, 66, 83, 87, 95}},
};

struct TBankRow {
  byte Country;
  const char* Name;
};

// Only countries with a bank name of their own are listed; CentralBankName composes a name for the
// rest.
const TBankRow BankRows[] = {
    {1, "Norges Bank"},
    {2, "Sveriges Riksbank"},
    {4, "Danmarks Nationalbank"},
    {5, "Banque de France"},
    {6, "Deutsche Bundesbank"},
    {7, "Banque Nationale de Belgique"},
    {8, "De Nederlandsche Bank"},
    {9, "Bank of England"},
    {10, "Central Bank of Ireland"},
    {11, "Banco de Espana"},
    {12, "Banco de Portugal"},
    {13, "Banca d Italia"},
    {19, "Oesterreichische Nationalbank"},
    {20, "Schweizerische Nationalbank"},
};

// Index 0 is an empty name so that continent numbers 1 to 6 index the array directly.
const char* const ContinentNames[7] = {"", "Europe", "N.America", " S.America", "Middle East", "Asia", "Africa"};

// Both upper limits matter: CountryCount is campaign data and could exceed the array, which ends
// at MaxCountries. Country 0 is rejected.
bool ValidCountry(const Campaign& c, int country) { return country >= 1 && country <= c.game.CountryCount && country <= MaxCountries; }

std::string Cut(std::string s, std::size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

}  // namespace

// ---- building ----

void InitCountries(Campaign& c) {
  // Fills in the fixed data of each country from the table. Relation, StatusDay, PriceDrift and
  // the station fields are not touched; ResetCountryStatus clears the last three kinds, and the
  // relation functions below set the first.
  c.game.CountryCount = BuiltInCountries;
  for (int country = 1; country <= BuiltInCountries; ++country) {
    TCountry& k = c.countries[country];
    const TCountryRow& r = CountryRows[country - 1];
    k.Status = 0;
    k.StatusAllowed = 1;
    k.Opponent = 0;
    k.Name = r.Name;
    k.Continent = r.Continent;
    // This table is indexed by the country number itself, unlike CountryRows, which needs country
    // - 1.
    const TMapPoint& p = ContinentMapPoints[country];
    k.MapX = p.MapX;
    k.MapY = p.MapY;
    k.LabelX = p.LabelX;
    k.LabelY = p.LabelY;
    k.WorldX = r.WorldX;
    k.WorldY = r.WorldY;
    // Shifts from the row's 0-based places to the record's 1-based ones, keeping the order. The
    // order counts: Watcher takes the first neighbour that qualifies.
    for (int i = 1; i <= 8; ++i) k.Neighbours[i] = r.Neighbours[i - 1];
    for (int i = 1; i <= 3; ++i) k.ForceLevels[i] = r.ForceLevels[i - 1];
    k.Level = r.Level;
    k.Patron = r.Patron;
    k.FlagIndex = r.FlagIndex;
  }
}

// Rebuilds the groups from nothing, so it can be run again without leaving old members behind.
// Records beyond the thirteenth keep the cleared state, which InCountryGroup recognises by Id 0.
void InitCountryGroups(Campaign& c) {
  for (auto& g : c.countryGroups) g = TCountryGroup{};
  for (int g = 1; g <= 13; ++g) {
    c.countryGroups[g].Id = GroupRows[g - 1].Id;
    for (byte m : GroupRows[g - 1].Members) {
      if (m == 0) break;
      c.countryGroups[g].Members.set(m);
    }
  }
}

// Clears what changes during play and restores the country count, leaving names, map places,
// neighbours and Relation alone. It resets only the countries' links to stations, not the records
// in c.stations; the two must be cleared together, since StationIn reads the link and HasStation
// reads the records.
void ResetCountryStatus(Campaign& c) {
  c.game.CountryCount = BuiltInCountries;
  for (int country = 1; country <= BuiltInCountries; ++country) {
    TCountry& k = c.countries[country];
    k.Status = 0;
    k.StatusDay = 0;
    k.Opponent = 0;
    k.StationIndex = 0;
    k.StationType = 0;
    k.PriceDrift = 0;
  }
}

bool InCountryGroup(const Campaign& c, int country, int area) {
  // The country is limited to 0..255 before it is used as a set index. It is not compared with
  // CountryCount, so callers that need an existing country must loop within the count themselves.
  if (area < AreaGroupFirst || area > AreaGroupLast || country < 0 || country > 255) return false;
  const int record = area - 150;
  if (record > c.countryGroups.High) return false;  // codes past the last record name no group
  // An Id of 0 marks an unused record, so its code has no members.
  return c.countryGroups[record].Id != 0 && c.countryGroups[record].Members.test(country);
}

// ---- texts ----

std::string CentralBankName(const Campaign& c, byte country) {
  // A listed country returns its own bank name at once; otherwise the name is built from the
  // country's current name in the campaign, not from the built-in table.
  for (const TBankRow& b : BankRows)
    if (b.Country == country) return b.Name;
  // A number past the array yields an empty name instead of reading beyond the records.
  std::string name = country <= MaxCountries ? c.countries[country].Name.Str() : std::string();
  return Cut("Central Bank of " + name, 50);
}

std::string ContinentName(byte continent) { return continent <= 6 ? ContinentNames[continent] : ""; }

// Codes 12 to 77 are read here as two continent digits: 14 gives "Europe/Middle East". This
// differs from PickRandomCountry, where 14 is a country. Group codes and 250 give an empty text.
std::string AreaName(byte code) {
  if (code == 0) return "Whole World";
  if (code >= 201 && code <= 207) return ContinentName(code - 200);
  if (code >= 12 && code <= 77) {
    // The cuts keep the promised maximum lengths. With the present names they never shorten
    // anything: the longest first part, "Middle East/", has 12 characters.
    std::string first = Cut(ContinentName(code / 10) + "/", 16);
    return Cut(first + ContinentName(code % 10), 30);
  }
  return "";
}

// ---- relations and drift ----

int RelationBand(int relation) {
  // The limits themselves belong to the outer bands: -34 is an enemy and 34 an ally, while -33 to
  // 33 is neutral.
  if (IsEnemyRelation(relation)) return 1;
  if (IsAllyRelation(relation)) return 5;
  return 3;
}

void RandomizeRelations(Campaign& c) {
  for (int country = 1; country <= c.game.CountryCount && country <= MaxCountries; ++country) {
    // The loop usually runs within a single tick, so the country number is mixed into the seed;
    // without it, neighbouring numbers would draw the same relation.
    RandomSeed(SeedTick() + 9u * country);
    // The draw is centred on the bias and then limited. With bias 50, a draw of 180 gives 180 + 50
    // - 100 = 130, stored as 100. The limit must come before the cast, because 130 does not fit a
    // signed byte.
    int v = RandomRange(0, 200) + c.game.RelationBias - 100;
    c.countries[country].Relation = static_cast<sbyte>(std::clamp(v, -100, 100));
  }
}

// Each country selected gets its own draw rather than one shared value. Spec 0 and 250 change
// nothing here, although PickRandomCountry takes both as the whole world.
void SetRelationsForSpec(Campaign& c, byte spec, int value) {
  value = std::clamp(value, -128, 127);  // the preset is a signed byte
  // The window of 45 either way is clipped to the relation scale: value 80 gives 35 to 100.
  // Limiting value first keeps lo below hi; an unlimited 200 would give 155 and 100.
  const int lo = std::max(value - 45, -100);
  const int hi = std::min(value + 45, 100);
  // Writes without checking the number, so each branch below must pass only countries that have a
  // record.
  auto draw = [&](int country) {
    RandomSeed(SeedTick() + 6u * country);
    c.countries[country].Relation = static_cast<sbyte>(RandomRange(lo, hi));
  };
  if (spec < 150) {
    // Only a real country: 0 and the unused numbers past the world have no record to set.
    if (ValidCountry(c, spec)) draw(spec);
  } else if (spec >= AreaGroupFirst && spec <= AreaGroupLast) {
    for (int country = 1; country <= c.game.CountryCount && country <= MaxCountries; ++country)
      if (InCountryGroup(c, country, spec)) draw(country);
  } else if (spec >= 201 && spec <= 210) {
    // Codes 207 to 210 are accepted but match no built-in country, as the continents end at 6.
    for (int country = 1; country <= c.game.CountryCount && country <= MaxCountries; ++country)
      if (c.countries[country].Continent == spec - 200) draw(country);
  }
}

void RandomizeCountryDrift(Campaign& c) {
  for (int country = 1; country <= c.game.CountryCount && country <= MaxCountries; ++country) {
    RandomSeed(SeedTick() + 5u * country + 3u * c.game.Minute);
    // Gives a drift from -3 to 3. It replaces yesterday's value, so drift does not build up from
    // day to day.
    c.countries[country].PriceDrift = static_cast<sbyte>(RandomRange(0, 7) - 3);
  }
}

// ---- random country of an area ----

byte PickRandomCountry(const Campaign& c, byte area, word salt) {
  // Returns 0 when the area offers nobody, and callers such as DrawOtherCountry use that to stop
  // redrawing. The choice is uniform over the candidates, collected in number order or, for
  // neighbours, in stored order.
  const int count = std::min<int>(c.game.CountryCount, MaxCountries);
  if (count == 0) return 0;
  if (area == 0 || area == AreaAnywhere) {
    Randomize();
    // The salt sets the range of a first draw, and its result is added to the tick to seed the
    // second, which picks the country.
    uint32_t x = static_cast<uint32_t>(Random(5 * salt));
    RandomSeed(x + SeedTick());
    return static_cast<byte>(RandomRange(1, count + 1));
  }
  // Large enough for every branch: groups and continents add at most count countries, and a
  // country has at most eight neighbours.
  byte candidates[MaxCountries];
  int n = 0;
  if (area >= AreaGroupFirst && area <= AreaGroupLast) {
    for (int country = 1; country <= count; ++country)
      if (InCountryGroup(c, country, area)) candidates[n++] = static_cast<byte>(country);
  } else if (area >= AreaContinentFirst && area <= AreaContinentLast) {
    for (int country = 1; country <= count; ++country)
      if (c.countries[country].Continent == area - 200) candidates[n++] = static_cast<byte>(country);
  } else if (area >= 1 && area <= count) {
    // A country code offers its neighbours, never the country itself unless it is listed there.
    // Empty places are skipped rather than ending the list. Neighbours are not compared with the
    // country count, so callers check the result with IsCountry.
    for (int i = 1; i <= 8; ++i)
      if (c.countries[area].Neighbours[i] != 0) candidates[n++] = c.countries[area].Neighbours[i];
  } else {
    // Codes that fit no branch, such as 207 to 249, name no area.
    return 0;
  }
  if (n == 0) return 0;
  // The salt lets a caller retry within one tick and still get a new seed; DrawOtherCountry passes
  // its attempt number. For Norway (area 1, three neighbours) and salt 2, the seed is the tick +
  // 12 + 7 + 10.
  RandomSeed(SeedTick() + 4u * n + 7u * area + 5u * salt);
  int k = RandomRange(1, n + 1);
  // k counts from 1 and the array from 0: with Norway's candidates 2, 4, 9, k = 2 returns 4,
  // Denmark. The clamp keeps the index inside the filled part whatever the draw returns.
  return candidates[std::clamp(k, 1, n) - 1];
}
