// Drawing kit of the data generator: painters and the BMP, JPEG (libjpeg) and GIF (giflib) writers.
#include "Drawing.h"

#include <gif_lib.h>
#include <jpeglib.h>

#include <QFile>
#include <cstdio>
#include <filesystem>
#include <vector>

// The 32-bit FNV-1a hash: the same text gives the same number on every run. Overflow wraps, as
// unsigned arithmetic does, and reading unsigned chars keeps bytes above 127 from being
// sign-extended.
uint32_t HashText(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

QImage NewImage(int w, int h, const QColor& fill) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(fill);
  return img;
}

// Sized in pixels rather than points, so text does not grow or shrink with the screen's resolution
// setting.
QFont UiFont(int pixelSize, bool bold) {
  QFont f("DejaVu Sans");
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

// With crisp set, edges keep the exact pen and brush colours instead of blends. The painter's font
// is replaced as well, so a caller must set its own font after this call.
void SetupPainter(QPainter& p, bool crisp) {
  p.setRenderHint(QPainter::Antialiasing, !crisp);
  p.setRenderHint(QPainter::TextAntialiasing, !crisp);
  p.setRenderHint(QPainter::SmoothPixmapTransform, !crisp);
  QFont f = UiFont(12);
  if (crisp) f.setStyleStrategy(QFont::NoAntialias);
  p.setFont(f);
}

void DrawBackdrop(QPainter& p, const QRect& r, const QColor& top, const QColor& bottom, int grid) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(r, g);
  // Also keeps the loops below from running forever, as a step of 0 would never reach the edge.
  if (grid <= 0) return;
  p.save();
  QColor line = top.lighter(135);
  line.setAlpha(60);
  p.setPen(QPen(line, 1));
  // Lines start one step inside the edge: a 100-pixel width from 0 with grid 20 gets them at 20,
  // 40, 60 and 80.
  for (int x = r.left() + grid; x < r.right(); x += grid) p.drawLine(x, r.top(), x, r.bottom());
  for (int y = r.top() + grid; y < r.bottom(); y += grid) p.drawLine(r.left(), y, r.right(), y);
  p.restore();
}

void DrawBevel(QPainter& p, const QRect& r, const QColor& light, const QColor& dark, int width) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, false);
  // Each pass draws a frame one pixel further in. The dark lines come second, so they own the
  // bottom left and top right corners.
  for (int i = 0; i < width; ++i) {
    QRect q = r.adjusted(i, i, -i, -i);
    p.setPen(light);
    p.drawLine(q.topLeft(), q.topRight());
    p.drawLine(q.topLeft(), q.bottomLeft());
    p.setPen(dark);
    p.drawLine(q.bottomLeft(), q.bottomRight());
    p.drawLine(q.topRight(), q.bottomRight());
  }
  p.restore();
}

void DrawShadowText(QPainter& p, const QRect& r, int flags, const QString& text, const QColor& c) {
  p.save();
  p.setPen(QColor(0, 0, 0));
  // The black copy goes first, one pixel right and down, so the coloured text lies on top of it.
  p.drawText(r.translated(1, 1), flags, text);
  p.setPen(c);
  p.drawText(r, flags, text);
  p.restore();
}

bool MakeParents(const std::string& path, std::string& error) {
  std::error_code ec;
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, and there is no folder to create.
  if (parent.empty()) return true;
  std::filesystem::create_directories(parent, ec);
  if (ec) {
    error = "cannot create folder " + parent.string() + ": " + ec.message();
    return false;
  }
  return true;
}

