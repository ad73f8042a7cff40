// The seven map pictures, drawn from Natural Earth outlines warped to hold the game's fixed points.
#include "Maps.h"
#include "DataFiles.h"
#include "game/Countries.h"

#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>
#include <vector>

#include "game/MapPoints.h"
#include "game/GameState.h"
#include "platform/Graphics.h"
#include "screens/RegionArrows.h"

namespace {

struct OutlineShape {
  int16_t Country;  // game country 1..117, 0 = land of no game country
  int16_t Source;   // index of the outline in the source collection
  int32_t FirstRing;
  int32_t RingCount;
};
struct OutlineRing {
  int32_t FirstPoint;
  int32_t PointCount;
};
#include "mapdata/outlines.inc"

constexpr int W = MapWidth, H = MapHeight;
constexpr int Sea = 0;
constexpr int ForeignBase = 1000;  // labels of land that belongs to no game country
constexpr double Pi = 3.14159265358979323846;

struct Pt {
  double x = 0, y = 0;
};

double Merc(double lat) { return std::log(std::tan(Pi / 4 + lat * Pi / 360)) * 180 / Pi; }

// A point the map must honour: the seed of a country (or one of its extra seeds).
struct Target {
  int Country;
  int X, Y;
  double HintLon = NAN, HintLat = NAN;  // a point of the piece the seed belongs to
  bool Extra = false;
};

// How one map is laid out: the base projection, an affine placement, islands moved as insets.
struct ViewDef {
  int View = 0;
  bool Cylindrical = false;  // world: longitude and Mercator latitude; continents: longitude x cos(latitude), latitude
  double Lon0 = 0;
  double A[6] = {};  // x = A0 u + A1 v + A2, y = A3 u + A4 v + A5
  std::vector<Target> Targets;
  int InsetCountry = 0;  // moved as a whole so that its centre lands at InsetAt
  double InsetLon = 0, InsetLat = 0;
  Pt InsetAt;
};

Pt BaseUV(const ViewDef& v, double lon, double lat) {
  if (v.Cylindrical) return {lon, Merc(lat)};
  // No wrapping: land on the far side of the globe lands far off the picture.
  return {(lon - v.Lon0) * std::cos(lat * Pi / 180), lat};
}

Pt Place(const ViewDef& v, Pt uv) {
  return {v.A[0] * uv.x + v.A[1] * uv.y + v.A[2], v.A[3] * uv.x + v.A[4] * uv.y + v.A[5]};
}

// Least-squares affine placement from (lon, lat) -> (x, y) pairs.
void FitAffine(ViewDef& v, const std::vector<std::array<double, 4>>& pairs) {
  double m[3][3] = {}, bx[3] = {}, by[3] = {};
  for (const auto& p : pairs) {
    const Pt uv = BaseUV(v, p[0], p[1]);
    const double r[3] = {uv.x, uv.y, 1};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) m[i][j] += r[i] * r[j];
      bx[i] += r[i] * p[2];
      by[i] += r[i] * p[3];
    }
  }
  auto solve = [&](double b[3], double out[3]) {
    double a[3][4];
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[i][j] = m[i][j];
      a[i][3] = b[i];
    }
    for (int c = 0; c < 3; ++c) {
      int piv = c;
      for (int r = c + 1; r < 3; ++r)
        if (std::fabs(a[r][c]) > std::fabs(a[piv][c])) piv = r;
      for (int k = 0; k < 4; ++k) std::swap(a[c][k], a[piv][k]);
      for (int r = 0; r < 3; ++r) {
        if (r == c) continue;
        const double f = a[r][c] / a[c][c];
        for (int k = c; k < 4; ++k) a[r][k] -= f * a[c][k];
      }
    }
    for (int i = 0; i < 3; ++i) out[i] = a[i][3] / a[i][i];
  };
  double ox[3], oy[3];
  solve(bx, ox);
  solve(by, oy);
  for (int i = 0; i < 3; ++i) {
    v.A[i] = ox[i];
    v.A[3 + i] = oy[i];
  }
}

