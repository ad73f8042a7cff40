// Drawing kit of the data generator: theme colours, a seeded random source, painters and file writers.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cstdint>
#include <string>

namespace theme {
inline const QColor Ink(12, 17, 24);        // darkest background
inline const QColor Night(22, 31, 43);
inline const QColor Slate(38, 52, 68);
inline const QColor Steel(96, 116, 136);
inline const QColor Mist(176, 188, 200);
inline const QColor Paper(222, 227, 232);
inline const QColor Amber(222, 166, 58);
inline const QColor Signal(70, 190, 120);  // intelligence green
inline const QColor Alert(196, 52, 44);
inline const QColor Cyan(80, 180, 210);
}  // namespace theme

// Same seed, same sequence: the generated folder is identical from run to run.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  int Int(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint32_t>(hi - lo + 1)); }
  double Real() { return (Next() >> 8) / 16777216.0; }

 private:
  uint32_t s_;
};

uint32_t HashText(const std::string& s);

QImage NewImage(int w, int h, const QColor& fill);
// A painter with the project's font set up; antialiasing on unless crisp (for keyed pictures).
void SetupPainter(QPainter& p, bool crisp);
QFont UiFont(int pixelSize, bool bold = true);

// Vertical gradient with a faint grid: the common backdrop of the screens.
void DrawBackdrop(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom, int grid);
// A bevelled frame (light top-left, dark bottom-right) around r.
void DrawBevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, int width);
// Text with a one-pixel dark shadow.
void DrawShadowText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& c);

// Writers: false with a reason in error when the file cannot be written.
bool SaveBmp(const QImage& img, const std::string& path, std::string& error);
bool SaveJpeg(const QImage& img, const std::string& path, std::string& error, int quality = 88);
bool SaveGif(const QImage& img, const std::string& path, std::string& error);
bool SaveBytes(const std::string& bytes, const std::string& path, std::string& error);
// Creates the folders above path.
bool MakeParents(const std::string& path, std::string& error);
