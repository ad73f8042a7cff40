// Drawing primitives over off-screen images, picture loading (JPEG through libjpeg-turbo) and image lists.
#include "platform/Graphics.h"

#include <jpeglib.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cerrno>
#include <climits>
#include <cstdint>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/QtGlue.h"

namespace {

// Changes ASCII letters alone, whatever the locale; accented bytes stay as they are.
std::string Upper(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

QFont MakeQFontImpl(const TFont& f) {
  QFont q(QString::fromStdString(TFont::FamilyFor(f.Name)));
  // Qt wants a pixel size above zero, so a font of size 0 is drawn at 1.
  q.setPixelSize(std::max(1, f.PixelSize()));
  q.setBold(f.Style & fsBold);
  q.setItalic(f.Style & fsItalic);
  q.setUnderline(f.Style & fsUnderline);
  q.setStrikeOut(f.Style & fsStrikeOut);
  q.setStyleStrategy(QFont::NoAntialias);
  q.setKerning(false);
  // Without antialiasing, glyphs must sit on whole pixels: fractional positions drop the gap
  // between some letters and double others ("Army" read "Am y" at 8 points).
  q.setHintingPreference(QFont::PreferFullHinting);
  return q;
}

QFont MakeQFont(const TFont& f) { return MakeQFontImpl(f); }

// The pixels of one colour a shape sets when drawn at (0, 0), as runs along rows: painting them
// gives exactly what the painter gives, where the painter sets whole pixels only.
struct PixelRuns {
  struct Run {
    int Y, X0, X1;  // relative to the shape's place; X1 is past the run's end
  };
  std::vector<Run> Runs;
  TRect Box{0, 0, 0, 0};  // around every run

  void Add(int y, int x0, int x1) {
    Box = Runs.empty() ? TRect{x0, y, x1, y + 1}
                       : TRect{std::min(Box.Left, x0), std::min(Box.Top, y), std::max(Box.Right, x1), y + 1};
    Runs.push_back(Run{y, x0, x1});
  }
  // Paints the runs at (x, y) in one colour, within the limits, on a 32-bit image.
  void Paint(QImage& img, const TRect& l, int x, int y, uint32_t colour) const;

 private:
  // Each pixel's distance from the shape's place on images of one row length: most runs are a
  // pixel or two long, and a store per pixel from this list beats a loop per run.
  mutable qsizetype offsetsStride_ = 0;
  mutable std::vector<int> offsets_;
};

// Runs of the pixels of a painted scratch image (drawn with its origin at (margin, margin)) that
// have exactly the given colour; false when any pixel is neither transparent nor one of the colours
// (antialiased, blended), i.e. when the runs would not give the painter's pixels.
bool ReadRuns(const QImage& img, int margin, const std::vector<std::pair<uint32_t, PixelRuns*>>& colours) {
  bool exact = true;
  for (int y = 0; y < img.height(); ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(img.constScanLine(y));
    int start = -1;
    uint32_t current = 0;
    for (int x = 0; x <= img.width(); ++x) {
      const uint32_t v = x < img.width() ? row[x] : 0;
      if (start >= 0 && v != current) {
        for (const auto& [c, runs] : colours)
          if (c == current) runs->Add(y - margin, start - margin, x - margin);
        start = -1;
      }
      if (v == 0 || start >= 0) continue;
      bool known = false;
      for (const auto& entry : colours) known = known || entry.first == v;
      if (!known) exact = false;
      start = x;
      current = v;
    }
  }
  return exact;
}

// The pixels a text sets when drawn at (0, 0). Glyphs drawn without antialiasing set whole pixels
// only; a text with any partly covered pixel is not exact and is drawn by the painter.
struct TextMask {
  bool Exact = true;
  int Advance = 0;
  PixelRuns Pixels;
};

// A font and its metrics, built once for each face, size and style the canvases ask for: building
// them is most of the cost of a short text.
struct CachedFont {
  std::string Name;
  int Pixels;
  TFontStyles Style;
  QFont Font;
  QFontMetrics Metrics;
  int Height = Metrics.height();  // asked for at every text
  std::unordered_map<std::string, TextMask> Masks = {};
};

// Keeps texts that change all the time, such as counters, from growing the cache without end. At
// the limit the font's masks are all dropped and built anew as needed.
constexpr std::size_t MaxMasksPerFont = 4096;

const TextMask& MaskFor(CachedFont& cf, const std::string& text) {
  // Texts come in pairs (a shadow, then the text over it): the last one is at hand without a look-up.
  static const CachedFont* lastFont = nullptr;
  static std::string lastText;
  static const TextMask* lastMask = nullptr;
  if (lastMask && lastFont == &cf && lastText == text) return *lastMask;
  auto remember = [&](const TextMask& m) -> const TextMask& {
    lastFont = &cf;
    lastText = text;
    lastMask = &m;
    return m;
  };
  if (auto it = cf.Masks.find(text); it != cf.Masks.end()) return remember(it->second);
  if (cf.Masks.size() >= MaxMasksPerFont) {
    cf.Masks.clear();
    lastMask = nullptr;
  }
  TextMask m;
  const QString s = QString::fromLatin1(text.data(), static_cast<int>(text.size()));
  m.Advance = cf.Metrics.horizontalAdvance(s);
  // Room all round for glyphs that reach out of their box (overhangs, underlines).
  const int margin = cf.Metrics.height() + 2;
  QImage img(std::max(1, m.Advance + 2 * margin), cf.Metrics.height() + 2 * margin, QImage::Format_ARGB32);
  img.fill(0);
  {
    QPainter p(&img);
    p.setFont(cf.Font);
    p.setPen(QColor::fromRgb(0xFFFFFFFFu));
    p.drawText(margin, margin + cf.Metrics.ascent(), s);
  }
  m.Exact = ReadRuns(img, margin, {{0xFFFFFFFFu, &m.Pixels}});
  return remember(cf.Masks.emplace(text, std::move(m)).first->second);
}

CachedFont& FontFor(const TFont& f) {
  // Never freed: the fonts must not outlive the application object in static destruction.
  static auto* cache = new std::vector<CachedFont*>;
  static CachedFont* last = nullptr;
  // Compared in pixels, so a size in points and a height that come to the same share an entry: 8
  // points and a height of 11 both give 11.
  const int pixels = std::max(1, f.PixelSize());
  auto same = [&](const CachedFont* c) { return c->Pixels == pixels && c->Style == f.Style && c->Name == f.Name; };
  // Screens tend to draw many texts in one font, so the last one found is tried before the search.
  if (last && same(last)) return *last;
  for (CachedFont* c : *cache)
    if (same(c)) return *(last = c);
  const QFont q = MakeQFontImpl(f);
  // The list holds pointers, so CachedFont references handed out earlier survive its growth.
  cache->push_back(new CachedFont{f.Name, pixels, f.Style, q, QFontMetrics(q)});
  return *(last = cache->back());
}

QString ToQ(const std::string& s) { return qtglue::TextToQ(s); }

// Accepts corners in any order and returns left <= right and top <= bottom.
TRect Normalized(const TRect& r) {
  return TRect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
               std::max(r.Top, r.Bottom)};
}

TRect Intersect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  // Rectangles that do not meet give zero width or height, never a negative one, so pixel loops
  // over the result simply do not run.
  if (r.Right < r.Left) r.Right = r.Left;
  if (r.Bottom < r.Top) r.Bottom = r.Top;
  return r;
}

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  // Read in one go at the size the file has, then on until its end should it have grown meanwhile.
  struct stat st {};
  const std::size_t size = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
  out.resize(size + 1);
  std::size_t have = 0;
  bool failed = false;
  for (;;) {
    if (have == out.size()) out.resize(out.size() * 2);
    const ssize_t n = ::read(fd, out.data() + have, out.size() - have);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failed = true;
    if (n <= 0) break;
    have += static_cast<std::size_t>(n);
  }
  ::close(fd);
  out.resize(failed ? 0 : have);
  return !failed;
}