// A smooth displacement through control points (thin-plate spline, exact at the controls).
class Warp {
 public:
  bool Build(const std::vector<Pt>& from, const std::vector<Pt>& to) {
    const int n = static_cast<int>(from.size());
    c_ = from;
    const int m = n + 3;
    std::vector<double> a(static_cast<size_t>(m) * (m + 2), 0.0);
    auto at = [&](int r, int c) -> double& { return a[static_cast<size_t>(r) * (m + 2) + c]; };
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) at(i, j) = U(from[i], from[j]);
      at(i, n) = 1;
      at(i, n + 1) = from[i].x;
      at(i, n + 2) = from[i].y;
      at(n, i) = 1;
      at(n + 1, i) = from[i].x;
      at(n + 2, i) = from[i].y;
      at(i, m) = to[i].x - from[i].x;
      at(i, m + 1) = to[i].y - from[i].y;
    }
    for (int c = 0; c < m; ++c) {
      int piv = c;
      for (int r = c + 1; r < m; ++r)
        if (std::fabs(at(r, c)) > std::fabs(at(piv, c))) piv = r;
      if (std::fabs(at(piv, c)) < 1e-12) return false;
      if (piv != c)
        for (int k = 0; k < m + 2; ++k) std::swap(at(c, k), at(piv, k));
      for (int r = c + 1; r < m; ++r) {
        const double f = at(r, c) / at(c, c);
        if (f == 0) continue;
        for (int k = c; k < m + 2; ++k) at(r, k) -= f * at(c, k);
      }
    }
    wx_.assign(m, 0);
    wy_.assign(m, 0);
    for (int r = m - 1; r >= 0; --r) {
      double sx = at(r, m), sy = at(r, m + 1);
      for (int k = r + 1; k < m; ++k) {
        sx -= at(r, k) * wx_[k];
        sy -= at(r, k) * wy_[k];
      }
      wx_[r] = sx / at(r, r);
      wy_[r] = sy / at(r, r);
    }
    return true;
  }
  Pt Apply(Pt p) const {
    const int n = static_cast<int>(c_.size());
    double dx = wx_[n] + wx_[n + 1] * p.x + wx_[n + 2] * p.y;
    double dy = wy_[n] + wy_[n + 1] * p.x + wy_[n + 2] * p.y;
    for (int i = 0; i < n; ++i) {
      const double u = U(p, c_[i]);
      dx += wx_[i] * u;
      dy += wy_[i] * u;
    }
    return {p.x + dx, p.y + dy};
  }

 private:
  static double U(Pt a, Pt b) {
    const double r2 = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    return r2 < 1e-12 ? 0.0 : 0.5 * r2 * std::log(r2);
  }
  std::vector<Pt> c_;
  std::vector<double> wx_, wy_;
};

// One map being drawn: projected outlines, the label raster, the seeds.
class MapBuilder {
 public:
  explicit MapBuilder(const ViewDef& v) : v_(v) {
    for (int c = 1; c <= 117; ++c) fillable_[c] = (v.View == 10) || Tables().countries[c].Continent == v.View;
    const int total = static_cast<int>(std::size(kPoints) / 2);
    pts_.resize(total);
    std::vector<int> owner(total, 0);
    for (const auto& s : kShapes)
      for (int r = s.FirstRing; r < s.FirstRing + s.RingCount; ++r)
        for (int i = 0; i < kRings[r].PointCount; ++i) owner[kRings[r].FirstPoint + i] = s.Country;
    // An inset is drawn as if it lay on the central meridian, then moved to its place.
    Pt insetShift;
    if (v.InsetCountry) {
      const Pt c = Place(v, BaseUV(v, v.Cylindrical ? v.InsetLon : v.Lon0, v.InsetLat));
      insetShift = {v.InsetAt.x - c.x, v.InsetAt.y - c.y};
    }
    for (int i = 0; i < total; ++i) {
      const double lon = kPoints[2 * i] / 100.0, lat = kPoints[2 * i + 1] / 100.0;
      if (v.InsetCountry && owner[i] == v.InsetCountry) {
        const Pt p = Place(v, BaseUV(v, v.Cylindrical ? lon : lon - v.InsetLon + v.Lon0, lat));
        pts_[i] = {p.x + insetShift.x, p.y + insetShift.y};
      } else {
        pts_[i] = Place(v, BaseUV(v, lon, lat));
      }
    }
  }

  bool Fillable(int label) const { return label >= 1 && label <= 117 && fillable_[label]; }

