// Drawing: fonts, pens, brushes, the canvas over an off-screen image, bitmaps, JPEG pictures, image lists.
#pragma once

#include <QFont>
#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "platform/Types.h"

// No colour: what Pixel() reads outside the image.
constexpr TColor clNone = 0x1FFFFFFF;

struct TPoint {
  int X = 0, Y = 0;
};
inline TPoint Point(int x, int y) { return TPoint{x, y}; }

// A box (Left, Top, Right, Bottom) covers the pixels Left..Right-1 and Top..Bottom-1.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
};
inline TRect Rect(int l, int t, int r, int b) { return TRect{l, t, r, b}; }
inline TRect Bounds(int l, int t, int w, int h) { return TRect{l, t, l + w, t + h}; }

enum TFontStyle : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = uint8_t;

// A font. Canvases give sizes in points at 96 pixels per inch; component layouts give character
// heights in pixels (Height > 0 then wins over Size).
struct TFont {
  std::string Name = "MS Sans Serif";
  int Size = 8;    // points
  int Height = 0;  // pixels, 0 = from Size
  TColor Color = clBlack;
  TFontStyles Style = 0;

  int PixelSize() const;
  // The face that stands in for the name on this system ("ARIAL" -> Liberation Sans, ...).
  static std::string FamilyFor(const std::string& name);
};
// Builds the font of a layout line: name, character height in pixels, colour, style.
TFont FontPx(const std::string& name, int heightPx, TColor color = clBlack, TFontStyles style = 0);
// The scale of nominal font sizes on a screen of that many pixels per inch: 96 / ppi for more than
// 96 and at most 120, else 1.
double FontScaleFor(int pixelsPerInch);

enum TPenMode { pmCopy, pmNot, pmXor, pmNotXor };
enum TPenStyle { psSolid, psClear };
struct TPen {
  TColor Color = clBlack;
  int Width = 1;
  TPenMode Mode = pmCopy;
  TPenStyle Style = psSolid;
};

enum TBrushStyle { bsSolid, bsClear };
struct TBrush {
  TColor Color = clWhite;
  TBrushStyle Style = bsSolid;
};

enum TFillStyle { fsBorder, fsSurface };
enum TCopyMode { cmSrcCopy };

class TGraphic;

// Draws on an image that someone else owns (a bitmap, a form, an image component).
// Nothing is antialiased: every pixel has exactly the colour drawn.
class TCanvas {
 public:
  TFont Font;
  TPen Pen;
  TBrush Brush;
  TCopyMode CopyMode = cmSrcCopy;

  TCanvas() = default;
  explicit TCanvas(QImage* target) : img_(target) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  void MoveTo(int x, int y);
  void LineTo(int x, int y);  // the end point itself is not drawn
  TPoint PenPos() const { return pen_; }
  void Polyline(const std::vector<TPoint>& pts);
  void Rectangle(int l, int t, int r, int b);  // outline with the pen, inside with the brush
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void FillRect(const TRect& r);               // with the brush only; a clear brush fills nothing
  void FrameRect(const TRect& r);              // one-pixel frame in the brush colour
  void Ellipse(int l, int t, int r, int b);
  void Polygon(const std::vector<TPoint>& pts);
  void TextOut(int x, int y, const std::string& text);
  int TextWidth(const std::string& text) const;
  // The text as it fits in width pixels in the current font: whole, or cut with "..." at the end.
  std::string FitText(const std::string& text, int width) const;
  int TextHeight(const std::string& text) const;
  // fsBorder: every pixel 4-connected to the seed that is not of colour c takes the brush colour.
  // fsSurface: every such pixel that is of colour c.
  void FloodFill(int x, int y, TColor c, TFillStyle style);
  TColor Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor c);
  // Copies source's rectangle into dest; a dest rectangle given right-to-left or bottom-to-top
  // mirrors the picture; sizes that differ stretch it (nearest pixel).
  void CopyRect(const TRect& dest, const TCanvas& source, const TRect& src);
  // Draws a picture at (x, y); a transparent picture leaves its key colour's pixels alone.
  void Draw(int x, int y, const TGraphic& g);
  void StretchDraw(const TRect& r, const TGraphic& g);
  // Draws the opaque picture in a file at (x, y), as Draw of the picture TBitmap::LoadFromFile reads
  // would. Throws EPictureError as that does.
  void DrawPictureFile(int x, int y, const std::string& path);

  int Width() const { return img_ ? img_->width() : 0; }
  int Height() const { return img_ ? img_->height() : 0; }
  QImage* Image() { return img_; }
  const QImage* Image() const { return img_; }

  // Layer plumbing: the image drawn on, a clip box (during a paint), and who wants to know of changes.
  void SetTarget(QImage* img) { img_ = img; }
  void SetClip(std::optional<TRect> clip) { clip_ = clip; }
  std::optional<TRect> Clip() const { return clip_; }
  std::function<void()> OnChange;

 private:
  void Changed() {
    if (OnChange) OnChange();
  }
  TRect Limits() const;  // image bounds within the clip
  void PutPixel(int x, int y, TColor c, TPenMode mode);
  void PenDot(int x, int y);
  void FillBox(int l, int t, int r, int b, TColor c, TPenMode mode = pmCopy);
  void SetupPainter(class QPainter& p) const;

  QImage* img_ = nullptr;
  TPoint pen_;
  std::optional<TRect> clip_;
};

