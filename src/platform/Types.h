// Value types every record uses: short strings, arrays with fixed index ranges, colours.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// A text of at most N single-byte characters; longer texts are cut on assignment, silently.
// Laid out as a length byte and N characters, as it is read and written in files.
template <std::size_t N>
struct ShortString {
  static_assert(N >= 1 && N <= 255);
  uint8_t Len = 0;
  char Chars[N] = {};

  ShortString() = default;
  ShortString(std::string_view s) { Assign(s); }
  ShortString(const char* s) { Assign(s ? std::string_view(s) : std::string_view()); }
  ShortString(const std::string& s) { Assign(s); }
  template <std::size_t M>
  ShortString(const ShortString<M>& o) { Assign(o.View()); }

  ShortString& operator=(std::string_view s) { Assign(s); return *this; }
  ShortString& operator=(const char* s) { Assign(s ? std::string_view(s) : std::string_view()); return *this; }
  ShortString& operator=(const std::string& s) { Assign(s); return *this; }
  template <std::size_t M>
  ShortString& operator=(const ShortString<M>& o) { Assign(o.View()); return *this; }

  void Assign(std::string_view s) {
    Len = static_cast<uint8_t>(std::min(s.size(), N));
    std::memset(Chars, 0, N);
    if (Len) std::memcpy(Chars, s.data(), Len);
  }
  // Reads a stored length byte safely: a length beyond the field never reads past it.
  void SetRaw(uint8_t len, const char* chars) {
    Len = static_cast<uint8_t>(std::min<std::size_t>(len, N));
    std::memset(Chars, 0, N);
    if (Len) std::memcpy(Chars, chars, Len);
  }

  std::string_view View() const { return std::string_view(Chars, std::min<std::size_t>(Len, N)); }
  std::string Str() const { return std::string(View()); }
  operator std::string() const { return Str(); }
  std::size_t size() const { return View().size(); }
  bool empty() const { return Len == 0; }
  static constexpr std::size_t Capacity = N;

  friend bool operator==(const ShortString& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const ShortString& a, const ShortString& b) { return a.View() == b.View(); }
  friend std::string operator+(const ShortString& a, std::string_view b) { return a.Str() + std::string(b); }
  friend std::string operator+(std::string_view a, const ShortString& b) { return std::string(a) + b.Str(); }
  friend std::string operator+(const std::string& a, const ShortString& b) { return a + b.Str(); }
  friend std::string operator+(const char* a, const ShortString& b) { return std::string(a) + b.Str(); }
};

// A fixed array indexed Lo..Hi, as the records define them (most are 1-based).
template <typename T, int Lo, int Hi>
struct Arr {
  static_assert(Hi >= Lo);
  static constexpr int Low = Lo;
  static constexpr int High = Hi;
  static constexpr int Count = Hi - Lo + 1;
  T Items[Count] = {};

  T& operator[](int i) {
    assert(i >= Lo && i <= Hi);
    return Items[i - Lo];
  }
  const T& operator[](int i) const {
    assert(i >= Lo && i <= Hi);
    return Items[i - Lo];
  }
  T* begin() { return Items; }
  T* end() { return Items + Count; }
  const T* begin() const { return Items; }
  const T* end() const { return Items + Count; }
};

// A colour as 0x00RRGGBB.
using TColor = uint32_t;
constexpr TColor RGBColor(int r, int g, int b) {
  return (static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) | static_cast<uint32_t>(b & 255);
}
constexpr int ColorR(TColor c) { return (c >> 16) & 255; }
constexpr int ColorG(TColor c) { return (c >> 8) & 255; }
constexpr int ColorB(TColor c) { return c & 255; }

// The standard named colours the screens use.
constexpr TColor clBlack = RGBColor(0, 0, 0);
constexpr TColor clMaroon = RGBColor(128, 0, 0);
constexpr TColor clGreen = RGBColor(0, 128, 0);
constexpr TColor clOlive = RGBColor(128, 128, 0);
constexpr TColor clNavy = RGBColor(0, 0, 128);
constexpr TColor clPurple = RGBColor(128, 0, 128);
constexpr TColor clTeal = RGBColor(0, 128, 128);
constexpr TColor clGray = RGBColor(128, 128, 128);
constexpr TColor clSilver = RGBColor(192, 192, 192);
constexpr TColor clRed = RGBColor(255, 0, 0);
constexpr TColor clLime = RGBColor(0, 255, 0);
constexpr TColor clYellow = RGBColor(255, 255, 0);
constexpr TColor clBlue = RGBColor(0, 0, 255);
constexpr TColor clFuchsia = RGBColor(255, 0, 255);
constexpr TColor clAqua = RGBColor(0, 255, 255);
constexpr TColor clWhite = RGBColor(255, 255, 255);
constexpr TColor clBtnFace = RGBColor(240, 240, 240);