  void Rasterize() {
    label_.assign(W * H, Sea);
    std::vector<std::vector<double>> rows(H);  // where the edges cross each row's centre line
    for (const auto& s : kShapes) {
      const int lab = s.Country > 0 ? s.Country : ForeignBase + s.Source;
      int top = H, bottom = -1;
      for (int r = s.FirstRing; r < s.FirstRing + s.RingCount; ++r) {
        const int f = kRings[r].FirstPoint, n = kRings[r].PointCount;
        for (int i = 0, j = n - 1; i < n; j = i++) {
          const Pt a = pts_[f + j], b = pts_[f + i];
          if (a.y == b.y) continue;
          const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
          // rows whose centre y + 0.5 lies in [lo, hi)
          const int r0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5)));
          const int r1 = std::min(H - 1, static_cast<int>(std::ceil(hi - 0.5)) - 1);
          for (int y = r0; y <= r1; ++y) rows[y].push_back(a.x + (y + 0.5 - a.y) / (b.y - a.y) * (b.x - a.x));
          if (r0 <= r1) {
            top = std::min(top, r0);
            bottom = std::max(bottom, r1);
          }
        }
      }
      for (int y = top; y <= bottom; ++y) {
        std::vector<double>& xs = rows[y];
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
          const int xa = std::max(0, static_cast<int>(std::ceil(xs[k] - 0.5)));
          const int xb = std::min(W - 1, static_cast<int>(std::ceil(xs[k + 1] - 0.5)) - 1);
          for (int x = xa; x <= xb; ++x) label_[y * W + x] = lab;
        }
        xs.clear();
      }
    }
  }

  // Distance (in 8-steps) of every pixel to the nearest pixel of another label or the picture's edge,
  // counted up to DepthCap.
  static constexpr int DepthCap = 12;
  std::vector<int> Depth() const {
    std::vector<int> dv(W * H, DepthCap);
    int* d = dv.data();
    const int* L = label_.data();
    // A pixel is an edge when a neighbour (also diagonal) differs: compare each pair once.
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const int p = y * W + x, l = L[p];
        if (x == 0 || y == 0 || x == W - 1 || y == H - 1) d[p] = 0;
        if (x + 1 < W && L[p + 1] != l) d[p] = d[p + 1] = 0;
        if (y + 1 < H) {
          if (L[p + W] != l) d[p] = d[p + W] = 0;
          if (x + 1 < W && L[p + W + 1] != l) d[p] = d[p + W + 1] = 0;
          if (x > 0 && L[p + W - 1] != l) d[p] = d[p + W - 1] = 0;
        }
      }
    // Two sweeps give the 8-step distance; the picture's edge pixels are 0, so no bounds are crossed.
    for (int y = 1; y < H - 1; ++y)
      for (int x = 1; x < W - 1; ++x) {
        const int p = y * W + x;
        int m = d[p];
        const int a1 = d[p - 1] + 1, a2 = d[p - W - 1] + 1, a3 = d[p - W] + 1, a4 = d[p - W + 1] + 1;
        m = a1 < m ? a1 : m;
        m = a2 < m ? a2 : m;
        m = a3 < m ? a3 : m;
        m = a4 < m ? a4 : m;
        d[p] = m;
      }
    for (int y = H - 2; y >= 1; --y)
      for (int x = W - 2; x >= 1; --x) {
        const int p = y * W + x;
        int m = d[p];
        const int a1 = d[p + 1] + 1, a2 = d[p + W + 1] + 1, a3 = d[p + W] + 1, a4 = d[p + W - 1] + 1;
        m = a1 < m ? a1 : m;
        m = a2 < m ? a2 : m;
        m = a3 < m ? a3 : m;
        m = a4 < m ? a4 : m;
        d[p] = m;
      }
    return dv;
  }

  // 4-connected pieces of equal label, with the pixels of each piece.
  struct PieceIndex {
    std::vector<int> Id;        // per pixel
    std::vector<int> Start;     // per piece: first entry in Pixels; Start[n] = total
    std::vector<int> Pixels;    // pixel indices grouped by piece
    std::vector<int> Label;     // per piece
    int Size(int piece) const { return Start[piece + 1] - Start[piece]; }
    int Count() const { return static_cast<int>(Label.size()); }
  };

  PieceIndex Pieces() const {
    PieceIndex r;
    r.Id.assign(W * H, -1);
    r.Pixels.resize(W * H);
    int* id = r.Id.data();
    int* px = r.Pixels.data();
    const int* L = label_.data();
    int tail = 0;
    for (int s = 0; s < W * H; ++s) {
      if (id[s] >= 0) continue;
      const int n = r.Count(), l = L[s];
      r.Label.push_back(l);
      r.Start.push_back(tail);
      int head = tail;
      id[s] = n;
      px[tail++] = s;
      while (head < tail) {
        const int p = px[head++], x = p % W;
        if (x + 1 < W && id[p + 1] < 0 && L[p + 1] == l) { id[p + 1] = n; px[tail++] = p + 1; }
        if (x > 0 && id[p - 1] < 0 && L[p - 1] == l) { id[p - 1] = n; px[tail++] = p - 1; }
        if (p + W < W * H && id[p + W] < 0 && L[p + W] == l) { id[p + W] = n; px[tail++] = p + W; }
        if (p >= W && id[p - W] < 0 && L[p - W] == l) { id[p - W] = n; px[tail++] = p - W; }
      }
    }
    r.Start.push_back(tail);
    return r;
  }

  // The nearest pixel to (cx, cy) that passes ok(), searched outward; -1 when none.
  template <class F>
  static int Nearest(int cx, int cy, F ok) {
    long best = std::numeric_limits<long>::max();
    int found = -1;
    for (int r = 0; r < W + H; ++r) {
      if (found >= 0 && static_cast<long>(r - 1) * (r - 1) > best) break;
      for (int y = cy - r; y <= cy + r; ++y) {
        if (y < 0 || y >= H) continue;
        const bool rowEdge = y == cy - r || y == cy + r;
        for (int x = cx - r; x <= cx + r; x += rowEdge ? 1 : 2 * r) {
          if (x >= 0 && x < W && ok(y * W + x)) {
            const long d = static_cast<long>(x - cx) * (x - cx) + static_cast<long>(y - cy) * (y - cy);
            if (d < best) {
              best = d;
              found = y * W + x;
            }
          }
          if (r == 0) break;
        }
      }
    }
    return found;
  }

  // The piece of country c a target belongs to: the one under its hint, else the one nearest to it.
  int PieceFor(const Target& t, const PieceIndex& pi) const {
    int hx = t.X, hy = t.Y;
    if (!std::isnan(t.HintLon)) {
      Pt p = Place(v_, BaseUV(v_, t.HintLon, t.HintLat));
      p = Warped(p);
      hx = std::clamp(static_cast<int>(p.x), 0, W - 1);
      hy = std::clamp(static_cast<int>(p.y), 0, H - 1);
    }
    const int p = Nearest(hx, hy, [&](int k) { return label_[k] == t.Country; });
    return p < 0 ? -1 : pi.Id[p];
  }

  // Moves the outlines so that every target lies well inside its piece.
  void FitTargets() {
    for (int round = 0; round < 3 && !v_.Targets.empty(); ++round) {
      Rasterize();
      const std::vector<int> depth = Depth();
      const PieceIndex pi = Pieces();
      std::vector<int> maxDepth(pi.Count(), 0);
      for (int p = 0; p < W * H; ++p) maxDepth[pi.Id[p]] = std::max(maxDepth[pi.Id[p]], depth[p]);
      std::vector<Pt> from, to;
      bool moved = false;
      std::vector<char> pinned(118, 0);
      for (const Target& t : v_.Targets) {
        pinned[t.Country] = 1;
        const int piece = PieceFor(t, pi);
        if (piece < 0) continue;
        const int need = std::min(3, maxDepth[piece]);
        const int here = t.Y * W + t.X;
        if (pi.Id[here] == piece && depth[here] >= need) {
          from.push_back({t.X + 0.5, t.Y + 0.5});
          to.push_back({t.X + 0.5, t.Y + 0.5});
          continue;
        }
        const int a = Nearest(t.X, t.Y, [&](int k) { return pi.Id[k] == piece && depth[k] >= need; });
        from.push_back({a % W + 0.5, a / W + 0.5});
        to.push_back({t.X + 0.5, t.Y + 0.5});
        moved = true;
      }
      if (!moved) break;
      // Countries without a target keep their place.
      std::vector<int> biggest(118, -1);
      for (int k = 0; k < pi.Count(); ++k) {
        const int c = pi.Label[k];
        if (c >= 1 && c <= 117 && (biggest[c] < 0 || pi.Size(k) > pi.Size(biggest[c]))) biggest[c] = k;
      }
      for (int c = 1; c <= 117; ++c) {
        if (pinned[c] || !fillable_[c] || biggest[c] < 0) continue;
        double sx = 0, sy = 0;
        const int k = biggest[c];
        for (int h = pi.Start[k]; h < pi.Start[k + 1]; ++h) {
          sx += pi.Pixels[h] % W + 0.5;
          sy += pi.Pixels[h] / W + 0.5;
        }
        from.push_back({sx / pi.Size(k), sy / pi.Size(k)});
        to.push_back(from.back());
      }
      // A frame of fixed points keeps the far parts of the map where they are.
      for (int k = 0; k <= 8; ++k) {
        const double fx = -150 + k * (W + 300) / 8.0, fy = -150 + k * (H + 300) / 8.0;
        for (Pt p : {Pt{fx, -150}, Pt{fx, H + 150.0}}) {
          from.push_back(p);
          to.push_back(p);
        }
        if (k == 0 || k == 8) continue;
        for (Pt p : {Pt{-150, fy}, Pt{W + 150.0, fy}}) {
          from.push_back(p);
          to.push_back(p);
        }
      }
      Warp w;
      if (!w.Build(from, to)) break;
      // Points far off the picture are left where they are.
      for (Pt& p : pts_)
        if (p.x > -200 && p.x < W + 200 && p.y > -200 && p.y < H + 200) p = w.Apply(p);
      warps_.push_back(std::move(w));
    }
    Rasterize();
  }

  Pt Warped(Pt p) const {
    for (const Warp& w : warps_) p = w.Apply(p);
    return p;
  }

  // Seeds of the countries the view leaves free: the deepest point of the main piece.
  void ChooseFreeSeeds() {
    const PieceIndex pi = Pieces();
    const std::vector<int> depth = Depth();
    seeds_ = v_.Targets;
    std::vector<char> has(118, 0);
    for (const Target& t : v_.Targets)
      if (!t.Extra) has[t.Country] = 1;
    for (int c = 1; c <= 117; ++c) {
      if (!fillable_[c] || has[c]) continue;
      std::vector<int> avoid;
      for (const Target& t : v_.Targets)
        if (t.Country == c) avoid.push_back(pi.Id[t.Y * W + t.X]);
      int piece = -1;
      for (int pass = 0; pass < 2 && piece < 0; ++pass)
        for (int k = 0; k < pi.Count(); ++k) {
          if (pi.Label[k] != c) continue;
          if (pass == 0 && std::find(avoid.begin(), avoid.end(), k) != avoid.end()) continue;
          if (piece < 0 || pi.Size(k) > pi.Size(piece)) piece = k;
        }
      if (piece < 0) {
        missing_.push_back(c);
        continue;
      }
      double sx = 0, sy = 0;
      for (int h = pi.Start[piece]; h < pi.Start[piece + 1]; ++h) {
        sx += pi.Pixels[h] % W;
        sy += pi.Pixels[h] / W;
      }
      sx /= pi.Size(piece);
      sy /= pi.Size(piece);
      Target t{c, -1, -1};
      double best = -1e18;
      for (int h = pi.Start[piece]; h < pi.Start[piece + 1]; ++h) {
        const int p = pi.Pixels[h];
        const double score = std::min(depth[p], 12) * 10.0 - std::hypot(p % W - sx, p / W - sy) * 0.25;
        if (score > best) {
          best = score;
          t.X = p % W;
          t.Y = p / W;
        }
      }
      seeds_.push_back(t);
    }
  }

  // A country too small to hold its seed gets a small round piece of its own around it.
  void GrowSmallCountries() {
    const PieceIndex pi = Pieces();
    for (const Target& t : seeds_) {
      const int p = t.Y * W + t.X;
      if (label_[p] == t.Country && pi.Size(pi.Id[p]) >= 24) continue;
      for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
          const int x = t.X + dx, y = t.Y + dy;
          if (dx * dx + dy * dy > 10 || x < 0 || y < 0 || x >= W || y >= H) continue;
          label_[y * W + x] = t.Country;
        }
    }
  }

  // Islands close to a seeded piece of the same country are tied to it by a thin causeway over
  // the sea, so that one fill colours the whole country.
  void LinkIslands() {
    protected_.assign(W * H, 0);
    constexpr int MaxLink = 10;
    std::vector<int> prev(W * H, -2), dist(W * H, 0), q;
    for (int round = 0; round < 3; ++round) {
      const PieceIndex pi = Pieces();
      std::vector<char> seeded(pi.Count(), 0);
      for (const Target& t : seeds_) seeded[pi.Id[t.Y * W + t.X]] = 1;
      bool any = false;
      for (int piece = 0; piece < pi.Count(); ++piece) {
        const int c = pi.Label[piece];
        if (!Fillable(c) || seeded[piece] || pi.Size(piece) < 3) continue;
        q.assign(pi.Pixels.begin() + pi.Start[piece], pi.Pixels.begin() + pi.Start[piece + 1]);
        for (int p : q) {
          prev[p] = -1;
          dist[p] = 0;
        }
        int hit = -1, hitFrom = -1;
        for (size_t h = 0; h < q.size() && hit < 0; ++h) {
          const int p = q[h], x = p % W, y = p / W;
          if (dist[p] >= MaxLink) continue;
          const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
          for (const auto& b : nb) {
            if (b[0] < 1 || b[1] < 1 || b[0] >= W - 1 || b[1] >= H - 1) continue;
            const int k = b[1] * W + b[0];
            if (prev[k] != -2) continue;
            if (label_[k] == c && seeded[pi.Id[k]]) {
              hit = k;
              hitFrom = p;
              break;
            }
            if (label_[k] != Sea) continue;
            prev[k] = p;
            dist[k] = dist[p] + 1;
            q.push_back(k);
          }
        }
        if (hit >= 0) {
          for (int p = hitFrom; p >= 0 && pi.Id[p] != piece; p = prev[p]) {
            label_[p] = c;
            protected_[p] = 1;
          }
          any = true;
        }
        for (int p : q) prev[p] = -2;
      }
      if (!any) break;
    }
  }

  // Black pixels: of every two touching pixels (also diagonally) of different labels one turns black,
  // so neither a 4-way nor an 8-way fill can pass. The sea gives its pixel first, then land that is
  // never filled, then the larger country.
  void DrawBorders() {
    std::vector<int> area(118, 0);
    for (int p = 0; p < W * H; ++p)
      if (label_[p] >= 1 && label_[p] <= 117) ++area[label_[p]];
    if (protected_.empty()) protected_.assign(W * H, 0);
    for (const Target& t : seeds_) protected_[t.Y * W + t.X] = 1;
    auto rank = [&](int p) -> long {
      const int l = label_[p];
      if (protected_[p]) return 1L << 40;
      if (l == Sea) return 0;
      if (!Fillable(l)) return 1;
      return (1L << 30) - area[l];
    };
    black_.assign(W * H, 0);
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const int p = y * W + x;
        const int nb[4][2] = {{x + 1, y}, {x, y + 1}, {x + 1, y + 1}, {x - 1, y + 1}};
        for (const auto& b : nb) {
          if (b[0] < 0 || b[0] >= W || b[1] >= H) continue;
          const int k = b[1] * W + b[0];
          if (label_[k] == label_[p]) continue;
          if (black_[p] || black_[k]) continue;
          black_[rank(p) <= rank(k) ? p : k] = 1;
        }
      }
  }

  // Fills from every seed as the game does and checks that each stays within its own country.
  bool Check(std::string& error) {
    reached_.assign(W * H, 0);
    for (int c : missing_) {
      error = "view " + std::to_string(v_.View) + ": country " + std::to_string(c) + " is not on the map";
      return false;
    }
    std::vector<int> q;
    for (const Target& t : seeds_) {
      const std::string where = "view " + std::to_string(v_.View) + ": seed (" + std::to_string(t.X) + ", " +
                                std::to_string(t.Y) + ") of country " + std::to_string(t.Country);
      if (t.X < 0 || t.Y < 0 || t.X >= W || t.Y >= H) {
        error = where + " is off the map";
        return false;
      }
      const int s = t.Y * W + t.X;
      if (black_[s] || label_[s] != t.Country) {
        error = where + " is not inside its country";
        return false;
      }
      if (reached_[s]) {
        if (reached_[s] != t.Country) {
          error = where + " shares an area with country " + std::to_string(reached_[s]);
          return false;
        }
        continue;
      }
      q.assign(1, s);
      reached_[s] = t.Country;
      for (size_t h = 0; h < q.size(); ++h) {
        const int p = q[h], x = p % W, y = p / W;
        if (label_[p] != t.Country) {
          error = where + " fills beyond its country at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
          return false;
        }
        const int nb[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        for (const auto& b : nb) {
          if (b[0] < 0 || b[1] < 0 || b[0] >= W || b[1] >= H) continue;
          const int k = b[1] * W + b[0];
          if (black_[k] || reached_[k]) continue;
          reached_[k] = t.Country;
          q.push_back(k);
        }
      }
    }
    return true;
  }

  // The screen draws its colour legend and continent arrows over the picture before it fills; land
  // under them is kept out of every country, so that no fill runs into them.
  void KeepOverlaysFree() {
    struct Box {
      int View, L, T, R, B;
    };
    static const Box boxes[] = {
        {10, 510, 450, 590, 546}, {1, 10, 20, 90, 116},   {2, 20, 455, 100, 551},  {5, 20, 455, 100, 551},
        {6, 20, 455, 100, 551},   {3, 480, 455, 560, 551}, {4, 450, 450, 530, 546}, {1, 2, 343, 22, 363},
        {1, 576, 409, 596, 429},  {1, 219, 517, 239, 537}, {1, 576, 23, 596, 43},   {2, 576, 190, 596, 210},
        {2, 173, 519, 193, 539},  {2, 2, 362, 22, 382},    {2, 576, 490, 596, 510}, {3, 2, 263, 22, 283},
        {3, 417, 2, 437, 22},     {3, 576, 78, 596, 98},   {3, 576, 382, 596, 402}, {4, 2, 35, 22, 55},
        {4, 576, 501, 596, 521},  {4, 2, 507, 22, 527},    {5, 2, 397, 22, 417},    {5, 2, 42, 22, 62},
        {5, 576, 375, 596, 395},  {5, 576, 210, 596, 230}, {6, 576, 10, 596, 30},   {6, 316, 2, 336, 22},
        {6, 2, 340, 22, 360},     {6, 2, 54, 22, 74},      {6, 576, 505, 596, 525}};
    for (const Box& b : boxes) {
      if (b.View != v_.View) continue;
      for (int y = b.T; y < b.B; ++y)
        for (int x = b.L; x < b.R; ++x)
          if (Fillable(label_[y * W + x])) label_[y * W + x] = ForeignBase + 3000;
    }
    KeepArrowNamesReadable();
  }

  // The arrows' names are written in black: land under them stays out of the fills like the arrows,
  // and the sea under them is drawn pale, so that they read on the dark blue.
  void KeepArrowNamesReadable() {
    if (v_.View < 1 || v_.View > 6) return;
    plate_.assign(W * H, 0);
    TBitmap scratch(1, 1);
    TCanvas& c = scratch.Canvas();
    c.Font.Name = "ARIAL";
    c.Font.Size = 8;
    for (int a = 1; a <= 5; ++a) {
      const TRegionArrow& r = RegionArrow(v_.View, a);
      if (r.X == 0) continue;
      const std::string name = ContinentName(r.Target);
      const int w = c.TextWidth(name), h = c.TextHeight(name);
      const int left = r.X - 10 - (r.Picture == 3 ? w - 20 : 0), top = r.Y + 10;
      for (int y = std::max(0, top - 1); y < std::min(H, top + h + 2); ++y)
        for (int x = std::max(0, left - 3); x < std::min(W, left + w + 3); ++x) {
          const int p = y * W + x;
          if (Fillable(label_[p]))
            label_[p] = ForeignBase + 3000;
          else if (label_[p] == Sea)
            plate_[p] = 1;
        }
    }
  }

  // Pieces of a country that no seed reaches are drawn as land of no one, with borders of their own,
  // so that not even an 8-way fill slips into them diagonally.
  void DisownUnreached() {
    for (int p = 0; p < W * H; ++p)
      if (Fillable(label_[p]) && !reached_[p]) label_[p] = ForeignBase + 1000 + label_[p];
  }

  QImage Picture() const {
    QImage img(W, H, QImage::Format_RGB888);
    for (int y = 0; y < H; ++y) {
      uchar* row = img.scanLine(y);
      for (int x = 0; x < W; ++x) {
        const int p = y * W + x;
        const bool plate = !plate_.empty() && plate_[p];
        TColor c = black_[p]            ? 0x000000
                   : label_[p] == Sea   ? (plate ? MapSeaPlateColour : MapSeaColour)
                   : reached_[p]        ? MapLandColour
                                        : MapOtherLandColour;
        row[3 * x] = static_cast<uchar>(c >> 16);
        row[3 * x + 1] = static_cast<uchar>(c >> 8);
        row[3 * x + 2] = static_cast<uchar>(c);
      }
    }
    return img;
  }

  const std::vector<Target>& Seeds() const { return seeds_; }
  int LabelAt(int x, int y) const { return label_[y * W + x]; }
  bool BlackAt(int x, int y) const { return black_[y * W + x] != 0; }
  int ReachedAt(int x, int y) const { return reached_[y * W + x]; }

 private:
  ViewDef v_;
  std::array<bool, 118> fillable_{};
  std::vector<Pt> pts_;
  std::vector<Warp> warps_;
  std::vector<int> label_;
  std::vector<char> black_, protected_;
  std::vector<char> plate_;  // sea drawn pale under the arrows' names
  std::vector<int> reached_;
  std::vector<Target> seeds_;
  std::vector<int> missing_;
};