// Judged by the opening bytes and not by the file's extension, so a JPEG under another name still
// reaches the right decoder.
bool IsJpeg(const std::vector<unsigned char>& d) { return d.size() >= 3 && d[0] == 0xFF && d[1] == 0xD8 && d[2] == 0xFF; }

QImage ToRgb32(const QImage& img) {
  if (img.format() == QImage::Format_RGB32) return img;
  if (img.hasAlphaChannel()) {
    // Fully transparent pixels of a GIF or PNG keep their colour; alpha is simply dropped.
    QImage a = img.convertToFormat(QImage::Format_ARGB32);
    // ARGB32 stores colours unmultiplied, so the colour under a transparent pixel is still there
    // to be copied.
    QImage r(a.size(), QImage::Format_RGB32);
    for (int y = 0; y < a.height(); ++y) {
      const uint32_t* s = reinterpret_cast<const uint32_t*>(a.constScanLine(y));
      uint32_t* d = reinterpret_cast<uint32_t*>(r.scanLine(y));
      for (int x = 0; x < a.width(); ++x) d[x] = 0xFF000000u | (s[x] & 0xFFFFFFu);
    }
    return r;
  }
  return img.convertToFormat(QImage::Format_RGB32);
}

// pub has to stay the first member: libjpeg knows just that part, and OnJpegError casts its
// address back to the whole struct.
struct JpegErrorManager {
  jpeg_error_mgr pub;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg does not allow this handler to return. The text is formatted first, while cinfo still
// describes the error, and the jump then lands at the setjmp of the reading function.
extern "C" void OnJpegError(j_common_ptr cinfo) {
  JpegErrorManager* e = reinterpret_cast<JpegErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, e->message);
  std::longjmp(e->jump, 1);
}

// Warnings (a truncated file, for one) are not errors: what could be decoded is shown.
extern "C" void OnJpegMessage(j_common_ptr, int) {}

// That is 67,108,864 pixels; at 4 bytes each, the decoding buffer stays within 256 MiB.
constexpr long long MaxPicturePixels = 64LL * 1024 * 1024;

uint32_t LittleEndian(const unsigned char* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

// Reads exactly n bytes at the offset; false on an error or an early end.
bool ReadAt(int fd, unsigned char* to, std::size_t n, off_t offset) {
  while (n > 0) {
    const ssize_t got = ::pread(fd, to, n, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    to += got;
    n -= static_cast<std::size_t>(got);
    offset += got;
  }
  return true;
}

// An uncompressed 24-bit BMP whose rows are all in the file, read a few rows at a time straight
// into a 32-bit picture: the kind the game's pictures are, with no copy of the file in memory and
// no pass through the general reader. False for any other file, which that reader then decodes as
// ever (a palette, compression, a short file, ...).
bool ReadPlainBmp(const std::string& path, QImage& out) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  unsigned char h[54];
  if (!ReadAt(fd, h, sizeof h, 0) || h[0] != 'B' || h[1] != 'M') return false;
  const uint32_t offset = LittleEndian(h + 10, 4), headerSize = LittleEndian(h + 14, 4);
  const int32_t width = static_cast<int32_t>(LittleEndian(h + 18, 4)), height = static_cast<int32_t>(LittleEndian(h + 22, 4));
  if (headerSize < 40 || headerSize > 1024 || offset < 14 + headerSize || LittleEndian(h + 26, 2) != 1 ||
      LittleEndian(h + 28, 2) != 24 || LittleEndian(h + 30, 4) != 0 || width <= 0 || height == 0 ||
      height == INT32_MIN)
    return false;
  const bool topDown = height < 0;
  const int rows = topDown ? -height : height;
  if (static_cast<long long>(width) * rows > MaxPicturePixels) return false;
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  if (static_cast<unsigned long long>(offset) + stride * rows > static_cast<unsigned long long>(st.st_size)) return false;
  QImage img(width, rows, QImage::Format_RGB32);
  if (img.isNull()) return false;
  const std::size_t batch = std::max<std::size_t>(1, (64 * 1024) / stride);
  std::vector<unsigned char> buffer(batch * stride);
  for (int first = 0; first < rows; first += static_cast<int>(batch)) {
    const int n = std::min<int>(static_cast<int>(batch), rows - first);
    if (!ReadAt(fd, buffer.data(), stride * n, static_cast<off_t>(offset + stride * first))) return false;
    for (int i = 0; i < n; ++i) {
      const int fileRow = first + i;
      const unsigned char* s = buffer.data() + stride * i;
      uint32_t* d = reinterpret_cast<uint32_t*>(img.scanLine(topDown ? fileRow : rows - 1 - fileRow));
      for (int x = 0; x < width; ++x, s += 3) d[x] = 0xFF000000u | (uint32_t{s[2]} << 16) | (uint32_t{s[1]} << 8) | s[0];
    }
  }
  out = img;
  return true;
}

}  // namespace

