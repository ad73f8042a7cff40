// Money, weight, clock and unit-name texts.
#include "game/Texts.h"

#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <string>

#include "game/GameState.h"

// ---- texts ----

namespace {
// Once true, the system locale is no longer read, so separators given to SetNumberSeparators stay
// in force.
bool gSeparatorsSet = false;
char gThousands = ',';
char gDecimal = '.';

// Game texts are single-byte; a separator outside Latin-1 (a narrow blank, say) becomes a blank.
char SingleByteSeparator(const QString& s, char fallback) {
  if (s.size() != 1) return fallback;
  const char16_t c = s.at(0).unicode();
  // These blanks lie outside the printable ASCII range tested next, so they must be caught first
  // or they would turn into the fallback.
  if (c == 0x00A0 || c == 0x202F || c == 0x2009) return ' ';
  if (c < 0x20 || c > 0x7E) return fallback;
  return static_cast<char>(c);
}

void EnsureSeparators() {
  if (gSeparatorsSet) return;
  const QLocale loc = QLocale::system();
  gThousands = SingleByteSeparator(loc.groupSeparator(), ',');
  gDecimal = SingleByteSeparator(loc.decimalPoint(), '.');
  // Fallbacks can make both separators equal: a curved apostrophe for thousands becomes a comma,
  // and if the decimal sign is a comma too, it changes to a point.
  if (gDecimal == gThousands) gDecimal = gThousands == '.' ? ',' : '.';
  gSeparatorsSet = true;
}
}  // namespace

char ThousandSeparator() {
  EnsureSeparators();
  return gThousands;
}

char DecimalSeparator() {
  EnsureSeparators();
  return gDecimal;
}

void SetNumberSeparators(char thousands, char decimal) {
  gThousands = thousands;
  gDecimal = decimal;
  gSeparatorsSet = true;
}

std::string FormatMoney(int32_t value) {
  // Widened first because the lowest 32-bit value has no positive counterpart in 32 bits.
  const int64_t v = value;
  const std::string digits = std::to_string(v < 0 ? -v : v);
  std::string text = v < 0 ? "-" : "";
  const char sep = ThousandSeparator();
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in where the digits left are a multiple of three: 1500000 has seven digits,
    // so before indexes 1 and 4. The test on i keeps one from leading the number.
    if (i > 0 && (digits.size() - i) % 3 == 0) text += sep;
    text += digits[i];
  }
  text += '$';
  return text.substr(0, 14);
}

std::string FormatWeight(int32_t kg) {
  std::string text;
  if (kg < 500) {
    text = std::to_string(kg) + " kg";
  } else {
    // Rounds to tenths of a tonne, halves up: 1450 kg gives 15, shown as 1.5 T, while 1960 kg
    // gives 20, shown as 2 T without a decimal. The 64-bit product keeps large weights from
    // overflowing.
    const int64_t tenths = (static_cast<int64_t>(kg) * 10 + 500) / 1000;
    text = std::to_string(tenths / 10);
    if (tenths % 10 != 0) text += DecimalSeparator() + std::to_string(tenths % 10);
    text += " T";
  }
  return text.substr(0, 9);
}

std::string FormatClockTime(const Campaign& c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", c.game.Hour % 100, c.game.Minute % 100);
  return std::string(buf).substr(0, 5);
}

std::string Spaces(int n) {
  if (n <= 0) return std::string();
  // Zero and negative counts have already returned, since a negative one would become a huge size
  // in this cast.
  return std::string(static_cast<std::size_t>(std::min(n, 51)), ' ');
}

void UnitNameLines(const Campaign& c, word item, std::string& name, std::string& kindName) {
  // An item number past the catalogue reads entry 0, which keeps the index in range.
  const TItem& it = c.catalogue[item <= MaxCatalogue ? item : 0];
  name = it.Name.Str().substr(0, 25);
  // Emptied first, so a category or kind outside 1..10 leaves no text from an earlier call.
  kindName.clear();
  if (it.Category >= 1 && it.Category <= 10 && it.Kind >= 1 && it.Kind <= 10)
    kindName = c.itemCategories[it.Category].Kinds[it.Kind].Name.Str().substr(0, 25);
}