// ---- the views ----

ViewDef MakeView(int view, bool cylindrical, double lon0) {
  ViewDef v;
  v.View = view;
  v.Cylindrical = cylindrical;
  v.Lon0 = lon0;
  return v;
}

std::vector<ViewDef> Views() {
  std::vector<ViewDef> views;
  {  // the world: the points of the country table are fixed
    ViewDef v = MakeView(10, true, 0);
    const double a[6] = {2.127, 0, 284.4, 0, -2.528, 337.9};
    std::copy(a, a + 6, v.A);
    for (int c = 1; c <= 117; ++c) v.Targets.push_back({c, Tables().countries[c].WorldX, Tables().countries[c].WorldY});
    for (Target& t : v.Targets)
      if (t.Country == 89) {
        t.HintLon = 102.2;
        t.HintLat = 4.0;
      }
    v.Targets.push_back({89, 548, 337, 114.5, 3.5, true});
    v.InsetCountry = 48;
    v.InsetLon = 172.5;
    v.InsetLat = -41.5;
    v.InsetAt = {24.5, 479.5};
    views.push_back(v);
  }
  {  // Europe: Norway, the Netherlands and Russia at their given points; the islands of the extra seeds
    ViewDef v = MakeView(1, false, 10);
    FitAffine(v, {{14.1, 37.6, 353, 523}, {9.0, 40.1, 278, 483}, {9.1, 42.15, 280, 446}, {-6.6, 54.6, 65, 202},
                  {5.6, 52.2, 238, 236}, {8.6, 61.0, 286, 47}, {36.0, 56.5, 564, 102}});
    v.Targets = {{1, 286, 47},
                 {8, 238, 236},
                 {26, 564, 102},
                 {13, 353, 523, 14.1, 37.6, true},
                 {13, 278, 483, 9.0, 40.1, true},
                 {5, 280, 446, 9.1, 42.15, true},
                 {9, 65, 202, -6.6, 54.6, true}};
    views.push_back(v);
  }
  {  // North America: Guatemala at its given point
    ViewDef v = MakeView(2, false, -95);
    FitAffine(v, {{-90.3, 15.6, 299, 447}, {-125, 49, 40, 175}, {-60, 47, 560, 200}, {-80, 8.5, 400, 500},
                  {-95, 65, 300, 20}});
    v.Targets = {{31, 299, 447}};
    views.push_back(v);
  }
  {  // South America, with New Zealand drawn in the corner of the Pacific
    ViewDef v = MakeView(3, false, -60);
    FitAffine(v, {{-80, 10, 130, 30}, {-35, -8, 470, 170}, {-70, -54, 210, 540}, {-60, -20, 300, 270}});
    v.InsetCountry = 48;
    v.InsetLon = 172.5;
    v.InsetLat = -41.5;
    v.InsetAt = {80, 440};
    views.push_back(v);
  }
  {  // Middle East
    ViewDef v = MakeView(4, false, 55);
    FitAffine(v, {{26, 41, 30, 150}, {87, 49, 580, 40}, {45, 13, 200, 520}, {62, 25, 380, 370}});
    views.push_back(v);
  }
  {  // Asia with Australia; Borneo holds the extra seeds of Malaysia and Indonesia
    ViewDef v = MakeView(5, false, 110);
    FitAffine(v, {{70, 30, 40, 170}, {142, 43, 560, 20}, {150, -35, 560, 530}, {114.5, 3.5, 387, 395},
                  {113.5, -0.5, 378, 425}});
    v.Targets = {{89, 387, 395, 114.5, 3.5, true}, {90, 360, 430, 111.5, -0.5, true}};
    views.push_back(v);
  }
  {  // Africa
    ViewDef v = MakeView(6, false, 17);
    FitAffine(v, {{-17, 21, 50, 150}, {51, 11, 560, 240}, {20, -35, 330, 540}, {10, 37, 270, 20}});
    views.push_back(v);
  }
  return views;
}