// ---------------------------------------------------------------- fonts

QFont ToQFont(const TFont& f) { return MakeQFont(f); }

// A positive Height is used as it is. Otherwise the size in points is converted at 96 dots per
// inch, with 36 added to round to the nearest: 8 points give (768 + 36) / 72 = 11. A negative size
// counts by its magnitude.
int TFont::PixelSize() const {
  if (Height > 0) return Height;
  int s = Size < 0 ? -Size : Size;
  return (s * 96 + 36) / 72;
}

std::string TFont::FamilyFor(const std::string& name) {
  std::string u = Upper(name);
  if (u.find("COURIER") != std::string::npos || u.find("CURIER") != std::string::npos ||
      u.find("MONO") != std::string::npos)
    return "Liberation Mono";
  // SERIF counts only at the start of the name. "MS Sans Serif" contains it too, but must fall
  // through to the sans face.
  if (u.find("TIMES") != std::string::npos || u.find("SERIF") == 0) return "Liberation Serif";
  return "Liberation Sans";
}

TFont FontPx(const std::string& name, int heightPx, TColor color, TFontStyles style) {
  TFont f;
  f.Name = name;
  // A positive Height takes precedence over Size in PixelSize, so the default size plays no part.
  f.Height = heightPx;
  f.Color = color;
  f.Style = style;
  return f;
}

double FontScaleFor(int pixelsPerInch) {
  if (pixelsPerInch > 96 && pixelsPerInch <= 120) return 96.0 / pixelsPerInch;
  return 1.0;
}

// ---------------------------------------------------------------- canvas

TRect TCanvas::Limits() const {
  TRect r{0, 0, Width(), Height()};
  if (clip_) r = Intersect(r, Normalized(*clip_));
  return r;
}

namespace {

// One pixel drawn in a pen mode.
inline void Mix(uint32_t* p, TColor c, TPenMode mode) {
  uint32_t d = *p & 0xFFFFFFu;
  switch (mode) {
    case pmCopy: d = c & 0xFFFFFFu; break;
    case pmNot: d = ~d; break;
    case pmXor: d ^= c; break;
    case pmNotXor: d = ~(d ^ c); break;
  }
  *p = 0xFF000000u | (d & 0xFFFFFFu);
}

// n pixels of one colour. The C library's wide-character fill stores a whole vector register at a
// time on any processor it runs on (its characters are 32 bits here); for a few pixels a plain loop
// is quicker than the call.
inline void FillPixels(uint32_t* to, int n, uint32_t colour) {
  static_assert(sizeof(wchar_t) == sizeof(uint32_t));
  if (n >= 16)
    std::wmemset(reinterpret_cast<wchar_t*>(to), static_cast<wchar_t>(colour), static_cast<std::size_t>(n));
  else
    for (int i = 0; i < n; ++i) to[i] = colour;
}

// Row y of a 32-bit image whose bits were taken once (each scanLine() call checks for a detach).
inline uint32_t* Row(uchar* bits, qsizetype stride, int y) { return reinterpret_cast<uint32_t*>(bits + y * stride); }

// n pixels of a keyed picture's row onto a row: the key colour's pixels leave what is beneath.
// Four at a time where the processor can: runs of key or of picture are stored (or skipped) whole,
// and the row beneath is read only where the two meet.
inline void KeyedRow(uint32_t* d, const uint32_t* s, int n, uint32_t key) {
  int i = 0;
#ifdef __SSE2__
  const __m128i rgb = _mm_set1_epi32(0xFFFFFF), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u)),
                keys = _mm_set1_epi32(static_cast<int>(key));
  for (; i + 4 <= n; i += 4) {
    const __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)), rgb);
    const __m128i isKey = _mm_cmpeq_epi32(v, keys);
    const int mask = _mm_movemask_ps(_mm_castsi128_ps(isKey));
    if (mask == 0xF) continue;
    const __m128i pixels = _mm_or_si128(v, alpha);
    __m128i* to = reinterpret_cast<__m128i*>(d + i);
    if (mask == 0)
      _mm_storeu_si128(to, pixels);
    else
      _mm_storeu_si128(to, _mm_or_si128(_mm_and_si128(isKey, _mm_loadu_si128(to)), _mm_andnot_si128(isKey, pixels)));
  }
#endif
  for (; i < n; ++i) {
    const uint32_t v = s[i] & 0xFFFFFFu;
    if (v != key) d[i] = 0xFF000000u | v;
  }
}

}  // namespace

void PixelRuns::Paint(QImage& img, const TRect& l, int x, int y, uint32_t colour) const {
  if (Runs.empty()) return;
  const qsizetype stride = img.bytesPerLine();
  if (x + Box.Left >= l.Left && x + Box.Right <= l.Right && y + Box.Top >= l.Top && y + Box.Bottom <= l.Bottom) {
    // All of it within the limits, as most shapes are: no run needs cutting.
    const qsizetype pixelsPerRow = stride / 4;
    if (offsetsStride_ != pixelsPerRow) {
      offsets_.clear();
      for (const Run& r : Runs)
        for (int i = r.X0; i < r.X1; ++i) offsets_.push_back(static_cast<int>(r.Y * pixelsPerRow + i));
      offsetsStride_ = pixelsPerRow;
    }
    uint32_t* at = reinterpret_cast<uint32_t*>(img.bits() + static_cast<qsizetype>(y) * stride) + x;
    for (const int o : offsets_) at[o] = colour;
    return;
  }
  uchar* bits = nullptr;  // taken only when something is drawn: taking them may copy a shared image
  for (const Run& r : Runs) {
    const int py = y + r.Y;
    if (py < l.Top || py >= l.Bottom) continue;
    const int x0 = std::max(l.Left, x + r.X0), x1 = std::min(l.Right, x + r.X1);
    if (x0 >= x1) continue;
    if (!bits) bits = img.bits();
    uint32_t* row = Row(bits, stride, py);
    std::fill(row + x0, row + x1, colour);
  }
}

void TCanvas::PutPixel(int x, int y, TColor c, TPenMode mode) {
  TRect l = Limits();
  if (x < l.Left || x >= l.Right || y < l.Top || y >= l.Bottom) return;
  Mix(reinterpret_cast<uint32_t*>(img_->scanLine(y)) + x, c, mode);
}

