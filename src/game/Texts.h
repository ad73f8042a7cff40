// Money, weight, clock and unit-name texts as the screens show them.
#pragma once

#include <cstdint>
#include <string>

#include "game/GameState.h"

// Separators for numbers; taken from the system locale unless set.
char ThousandSeparator();
char DecimalSeparator();
void SetNumberSeparators(char thousands, char decimal);

std::string FormatMoney(int32_t value);  // "1,500,000$", at most 14 characters
std::string FormatWeight(int32_t kg);    // "350 kg", "1.5 T", at most 9 characters
std::string FormatClockTime(const Campaign& c);  // the clock as "09:05"
std::string Spaces(int n);               // n blanks, 0..51
// The unit's name and the name of its kind, each cut to 25 characters.
void UnitNameLines(const Campaign& c, word item, std::string& name, std::string& kindName);