// Countries whose name is written away from their seed (the second continent-map point).
constexpr int SecondPointCountries[] = {8, 31, 32, 33, 35, 37, 41, 42, 43, 46, 49, 76, 81, 82, 88, 89, 90};

bool HasSecondPoint(int c) {
  return std::find(std::begin(SecondPointCountries), std::end(SecondPointCountries), c) != std::end(SecondPointCountries);
}

// The second point: near the country, where the name and flag cover the least land of other
// countries and the fewest other names.
TMapPoint PlaceLabel(const MapBuilder& m, const TMapPoint& own, int c, const std::vector<TMapPoint>& others) {
  if (c == 8) return {own.MapX, own.MapY, 238, 219};
  if (c == 31) return {own.MapX, own.MapY, 260, 454};
  double best = 1e18;
  TMapPoint r = own;
  for (int y = 20; y < H - 35; y += 3)
    for (int x = 40; x < W - 40; x += 3) {
      const double d = std::hypot(x - own.MapX, y - own.MapY);
      if (d < 18 || d > 70) continue;
      double score = d * 0.8;
      for (int yy = y - 8; yy <= y + 30; yy += 2)
        for (int xx = x - 30; xx <= x + 30; xx += 2) {
          const int l = m.LabelAt(xx, yy);
          if (l != c && l >= 1 && l <= 117 && Tables().countries[l].Continent == Tables().countries[c].Continent) score += 3;
        }
      for (const TMapPoint& o : others) {
        const int ox = o.LabelX > 0 ? o.LabelX : o.MapX, oy = o.LabelX > 0 ? o.LabelY : o.MapY;
        if (std::abs(ox - x) < 64 && std::abs(oy - y) < 40) score += 400;
      }
      if (score < best) {
        best = score;
        r.LabelX = x;
        r.LabelY = y;
      }
    }
  return r;
}