// A picture with a size; a transparent picture draws all but its key colour.
class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual const QImage& Picture() const = 0;
  bool Empty() const { return Width() == 0 || Height() == 0; }

  bool Transparent = false;
  // The key colour; clNone = the colour of the bottom-left pixel.
  TColor TransparentColor = clNone;
  TColor KeyColor() const;
};

// An off-screen bitmap with its own canvas.
class TBitmap : public TGraphic {
 public:
  TBitmap();
  TBitmap(int w, int h);
  TBitmap(const TBitmap& o);
  TBitmap& operator=(const TBitmap& o);

  int Width() const override { return img_.width(); }
  int Height() const override { return img_.height(); }
  const QImage& Picture() const override { return img_; }
  QImage& Picture() { return img_; }
  TCanvas& Canvas() { return canvas_; }
  const TCanvas& Canvas() const { return canvas_; }

  // New size; what lies inside both sizes is kept, the rest is white.
  void SetSize(int w, int h);
  void SetWidth(int w) { SetSize(w, Height()); }
  void SetHeight(int h) { SetSize(Width(), h); }
  // Loads a BMP, GIF, PNG or JPEG file, whatever its extension says. Throws EPictureError.
  void LoadFromFile(const std::string& path);
  // Loads a JPEG (or any picture) decoded at 1/denom of its size (denom 1, 2 or 4). Throws EPictureError.
  void LoadScaled(const std::string& path, int denom);
  void Assign(const QImage& img);
  void Assign(const TGraphic& g);

 private:
  QImage img_;
  TCanvas canvas_;
};

enum TJPEGScale { jsFullSize = 1, jsHalf = 2, jsQuarter = 4 };

// A JPEG picture: the size of the full picture is known after loading, and the picture is decoded
// at the scale chosen (through the decoder's own scaling), so Width and Height follow Scale.
class TJPEGImage : public TGraphic {
 public:
  // Reads the file and its size. Throws EPictureError when it is missing or not a JPEG.
  void LoadFromFile(const std::string& path);
  void SetScale(TJPEGScale s);
  TJPEGScale Scale() const { return scale_; }
  int FullWidth() const { return fullW_; }
  int FullHeight() const { return fullH_; }
  int Width() const override;
  int Height() const override;
  // Decodes on first use at the current scale. Throws EPictureError on corrupt data.
  const QImage& Picture() const override;

 private:
  std::vector<unsigned char> data_;
  std::string path_;
  int fullW_ = 0, fullH_ = 0;
  TJPEGScale scale_ = jsFullSize;
  mutable QImage decoded_;
  mutable bool decodedValid_ = false;
};

// A list of equal pictures cut from a sheet; a masked list draws all but its transparent colour.
class TImageList {
 public:
  TImageList() = default;
  TImageList(int w, int h, bool masked = false, TColor transparent = clNone);
  void Setup(int w, int h, bool masked, TColor transparent);
  int Width() const { return w_; }
  int Height() const { return h_; }
  int Count() const { return static_cast<int>(images_.size()); }
  void Clear() { images_.clear(); }
  // Adds a picture (cut or padded to the list's cell size).
  int Add(const TBitmap& bmp);
  // Cuts count cells from a sheet of the given columns: cell (c, r) has its top-left corner at
  // (c * (w + 1), r * (h + 1)) and index r * columns + c. Parts of cells beyond the sheet are white.
  void AddFromSheet(const TBitmap& sheet, int columns, int count);
  // Draws picture i at (x, y); an index outside the list draws nothing.
  void Draw(TCanvas& canvas, int x, int y, int index) const;
  const TBitmap& Image(int i) const { return images_.at(static_cast<std::size_t>(i)); }

 private:
  int w_ = 16, h_ = 16;
  bool masked_ = false;
  TColor transparent_ = clNone;
  std::vector<TBitmap> images_;
};

// Decodes JPEG data at 1/denom of its size (1, 2, 4 or 8). Returns false with a message on any
// error; a broken picture never ends the process.
bool DecodeJpeg(const unsigned char* data, std::size_t size, int denom, QImage& out, std::string& error);
// Reads the size of JPEG data without decoding it.
bool ReadJpegSize(const unsigned char* data, std::size_t size, int& w, int& h, std::string& error);
// Loads any supported picture file (sniffing its content) at 1/denom. Throws EPictureError.
QImage LoadPictureFile(const std::string& path, int denom = 1);

// The system font that draws a TFont, without antialiasing.
QFont ToQFont(const TFont& f);

inline uint32_t ToQRgb(TColor c) { return 0xFF000000u | (c & 0xFFFFFFu); }
inline TColor FromQRgb(uint32_t q) { return q & 0xFFFFFFu; }
