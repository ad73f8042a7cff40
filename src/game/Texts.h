// Money, weight and clock texts as the screens show them.
#pragma once

#include <cstdint>
#include <string>

// Separators for numbers; taken from the system locale unless set.
char ThousandSeparator();
char DecimalSeparator();
void SetNumberSeparators(char thousands, char decimal);

std::string FormatMoney(int32_t value);  // "1,500,000$", at most 14 characters
std::string FormatWeight(int32_t kg);    // "350 kg", "1.5 T", at most 9 characters
std::string FormatClockTime();           // Game.Hour:Game.Minute as "09:05"
std::string Spaces(int n);               // n blanks, 0..51