std::string PointsSource(const TMapPoint (&pts)[118]) {
  std::ostringstream s;
  s << "// Continent-map points of every country, shared by the game and the map generator.\n"
       "#include \"game/MapPoints.h\"\n\n"
       "// Drawn to match the continent pictures (tools/Maps.cpp checks them against the maps it draws).\n"
       "const TMapPoint ContinentMapPoints[118] = {\n    {0, 0, 0, 0},\n";
  for (int c = 1; c <= 117; ++c)
    s << "    {" << pts[c].MapX << ", " << pts[c].MapY << ", " << pts[c].LabelX << ", " << pts[c].LabelY << "},  // "
      << c << " " << Tables().countries[c].Name.Str() << "\n";
  s << "};\n";
  return s.str();
}

void WriteContinentNames(QImage& img) {
  // The world picture carries the continent names the map's labels lie over.
  struct Box {
    int L, T, Wd, Ht;
    const char* Text;
  };
  const Box boxes[] = {{233, 130, 47, 17, "Europe"},     {257, 340, 36, 15, "Africa"}, {411, 303, 38, 20, "Middle\nEast"},
                       {500, 365, 33, 15, "Asia"},       {128, 233, 46, 23, "North\nAmerica"},
                       {79, 396, 49, 20, "South\nAmerica"}};
  QPainter p(&img);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  p.setRenderHint(QPainter::Antialiasing, false);
  for (const Box& b : boxes) {
    const bool twoLines = std::string(b.Text).find('\n') != std::string::npos;
    QFont f("Liberation Sans");
    f.setPixelSize(twoLines ? 9 : 11);
    f.setBold(true);
    f.setStyleStrategy(QFont::NoAntialias);
    p.setFont(f);
    p.setPen(QColor(QRgb(MapNameColour)));
    p.drawText(QRect(b.L, b.T, b.Wd, b.Ht), Qt::AlignCenter, QString::fromUtf8(b.Text));
  }
}

}  // namespace