void TCanvas::FillBox(int l, int t, int r, int b, TColor c, TPenMode mode) {
  if (!img_) return;
  TRect box = Intersect(Normalized(TRect{l, t, r, b}), Limits());
  if (box.Left >= box.Right || box.Top >= box.Bottom) return;
  uchar* bits = img_->bits();
  const qsizetype stride = img_->bytesPerLine();
  const uint32_t colour = ToQRgb(c);
  for (int y = box.Top; y < box.Bottom; ++y) {
    uint32_t* row = Row(bits, stride, y);
    if (mode == pmCopy)
      FillPixels(row + box.Left, box.Right - box.Left, colour);
    else
      for (int x = box.Left; x < box.Right; ++x) Mix(row + x, c, mode);
  }
}

void TCanvas::PenDot(int x, int y) {
  int w = std::max(1, Pen.Width);
  // An odd width is centred on the point: 3 covers x - 1 to x + 1. An even one has its extra pixel
  // to the right and below: 2 covers x and x + 1.
  int a = (w - 1) / 2;
  FillBox(x - a, y - a, x - a + w, y - a + w, Pen.Color, pmCopy);
}

void TCanvas::MoveTo(int x, int y) { pen_ = TPoint{x, y}; }

void TCanvas::LineTo(int x, int y) {
  if (img_ && Pen.Style != psClear) {
    // Bresenham from the pen position, the end point excluded.
    std::vector<TPoint> pts;
    int x0 = pen_.X, y0 = pen_.Y;
    int dx = std::abs(x - x0), sx = x0 < x ? 1 : -1;
    int dy = -std::abs(y - y0), sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    // dy is held negative, so err weighs both directions at once. From (0, 0) to (3, 1) the points
    // are (0, 0), (1, 0) and (2, 1); the next step reaches the end, which is left undrawn for a
    // following line to start on.
    while (!(x0 == x && y0 == y)) {
      pts.push_back(TPoint{x0, y0});
      int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
    int w = std::max(1, Pen.Width);
    if (Pen.Mode == pmCopy) {
      for (const TPoint& p : pts) {
        if (w == 1)
          PutPixel(p.X, p.Y, Pen.Color, pmCopy);
        else
          PenDot(p.X, p.Y);
      }
    } else {
      // An inverting pen touches every pixel once, so drawing the same line again restores it.
      std::vector<std::pair<int, int>> cells;
      int a = (w - 1) / 2;
      for (const TPoint& p : pts)
        for (int j = 0; j < w; ++j)
          for (int i = 0; i < w; ++i) cells.emplace_back(p.Y + j - a, p.X + i - a);
      std::sort(cells.begin(), cells.end());
      // Wide dots overlap: two 3 x 3 dots one step apart share six cells, and a cell inverted
      // twice would show its old colour again.
      cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
      for (auto& c : cells) PutPixel(c.second, c.first, Pen.Color, Pen.Mode);
    }
    Changed();
  }
  // The pen moves even when nothing was drawn, so a chain of lines stays in place under a clear
  // pen.
  pen_ = TPoint{x, y};
}

void TCanvas::Polyline(const std::vector<TPoint>& pts) {
  if (pts.empty()) return;
  MoveTo(pts[0].X, pts[0].Y);
  // Each segment omits its end, so the joints between segments are drawn once, by the segment that
  // starts there.
  for (std::size_t i = 1; i < pts.size(); ++i) LineTo(pts[i].X, pts[i].Y);
  // The last point is drawn too, as a polyline ends there.
  if (pts.size() > 1 && img_ && Pen.Style != psClear && Pen.Mode == pmCopy) {
    if (Pen.Width <= 1)
      PutPixel(pts.back().X, pts.back().Y, Pen.Color, pmCopy);
    else
      PenDot(pts.back().X, pts.back().Y);
    Changed();
  }
}

void TCanvas::Rectangle(int l, int t, int r, int b) {
  if (!img_) return;
  TRect n = Normalized(TRect{l, t, r, b});
  if (n.Width() == 0 || n.Height() == 0) return;
  if (Brush.Style == bsSolid) FillBox(n.Left, n.Top, n.Right, n.Bottom, Brush.Color);
  // A one-pixel outline in the fill's own colour lies on pixels the fill has just coloured.
  const bool outlineFilled = Brush.Style == bsSolid && Pen.Mode == pmCopy && Pen.Width <= 1 &&
                             (Pen.Color & 0xFFFFFFu) == (Brush.Color & 0xFFFFFFu);
  if (Pen.Style != psClear && !outlineFilled) {
    int w = std::max(1, Pen.Width);
    int a = (w - 1) / 2, in = w / 2;
    int L = n.Left, T = n.Top, R = n.Right - 1, B = n.Bottom - 1;
    if (Pen.Mode == pmCopy) {
      FillBox(L - a, T - a, R + a + 1, T + in + 1, Pen.Color);
      FillBox(L - a, B - in, R + a + 1, B + a + 1, Pen.Color);
      FillBox(L - a, T - a, L + in + 1, B + a + 1, Pen.Color);
      FillBox(R - in, T - a, R + a + 1, B + a + 1, Pen.Color);
    } else {
      std::vector<std::pair<int, int>> cells;
      for (int y = T - a; y <= B + a; ++y)
        for (int x = L - a; x <= R + a; ++x) {
          bool band = (y <= T + in) || (y >= B - in) || (x <= L + in) || (x >= R - in);
          if (band) cells.emplace_back(y, x);
        }
      for (auto& c : cells) PutPixel(c.second, c.first, Pen.Color, Pen.Mode);
    }
  }
  Changed();
}

void TCanvas::FillRect(const TRect& r) {
  if (!img_ || Brush.Style == bsClear) return;
  FillBox(r.Left, r.Top, r.Right, r.Bottom, Brush.Color);
  Changed();
}

void TCanvas::FrameRect(const TRect& r) {
  if (!img_) return;
  TRect n = Normalized(r);
  if (n.Width() == 0 || n.Height() == 0) return;
  // The frame is one pixel wide and lies inside the rectangle. It takes the brush's colour,
  // whatever the brush style or the pen.
  FillBox(n.Left, n.Top, n.Right, n.Top + 1, Brush.Color);
  FillBox(n.Left, n.Bottom - 1, n.Right, n.Bottom, Brush.Color);
  FillBox(n.Left, n.Top, n.Left + 1, n.Bottom, Brush.Color);
  FillBox(n.Right - 1, n.Top, n.Right, n.Bottom, Brush.Color);
  Changed();
}

// Gives a painter the canvas's clip, pen and brush. The composition mode for inverting pens is
// left to the caller.
void TCanvas::SetupPainter(QPainter& p) const {
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  TRect l = Limits();
  p.setClipRect(QRect(l.Left, l.Top, l.Width(), l.Height()));
  if (Pen.Style == psClear) {
    p.setPen(Qt::NoPen);
  } else {
    // Under pmNot the pen is white, because XOR with white inverts every colour bit; the callers
    // therefore use the same XOR mode for pmNot and pmXor.
    QPen pen(QColor::fromRgb(ToQRgb(Pen.Mode == pmNot ? clWhite : Pen.Color)));
    // Qt draws width 0 as a line one pixel wide.
    pen.setWidth(Pen.Width <= 1 ? 0 : Pen.Width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
  }
  if (Brush.Style == bsSolid)
    p.setBrush(QColor::fromRgb(ToQRgb(Brush.Color)));
  else
    p.setBrush(Qt::NoBrush);
}

namespace {

// The outline and the inside of an ellipse of one size, as the painter draws it at (0, 0) with a
// one-pixel pen and a solid brush: drawn without antialiasing on whole pixels, an ellipse sets the
// same pixels wherever it lies, so these runs give exactly the painter's pixels at any place.
struct EllipseMask {
  bool Exact = true;
  PixelRuns Outline, Inside;
};

const EllipseMask& EllipseMaskFor(int w, int h, bool outline, bool inside) {
  static auto* cache = new std::map<std::tuple<int, int, bool, bool>, EllipseMask>;
  const auto key = std::make_tuple(w, h, outline, inside);
  if (auto it = cache->find(key); it != cache->end()) return it->second;
  if (cache->size() >= 256) cache->clear();
  constexpr int margin = 2;
  constexpr uint32_t pen = 0xFFFF0000u, brush = 0xFF0000FFu;
  QImage img(w + 2 * margin, h + 2 * margin, QImage::Format_ARGB32);
  img.fill(0);
  {
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    if (outline) {
      QPen q(QColor::fromRgb(pen));
      q.setWidth(0);
      q.setCapStyle(Qt::SquareCap);
      q.setJoinStyle(Qt::MiterJoin);
      p.setPen(q);
    } else {
      p.setPen(Qt::NoPen);
    }
    if (inside)
      p.setBrush(QColor::fromRgb(brush));
    else
      p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRect(margin, margin, w - 1, h - 1));
  }
  EllipseMask m;
  m.Exact = ReadRuns(img, margin, {{pen, &m.Outline}, {brush, &m.Inside}});
  return cache->emplace(key, std::move(m)).first->second;
}

}  // namespace

void TCanvas::Ellipse(int l, int t, int r, int b) {
  if (!img_) return;
  TRect n = Normalized(TRect{l, t, r, b});
  if (n.Width() < 1 || n.Height() < 1) return;
  const bool outline = Pen.Style != psClear, inside = Brush.Style == bsSolid;
  if ((!outline || (Pen.Mode == pmCopy && Pen.Width <= 1)) && img_->format() == QImage::Format_RGB32 &&
      n.Width() <= 2048 && n.Height() <= 2048) {
    const EllipseMask& m = EllipseMaskFor(n.Width(), n.Height(), outline, inside);
    if (m.Exact) {
      const TRect limits = Limits();
      m.Inside.Paint(*img_, limits, n.Left, n.Top, ToQRgb(Brush.Color));
      m.Outline.Paint(*img_, limits, n.Left, n.Top, ToQRgb(Pen.Color));
      Changed();
      return;
    }
  }
  QPainter p(img_);
  SetupPainter(p);
  if (Pen.Mode == pmNot || Pen.Mode == pmXor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  if (Pen.Mode == pmNotXor) p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.drawEllipse(QRect(n.Left, n.Top, n.Width() - 1, n.Height() - 1));
  p.end();
  Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& pts) {
  if (!img_ || pts.size() < 2) return;
  QPolygon poly;
  for (const TPoint& q : pts) poly << QPoint(q.X, q.Y);
  QPainter p(img_);
  SetupPainter(p);
  if (Pen.Mode == pmNot || Pen.Mode == pmXor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  if (Pen.Mode == pmNotXor) p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
  p.drawPolygon(poly);
  p.end();
  Changed();
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
  if (!img_) return;
  CachedFont& cf = FontFor(Font);
  const TextMask& mask = MaskFor(cf, text);
  const int w = mask.Advance;
  if (Brush.Style == bsSolid) FillBox(x, y, x + w, y + cf.Height, Brush.Color);
  if (mask.Exact && img_->format() == QImage::Format_RGB32) {
    mask.Pixels.Paint(*img_, Limits(), x, y, ToQRgb(Font.Color));
  } else {
    QPainter p(img_);
    SetupPainter(p);
    p.setFont(cf.Font);
    p.setPen(QColor::fromRgb(ToQRgb(Font.Color)));
    p.drawText(x, y + cf.Metrics.ascent(), ToQ(text));
    p.end();
  }
  pen_ = TPoint{x + w, y};
  Changed();
}

// Takes the width from the same mask TextOut uses, so measuring a text first also prepares its
// drawing.
int TCanvas::TextWidth(const std::string& text) const { return MaskFor(FontFor(Font), text).Advance; }

// Cuts characters from the end until the rest fits together with the dots, then drops trailing
// spaces so that no gap stands before them. If not even one character fits with the dots, the
// result is empty.
std::string TCanvas::FitText(const std::string& text, int width) const {
  if (TextWidth(text) <= width) return text;
  std::string cut = text;
  while (!cut.empty() && TextWidth(cut + "...") > width) cut.pop_back();
  while (!cut.empty() && cut.back() == ' ') cut.pop_back();
  return cut.empty() ? std::string() : cut + "...";
}

int TCanvas::TextHeight(const std::string&) const { return FontFor(Font).Height; }

void TCanvas::FloodFill(int x, int y, TColor c, TFillStyle style) {
  if (!img_ || Brush.Style == bsClear) return;
  TRect l = Limits();
  if (x < l.Left || x >= l.Right || y < l.Top || y >= l.Bottom) return;
  c &= 0xFFFFFFu;
  auto at = [&](int px, int py) { return reinterpret_cast<const uint32_t*>(img_->constScanLine(py))[px] & 0xFFFFFFu; };
  // With fsBorder c is the colour that stops the fill; otherwise c is the surface colour being
  // replaced. The colour laid down comes from the brush in both cases.
  auto fillable = [&](int px, int py) { return style == fsBorder ? at(px, py) != c : at(px, py) == c; };
  if (!fillable(x, y)) return;
  const int W = l.Width(), H = l.Height();
  // One byte for each pixel of the clip area, 480,000 for a full 800 x 600 screen. Without these
  // marks a fill colour that is itself fillable would be visited again and again.
  std::vector<uint8_t> seen(static_cast<std::size_t>(W) * H, 0);
  auto idx = [&](int px, int py) { return static_cast<std::size_t>(py - l.Top) * W + (px - l.Left); };
  uint32_t fill = ToQRgb(Brush.Color);
  // Scan-line fill, four-connected: a diagonal gap in a border does not let the colour through.
  std::vector<TPoint> stack{TPoint{x, y}};
  while (!stack.empty()) {
    TPoint s = stack.back();
    stack.pop_back();
    // Another run may have covered this seed since it was pushed.
    if (seen[idx(s.X, s.Y)] || !fillable(s.X, s.Y)) continue;
    int x1 = s.X;
    while (x1 > l.Left && !seen[idx(x1 - 1, s.Y)] && fillable(x1 - 1, s.Y)) --x1;
    int x2 = s.X;
    while (x2 + 1 < l.Right && !seen[idx(x2 + 1, s.Y)] && fillable(x2 + 1, s.Y)) ++x2;
    uint32_t* row = reinterpret_cast<uint32_t*>(img_->scanLine(s.Y));
    for (int i = x1; i <= x2; ++i) seen[idx(i, s.Y)] = 1;
    // Pushes one seed for each unbroken stretch in the rows above and below. If columns 0, 1 and 4
    // of a neighbour row can be filled, the seeds are 0 and 4, and each widens into its own run
    // when popped.
    for (int ny : {s.Y - 1, s.Y + 1}) {
      if (ny < l.Top || ny >= l.Bottom) continue;
      bool inRun = false;
      for (int i = x1; i <= x2; ++i) {
        bool ok = !seen[idx(i, ny)] && fillable(i, ny);
        if (ok && !inRun) stack.push_back(TPoint{i, ny});
        inRun = ok;
      }
    }
    // Colour only after the neighbours were tested: the fill colour may equal the surface colour.
    for (int i = x1; i <= x2; ++i) row[i] = fill;
  }
  Changed();
}

TColor TCanvas::Pixel(int x, int y) const {
  // Reading ignores the clip; a point outside the image gives clNone.
  if (!img_ || x < 0 || y < 0 || x >= img_->width() || y >= img_->height()) return clNone;
  return FromQRgb(reinterpret_cast<const uint32_t*>(img_->constScanLine(y))[x]);
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  if (!img_) return;
  PutPixel(x, y, c, pmCopy);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& src) {
  if (!img_ || !source.img_) return;
  TRect d = Normalized(dest), s = Normalized(src);
  if (d.Width() == 0 || d.Height() == 0 || s.Width() == 0 || s.Height() == 0) return;
  // Corners given in reverse mean a mirrored copy. When source and destination are both reversed,
  // the two cancel out and the picture stays upright.
  bool flipX = (dest.Left > dest.Right) != (src.Left > src.Right);
  bool flipY = (dest.Top > dest.Bottom) != (src.Top > src.Bottom);
  // A copy within one image reads from a snapshot, so overlapping areas come out right.
  QImage snapshot;
  const QImage* from = source.img_;
  if (source.img_ == img_) {
    snapshot = img_->copy();
    from = &snapshot;
  }
  // The clip limits which pixels are written, while positions are still measured from d, so a
  // partly clipped copy does not shift or change scale.
  TRect area = Intersect(d, Limits());
  for (int y = area.Top; y < area.Bottom; ++y) {
    // Picks the nearest source row without blending: 2 rows stretched over 4 are read as 0, 0, 1,
    // 1. The product is taken in 64 bits so large sizes cannot overflow it.
    int v = static_cast<int>(static_cast<long long>(y - d.Top) * s.Height() / d.Height());
    if (flipY) v = s.Height() - 1 - v;
    int sy = s.Top + v;
    // Where the source rectangle reaches beyond its image, the destination keeps what it had.
    if (sy < 0 || sy >= from->height()) continue;
    const uint32_t* srow = reinterpret_cast<const uint32_t*>(from->constScanLine(sy));
    uint32_t* drow = reinterpret_cast<uint32_t*>(img_->scanLine(y));
    for (int x = area.Left; x < area.Right; ++x) {
      int u = static_cast<int>(static_cast<long long>(x - d.Left) * s.Width() / d.Width());
      if (flipX) u = s.Width() - 1 - u;
      int sx = s.Left + u;
      if (sx < 0 || sx >= from->width()) continue;
      drow[x] = 0xFF000000u | srow[sx];
    }
  }
  Changed();
}

void TCanvas::Draw(int x, int y, const TGraphic& g) {
  if (!img_) return;
  const QImage& pic = g.Picture();
  if (pic.isNull()) return;
  QImage src = pic.format() == QImage::Format_RGB32 ? pic : ToRgb32(pic);
  TRect area = Intersect(TRect{x, y, x + src.width(), y + src.height()}, Limits());
  bool transparent = g.Transparent;
  uint32_t key = transparent ? (g.KeyColor() & 0xFFFFFFu) : 0;
  if (!transparent) {
    // An opaque picture is a plain copy, row by row (32-bit RGB pixels carry an opaque alpha already).
    const std::size_t bytes = static_cast<std::size_t>(std::max(0, area.Width())) * 4;
    if (bytes > 0 && area.Top < area.Bottom) {
      uchar* bits = img_->bits();
      const qsizetype stride = img_->bytesPerLine();
      const uchar* from = src.constBits();
      const qsizetype fromStride = src.bytesPerLine();
      for (int py = area.Top; py < area.Bottom; ++py)
        std::memcpy(Row(bits, stride, py) + area.Left,
                    reinterpret_cast<const uint32_t*>(from + (py - y) * fromStride) + (area.Left - x), bytes);
    }
    Changed();
    return;
  }
  if (area.Top < area.Bottom && area.Left < area.Right) {
    uchar* bits = img_->bits();
    const qsizetype stride = img_->bytesPerLine();
    const uchar* from = src.constBits();
    const qsizetype fromStride = src.bytesPerLine();
    const int n = area.Width();
    for (int py = area.Top; py < area.Bottom; ++py) {
      const uint32_t* s = reinterpret_cast<const uint32_t*>(from + (py - y) * fromStride) + (area.Left - x);
      uint32_t* d = Row(bits, stride, py) + area.Left;
      KeyedRow(d, s, n, key);
    }
  }
  Changed();
}

void TCanvas::StretchDraw(const TRect& r, const TGraphic& g) {
  TRect n = Normalized(r);
  if (n.Width() == 0 || n.Height() == 0 || g.Empty()) return;
  TBitmap b;
  // The fast scaling copies pixels without mixing them. Smoothing would blend the key colour into
  // its neighbours and leave a fringe round transparent pictures.
  b.Assign(g.Picture().scaled(n.Width(), n.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
  b.Transparent = g.Transparent;
  // The key is settled from the unscaled picture, so it does not depend on which pixel lands in
  // the corner after scaling.
  b.TransparentColor = g.KeyColor();
  Draw(n.Left, n.Top, b);
}

// ---------------------------------------------------------------- pictures

TColor TGraphic::KeyColor() const {
  // An explicit colour wins; with clNone the bottom-left pixel decides.
  if (TransparentColor != clNone) return TransparentColor;
  const QImage& p = Picture();
  if (p.isNull()) return clNone;
  return FromQRgb(p.pixel(0, p.height() - 1));
}

TBitmap::TBitmap() : canvas_(&img_) {}

TBitmap::TBitmap(int w, int h) : canvas_(&img_) { SetSize(w, h); }

// The canvas is built anew on this bitmap's own image, since a copied one would go on drawing into
// the other bitmap. Font, pen and brush are carried over by hand for that reason.
TBitmap::TBitmap(const TBitmap& o) : TGraphic(o), img_(o.img_.copy()), canvas_(&img_) {
  canvas_.Font = o.canvas_.Font;
  canvas_.Pen = o.canvas_.Pen;
  canvas_.Brush = o.canvas_.Brush;
}

TBitmap& TBitmap::operator=(const TBitmap& o) {
  if (this != &o) {
    TGraphic::operator=(o);
    img_ = o.img_.copy();
    canvas_.SetTarget(&img_);
    canvas_.Font = o.canvas_.Font;
    canvas_.Pen = o.canvas_.Pen;
    canvas_.Brush = o.canvas_.Brush;
  }
  return *this;
}

// The old picture stays at the top left, cut if the new size is smaller, and added area is white.
// An unchanged size returns early and keeps everything.
void TBitmap::SetSize(int w, int h) {
  w = std::max(0, w);
  h = std::max(0, h);
  if (w == img_.width() && h == img_.height() && !img_.isNull()) return;
  QImage n(w, h, QImage::Format_RGB32);
  n.fill(0xFFFFFFFFu);
  if (!img_.isNull()) {
    int cw = std::min(w, img_.width()), ch = std::min(h, img_.height());
    for (int y = 0; y < ch; ++y)
      std::memcpy(n.scanLine(y), img_.constScanLine(y), static_cast<std::size_t>(cw) * 4);
  }
  img_ = n;
  canvas_.SetTarget(&img_);
}

void TBitmap::Assign(const QImage& img) {
  // The deep copy gives the bitmap pixels of its own, whatever the given image shares its data
  // with.
  img_ = ToRgb32(img).copy();
  canvas_.SetTarget(&img_);
}

void TBitmap::Assign(const TGraphic& g) {
  Assign(g.Picture());
  Transparent = g.Transparent;
  // Copied unresolved: clNone goes on meaning the corner pixel of whatever picture this bitmap
  // holds.
  TransparentColor = g.TransparentColor;
}

// The loaded picture is this bitmap's own already: no copy of it is needed.
void TBitmap::LoadFromFile(const std::string& path) {
  img_ = LoadPictureFile(path, 1);
  canvas_.SetTarget(&img_);
}

void TBitmap::LoadScaled(const std::string& path, int denom) {
  img_ = LoadPictureFile(path, denom);
  canvas_.SetTarget(&img_);
}

// Errors of the decoder jump back to the caller's handler instead of ending the process.
static void InitJpegErrors(jpeg_decompress_struct& cinfo, JpegErrorManager& err) {
  // Zeroed before anything else, so jpeg_destroy_decompress finds no memory manager to release if
  // creating the decoder is what fails.
  std::memset(&cinfo, 0, sizeof cinfo);
  err.message[0] = 0;
  cinfo.err = jpeg_std_error(&err.pub);
  err.pub.error_exit = OnJpegError;
  err.pub.emit_message = OnJpegMessage;
}

// Reads the header without decoding any pixels. On failure w and h are left alone and error holds
// the reason.
bool ReadJpegSize(const unsigned char* data, std::size_t size, int& w, int& h, std::string& error) {
  if (!data || size < 4) {
    error = "JPEG error: not a JPEG picture";
    return false;
  }
  jpeg_decompress_struct cinfo;
  JpegErrorManager err;
  InitJpegErrors(cinfo, err);
  // Has to come before the first libjpeg call, because an error there jumps back to this point.
  // The second arrival, with a nonzero value, cleans up and reports.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    error = std::string("JPEG error: ") + err.message;
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  w = static_cast<int>(cinfo.image_width);
  h = static_cast<int>(cinfo.image_height);
  jpeg_destroy_decompress(&cinfo);
  return true;
}

bool DecodeJpeg(const unsigned char* data, std::size_t size, int wantedDenom, QImage& out, std::string& error) {
  // Kept in memory: it lives across the error handler's long jump.
  volatile int denom = wantedDenom;
  if (!data || size < 4) {
    error = "JPEG error: not a JPEG picture";
    return false;
  }
  if (denom != 1 && denom != 2 && denom != 4 && denom != 8) denom = 1;
  jpeg_decompress_struct cinfo;
  JpegErrorManager err;
  unsigned char* volatile buffer = nullptr;
  volatile int w = 0, h = 0;
  InitJpegErrors(cinfo, err);
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    std::free(buffer);
    error = std::string("JPEG error: ") + err.message;
    return false;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  cinfo.scale_num = 1;
  cinfo.scale_denom = static_cast<unsigned int>(denom);
  cinfo.out_color_space = JCS_EXT_BGRA;
  jpeg_calc_output_dimensions(&cinfo);
  if (static_cast<long long>(cinfo.output_width) * cinfo.output_height > MaxPicturePixels ||
      cinfo.output_width == 0 || cinfo.output_height == 0) {
    jpeg_destroy_decompress(&cinfo);
    error = "JPEG error: picture too large";
    return false;
  }
  jpeg_start_decompress(&cinfo);
  w = static_cast<int>(cinfo.output_width);
  h = static_cast<int>(cinfo.output_height);
  buffer = static_cast<unsigned char*>(std::calloc(static_cast<std::size_t>(w) * h, 4));
  if (!buffer) {
    jpeg_destroy_decompress(&cinfo);
    error = "JPEG error: out of memory";
    return false;
  }
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = buffer + static_cast<std::size_t>(cinfo.output_scanline) * w * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);

  // The decoded rows become the picture's own pixels, freed with it: no second picture and copy.
  uint32_t* pixels = reinterpret_cast<uint32_t*>(buffer);
  for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i) pixels[i] |= 0xFF000000u;
  out = QImage(buffer, w, h, static_cast<qsizetype>(w) * 4, QImage::Format_RGB32, [](void* p) { std::free(p); }, buffer);
  return true;
}

QImage LoadPictureFile(const std::string& path, int denom) {
  QImage img;
  if (!ReadPlainBmp(path, img)) {
    std::vector<unsigned char> data;
    if (!ReadWholeFile(path, data)) throw EPictureError("Cannot open picture file \"" + path + "\"", path);
    if (IsJpeg(data)) {
      std::string err;
      if (!DecodeJpeg(data.data(), data.size(), denom, img, err)) throw EPictureError(err + " in \"" + path + "\"", path);
      return img;
    }
    if (!img.loadFromData(data.data(), static_cast<int>(data.size())) || img.isNull())
      throw EPictureError("Unknown or damaged picture format in \"" + path + "\"", path);
    img = ToRgb32(img);
  }
  if (denom > 1) {
    int w = (img.width() + denom - 1) / denom, h = (img.height() + denom - 1) / denom;
    img = img.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  }
  return img;
}

void TJPEGImage::LoadFromFile(const std::string& path) {
  std::vector<unsigned char> data;
  if (!ReadWholeFile(path, data)) throw EPictureError("Cannot open picture file \"" + path + "\"", path);
  int w = 0, h = 0;
  std::string err;
  if (!ReadJpegSize(data.data(), data.size(), w, h, err)) throw EPictureError(err + " in \"" + path + "\"", path);
  data_ = std::move(data);
  path_ = path;
  fullW_ = w;
  fullH_ = h;
  decodedValid_ = false;
  decoded_ = QImage();
}

void TJPEGImage::SetScale(TJPEGScale s) {
  // The compressed data is kept, so a new scale means decoding again and not shrinking an already
  // reduced picture.
  if (s != scale_) decodedValid_ = false;
  scale_ = s;
}

// Known from the header without decoding. It rounds up to agree with the decoder: 801 at scale 2
// gives (801 + 1) / 2 = 401.
int TJPEGImage::Width() const { return (fullW_ + scale_ - 1) / scale_; }
int TJPEGImage::Height() const { return (fullH_ + scale_ - 1) / scale_; }

const QImage& TJPEGImage::Picture() const {
  if (!decodedValid_) {
    decoded_ = QImage();
    if (!data_.empty()) {
      std::string err;
      if (!DecodeJpeg(data_.data(), data_.size(), scale_, decoded_, err))
        throw EPictureError(err + " in \"" + path_ + "\"", path_);
    }
    decodedValid_ = true;
  }
  return decoded_;
}

// ---------------------------------------------------------------- image lists

TImageList::TImageList(int w, int h, bool masked, TColor transparent) { Setup(w, h, masked, transparent); }

void TImageList::Setup(int w, int h, bool masked, TColor transparent) {
  w_ = w;
  h_ = h;
  masked_ = masked;
  transparent_ = transparent;
  // Pictures cut for the earlier cell size are dropped, and indices start at 0 again.
  images_.clear();
}

int TImageList::Add(const TBitmap& bmp) {
  TBitmap cell(w_, h_);
  // Copies the shared top-left part without scaling: a larger bitmap is cut, and a smaller one
  // leaves the rest of the cell white.
  cell.Canvas().CopyRect(Rect(0, 0, std::min(w_, bmp.Width()), std::min(h_, bmp.Height())), bmp.Canvas(),
                         Rect(0, 0, std::min(w_, bmp.Width()), std::min(h_, bmp.Height())));
  cell.Transparent = masked_;
  cell.TransparentColor = transparent_;
  images_.push_back(cell);
  return Count() - 1;
}

void TImageList::AddFromSheet(const TBitmap& sheet, int columns, int count) {
  if (columns < 1) columns = 1;
  const QImage& from = sheet.Picture();
  images_.reserve(images_.size() + static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) {
    int c = i % columns, r = i / columns;
    int x = c * (w_ + 1), y = r * (h_ + 1);
    // Each cell is cut straight into a picture of its own: the part on the sheet row by row, the
    // rest left white.
    images_.emplace_back(w_, h_);
    TBitmap& cell = images_.back();
    const int x0 = std::max(0, x), x1 = std::min(from.width(), x + w_);
    if (x0 < x1 && from.format() == QImage::Format_RGB32) {
      uchar* bits = cell.Picture().bits();
      const qsizetype stride = cell.Picture().bytesPerLine();
      for (int sy = std::max(0, y); sy < std::min(from.height(), y + h_); ++sy)
        std::memcpy(Row(bits, stride, sy - y) + (x0 - x), reinterpret_cast<const uint32_t*>(from.constScanLine(sy)) + x0,
                    static_cast<std::size_t>(x1 - x0) * 4);
    } else if (x0 < x1) {
      cell.Canvas().CopyRect(Rect(0, 0, w_, h_), sheet.Canvas(), Rect(x, y, x + w_, y + h_));
    }
    cell.Transparent = masked_;
    cell.TransparentColor = transparent_;
  }
}

void TImageList::Draw(TCanvas& canvas, int x, int y, int index) const {
  // An index outside the list draws nothing, so a caller may pass -1 for no picture.
  if (index < 0 || index >= Count()) return;
  canvas.Draw(x, y, images_[static_cast<std::size_t>(index)]);
}