bool SaveBmp(const QImage& img, const std::string& path, std::string& error) {
  if (!MakeParents(path, error)) return false;
  // Three bytes per pixel without alpha, which gives a 24-bit BMP.
  QImage rgb = img.convertToFormat(QImage::Format_RGB888);
  if (!rgb.save(QString::fromStdString(path), "BMP")) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

namespace {

struct JpegFail {
  // Must stay the first member: output_message casts the library's pointer to it back to the whole
  // JpegFail.
  jpeg_error_mgr pub;
  bool failed = false;
  char message[JMSG_LENGTH_MAX] = {0};
};

}  // namespace

bool SaveJpeg(const QImage& img, const std::string& path, std::string& error, int quality) {
  if (!MakeParents(path, error)) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = "cannot write " + path;
    return false;
  }
  // Packed red, green, blue bytes, matching the three components and JCS_RGB declared below.
  QImage rgb = img.convertToFormat(QImage::Format_RGB888);
  jpeg_compress_struct cinfo;
  JpegFail err;
  cinfo.err = jpeg_std_error(&err.pub);
  // The encoder's default error handler ends the process; every failure here is a write problem
  // that the stdio check below reports, so its messages are only kept.
  err.pub.output_message = [](j_common_ptr c) {
    auto* e = reinterpret_cast<JpegFail*>(c->err);
    (*c->err->format_message)(c, e->message);
  };
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
  cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set before. They also set a quality, so the
  // caller's value has to come after.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // libjpeg takes a non-const row pointer but only reads from it. Writing the line advances
    // next_scanline, which moves the loop on.
    JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  bool bad = std::ferror(f) != 0;
  // Closing writes out what is still buffered, so a full disk may show up only here. The stream's
  // error flag has to be read before, while the file is still open.
  if (std::fclose(f) != 0) bad = true;
  if (bad) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool SaveGif(const QImage& img, const std::string& path, std::string& error) {
  if (!MakeParents(path, error)) return false;
  QImage rgb = img.convertToFormat(QImage::Format_RGB888);
  const int w = rgb.width(), h = rgb.height();
  // The quantizer wants each colour in its own plane. The out buffer receives one palette index
  // per pixel.
  std::vector<GifByteType> r(static_cast<std::size_t>(w) * h), g(r.size()), b(r.size()), out(r.size());
  for (int y = 0; y < h; ++y) {
    // Fetched line by line, because QImage pads each row to a multiple of four bytes.
    const uchar* s = rgb.constScanLine(y);
    for (int x = 0; x < w; ++x) {
      std::size_t i = static_cast<std::size_t>(y) * w + x;
      r[i] = s[3 * x];
      g[i] = s[3 * x + 1];
      b[i] = s[3 * x + 2];
    }
  }
  // Passed in as the most colours allowed; the quantizer writes back how many it used. The palette
  // stays at 256 entries either way.
  int colours = 256;
  std::vector<GifColorType> palette(256);
  if (GifQuantizeBuffer(static_cast<unsigned>(w), static_cast<unsigned>(h), &colours, r.data(), g.data(), b.data(),
                        out.data(), palette.data()) == GIF_ERROR) {
    error = "cannot reduce the colours of " + path;
    return false;
  }
  int code = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &code);
  if (!gif) {
    error = "cannot write " + path + ": " + GifErrorString(code);
    return false;
  }
  ColorMapObject* map = GifMakeMapObject(256, palette.data());
  // The chain stops at the first failure, and ok then keeps the line loop from starting.
  bool ok = map && EGifPutScreenDesc(gif, w, h, 8, 0, map) != GIF_ERROR &&
            EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) != GIF_ERROR;
  for (int y = 0; ok && y < h; ++y)
    ok = EGifPutLine(gif, out.data() + static_cast<std::size_t>(y) * w, w) != GIF_ERROR;
  // giflib keeps its own copy of the map, so this one can be freed before the file is closed.
  if (map) GifFreeMapObject(map);
  // Closed even after an earlier failure, because this also releases the handle.
  if (EGifCloseFile(gif, &code) == GIF_ERROR) ok = false;
  if (!ok) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool SaveBytes(const std::string& bytes, const std::string& path, std::string& error) {
  if (!MakeParents(path, error)) return false;
  FILE* f = std::fopen(path.c_str(), "wb");
  // A file that could not be opened makes ok false without writing. Empty input is fine: 0 of 0
  // bytes are written and an empty file remains.
  bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) error = "cannot write " + path;
  return ok;
}