bool DrawMaps(const std::string& outDir, std::string& error) {
  if (Tables().countries[1].WorldX == 0) InitCountries(Tables());
  if (Tables().countries[1].WorldX == 0 || Tables().countries[117].Continent != 6) {
    error = "the country table is not built";
    return false;
  }
  const QString dir = QString::fromStdString(outDir) + "/SLI/SCR";
  if (!QDir().mkpath(dir)) {
    error = "cannot create " + dir.toStdString();
    return false;
  }
  InitRegionArrows();
  TMapPoint computed[118] = {};
  bool pointsOk = true;
  std::string pointsError;
  for (const ViewDef& v : Views()) {
    MapBuilder m(v);
    m.FitTargets();
    m.ChooseFreeSeeds();
    m.GrowSmallCountries();
    m.LinkIslands();
    m.KeepOverlaysFree();
    m.DrawBorders();
    if (!m.Check(error)) return false;
    m.DisownUnreached();
    m.DrawBorders();
    if (!m.Check(error)) return false;
    QImage img = m.Picture();
    if (v.View == 10) {
      WriteContinentNames(img);
    } else {
      std::vector<TMapPoint> placed;
      for (const Target& t : m.Seeds())
        if (!t.Extra) {
          computed[t.Country] = {t.X, t.Y, 0, 0};
          placed.push_back(computed[t.Country]);
        }
      for (const Target& t : m.Seeds())
        if (!t.Extra && HasSecondPoint(t.Country)) {
          computed[t.Country] = PlaceLabel(m, computed[t.Country], t.Country, placed);
          placed.push_back(computed[t.Country]);
        }
      // The committed table must fit the picture just drawn.
      for (int c = 1; c <= 117; ++c) {
        if (Tables().countries[c].Continent != v.View) continue;
        const TMapPoint& p = ContinentMapPoints[c];
        const bool inside = p.MapX >= 0 && p.MapY >= 0 && p.MapX < W && p.MapY < H &&
                            !m.BlackAt(p.MapX, p.MapY) && m.ReachedAt(p.MapX, p.MapY) == c;
        const long dx = p.LabelX - p.MapX, dy = p.LabelY - p.MapY;
        const bool labelOk = p.LabelX <= 0 || (p.LabelX < W && p.LabelY > 0 && p.LabelY < H && dx * dx + dy * dy <= 60000);
        if (pointsOk && (!inside || !labelOk || (p.LabelX > 0) != HasSecondPoint(c))) {
          pointsOk = false;
          pointsError = "the continent-map point of country " + std::to_string(c) + " does not fit map K" +
                        std::to_string(v.View);
        }
      }
    }
    const QString path = dir + QString("/K%1.BMP").arg(v.View);
    if (!img.save(path, "BMP")) {
      error = "cannot write " + path.toStdString();
      return false;
    }
  }
  const char* out = std::getenv("KORMAK_MAPPOINTS_OUT");
  if (out && *out) {
    std::ofstream f(out, std::ios::binary);
    f << PointsSource(computed);
  }
  if (!pointsOk) {
    error = pointsError + " (set KORMAK_MAPPOINTS_OUT to a file name to get the table that fits)";
    return false;
  }
  return true;
}
