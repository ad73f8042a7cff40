// The developer table of the kinds' standard prices.
#include "screens/PriceReportScreen.h"

#include <algorithm>
#include <string>

#include "game/Texts.h"
#include "screens/SharedPictures.h"
#include "screens/Panels.h"
#include "screens/Screens.h"
#include "world/Market.h"
#include "screens/Played.h"

// Builds a text table of item prices, one row per listed category and kind, refilled at each
// activation. The list box needs its fixed-width font, since spaces alone line the columns up.
PriceReportScreen::PriceReportScreen() {
  SetClientSize(798, 534);
  SetCaption("F_SPY");
  PriceTableList.Setup(this, 16, 104, 753, 441);
  PriceTableList.SetFont(FontPx("Courier New", 11));
}

void PriceReportScreen::FormActivate() {
  static const byte pairs[19][2] = {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {2, 1}, {2, 3},
                                    {2, 4}, {2, 5}, {2, 6}, {2, 1}, {3, 2}, {3, 4}, {3, 5}, {3, 6}, {3, 7}};
  PriceTableList.Clear();
  // Only lengthens: a text of n characters or more comes back whole and would push the later
  // columns right, so the name is cut to 15 before it is padded to 20.
  auto pad = [](std::string s, std::size_t n) {
    if (s.size() < n) s.append(n - s.size(), ' ');
    return s;
  };
  for (const auto& p : pairs) {
    const TItemKind& k = Played().itemCategories[p[0]].Kinds[p[1]];
    std::string line = pad(k.Name.Str().substr(0, 15), 20);
    for (int r = 0; r <= 3; ++r) line += pad(FormatMoney(k.Prices[r]) + std::to_string(r) + "*", 14);
    line += "0$4*";
    PriceTableList.Add(line);
  }
  Navigator().ShowDeveloperService();
}
