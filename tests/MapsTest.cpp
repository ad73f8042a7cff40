// The map pictures of the data folder: every country's fills stay inside it, and the continent points fit.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "../tools/Maps.h"
#include "game/Countries.h"
#include "game/GameState.h"
#include "TestWorld.h"

namespace {

// Country is the 1-based index into camp.countries; X and Y are pixels in the picture of one view,
// so a seed means nothing without its view number.
struct Seed {
  int Country, X, Y;
};

// The extra seeds the map screen fills right after a country's own seed.
const std::vector<Seed>& ExtraSeeds(int view) {
  static const std::vector<Seed> world = {{89, 548, 337}};
  // A country may appear more than once: 13 gets two further seeds here besides the one from its
  // table row, each starting a fill of its own.
  static const std::vector<Seed> europe = {{13, 353, 523}, {13, 278, 483}, {5, 280, 446}, {9, 65, 202}};
  static const std::vector<Seed> asia = {{89, 387, 395}, {90, 360, 430}};
  static const std::vector<Seed> none;
  return view == 10 ? world : view == 1 ? europe : view == 5 ? asia : none;
}

// Needs InitCountries to have run on camp, since the points come from its table. View 10 takes all
// 117 countries at their WorldX/WorldY; any other view takes only the countries whose Continent
// equals it, at MapX/MapY.
std::vector<Seed> SeedsOf(const Campaign& camp, int view) {
  std::vector<Seed> s;
  for (int c = 1; c <= 117; ++c) {
    if (view == 10) {
      s.push_back({c, camp.countries[c].WorldX, camp.countries[c].WorldY});
    } else if (camp.countries[c].Continent == view) {
      s.push_back({c, camp.countries[c].MapX, camp.countries[c].MapY});
    }
  }
  // Extra seeds go in without a continent check, so one listed under the wrong view would be
  // tested there all the same.
  for (const Seed& e : ExtraSeeds(view)) s.push_back(e);
  return s;
}

std::string PicturePath(int view) { return std::string(KORMAK_TEST_DATA) + "/SLI/SCR/K" + std::to_string(view) + ".BMP"; }

// QImage::pixel gives 0xAARRGGBB. The mask drops the alpha byte, so opaque black, 0xFF000000,
// becomes the 0 that Fill treats as a border.
TColor At(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

// Every pixel reachable from (x, y) without crossing black, 4-way or 8-way.
std::vector<char> Fill(const QImage& img, int x, int y, bool eightWay) {
  // A breadth-first search over flat indices y * w + x. In a picture 600 wide, (548, 337) is 337 *
  // 600 + 548 = 202748, and % and / by w give the point back. The start must lie inside the
  // picture, as it is not checked here.
  const int w = img.width(), h = img.height();
  std::vector<char> in(static_cast<size_t>(w) * h, 0);
  // A start on black yields a mask of zeros, which would satisfy any "reaches nothing wrong"
  // check, so callers should test the seed's colour first.
  if (At(img, x, y) == 0) return in;
  std::vector<int> q{y * w + x};
  in[y * w + x] = 1;
  // The loop goes by index because push_back grows q during the walk and may reallocate it, which
  // would invalidate iterators.
  for (size_t i = 0; i < q.size(); ++i) {
    const int px = q[i] % w, py = q[i] / w;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        if ((dx == 0 && dy == 0) || (!eightWay && dx != 0 && dy != 0)) continue;
        const int nx = px + dx, ny = py + dy;
        // The bounds tests must come first: nx = -1 would otherwise index the last pixel of the
        // row above. Pixels are marked when queued, so none enters q twice and the search ends.
        if (nx < 0 || ny < 0 || nx >= w || ny >= h || in[ny * w + nx] || At(img, nx, ny) == 0) continue;
        in[ny * w + nx] = 1;
        q.push_back(ny * w + nx);
      }
  }
  return in;
}

// The country table, on an empty campaign of the test's own.
class CountryTable : public CampaignTest {
 protected:
  CountryTable() : CampaignTest(Start::Empty) {}
  void SetUp() override {
    CampaignTest::SetUp();
    // Must follow the base SetUp; the tests then read the country points from camp.
    InitCountries(camp);
  }
};

class MapPictures : public CountryTable, public ::testing::WithParamInterface<int> {};

TEST_P(MapPictures, IsA24BitPictureOfTheMapSize) {
  QFile f(QString::fromStdString(PicturePath(GetParam())));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << PicturePath(GetParam());
  // Thirty bytes reach just past the bits-per-pixel field of the BMP header, which is at offsets
  // 28 and 29, low byte first. It is read from the raw file because QImage may hold the pixels in
  // another format after loading.
  const QByteArray head = f.read(30);
  ASSERT_EQ(head.size(), 30);
  EXPECT_EQ(head.left(2), QByteArray("BM"));
  EXPECT_EQ(static_cast<uint8_t>(head[28]) | (static_cast<uint8_t>(head[29]) << 8), 24);
  QImage img(QString::fromStdString(PicturePath(GetParam())));
  EXPECT_EQ(img.width(), 600);
  EXPECT_EQ(img.height(), 552);
}

// Each seed's fill, 4-way as the game's or even 8-way, covers only unfilled land of its own
// country: never the sea, never land of no country, never another country's seed.
TEST_P(MapPictures, EverySeedFillsOnlyItsOwnCountry) {
  const int view = GetParam();
  const QImage img(QString::fromStdString(PicturePath(view)));
  ASSERT_FALSE(img.isNull()) << PicturePath(view);
  const std::vector<Seed> seeds = SeedsOf(camp, view);
  // The 8-way pass is stricter: it slips through a border whose black pixels touch only at their
  // corners, which the 4-way pass cannot cross.
  for (bool eightWay : {false, true}) {
    for (const Seed& s : seeds) {
      // These are assertions, not expectations, because At and Fill below would read outside the
      // picture for a bad seed.
      ASSERT_TRUE(s.X >= 0 && s.Y >= 0 && s.X < img.width() && s.Y < img.height())
          << "country " << s.Country << " seed off the map in view " << view;
      ASSERT_EQ(At(img, s.X, s.Y), MapLandColour) << "country " << s.Country << " at (" << s.X << ", " << s.Y
                                                  << ") in view " << view;
      const std::vector<char> in = Fill(img, s.X, s.Y, eightWay);
      for (const Seed& o : seeds) {
        // Seeds of the same country may reach one another, so only other countries' seeds count.
        if (o.Country != s.Country) {
          EXPECT_FALSE(in[o.Y * img.width() + o.X])
              << "view " << view << ": fill of " << s.Country << " reaches the seed of " << o.Country;
        }
      }
      // Fill stops at black alone, so a gap in a coastline lets it run into the sea colour. fx and
      // fy keep the last such pixel for the message.
      int foreign = 0, fx = 0, fy = 0;
      for (int p = 0; p < img.width() * img.height(); ++p)
        if (in[p] && At(img, p % img.width(), p / img.width()) != MapLandColour) {
          ++foreign;
          fx = p % img.width();
          fy = p / img.width();
        }
      EXPECT_EQ(foreign, 0) << "view " << view << ": fill of " << s.Country << (eightWay ? " (8-way)" : "")
                            << " reaches sea or land of no country, e.g. at (" << fx << ", " << fy << ")";
    }
  }
}

// Land drawn as a country's is all reached by the seeds; land left unreached is drawn as no one's.
TEST_P(MapPictures, AllCountryLandIsReachedBySomeSeed) {
  const int view = GetParam();
  const QImage img(QString::fromStdString(PicturePath(view)));
  ASSERT_FALSE(img.isNull());
  std::vector<char> reached(static_cast<size_t>(img.width()) * img.height(), 0);
  for (const Seed& s : SeedsOf(camp, view)) {
    const std::vector<char> in = Fill(img, s.X, s.Y, false);
    // The masks are merged with OR, so a pixel counts as reached if any one seed gets to it.
    for (size_t p = 0; p < in.size(); ++p) reached[p] |= in[p];
  }
  int sea = 0, other = 0, stray = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const TColor c = At(img, x, y);
      if (c == MapSeaColour) ++sea;
      if (c == MapOtherLandColour) ++other;
      if (c == MapLandColour && !reached[y * img.width() + x]) ++stray;
    }
  EXPECT_EQ(stray, 0);
  EXPECT_GT(sea, 10000) << "a map without sea";
  if (view == 10) {
    EXPECT_GT(other, 1000) << "Greenland and the rest of the land of no country";
  }
}

// The screen draws the colour legend and the continent arrows over the picture before it fills;
// no seed may lie under them.
TEST_P(MapPictures, NoSeedUnderTheLegendOrTheArrows) {
  const int view = GetParam();
  struct Box {
    int L, T, R, B;
  };
  std::vector<Box> boxes;
  const int lx = view == 1 ? 10 : view == 3 ? 480 : view == 4 ? 450 : view == 10 ? 510 : 20;
  const int ly = view == 1 ? 20 : view == 4 ? 450 : view == 10 ? 450 : 455;
  // The legend box is 80 wide and 14 * 6 + 11 = 95 high; in view 1 it spans (10, 20) to (90, 115),
  // right and bottom edges excluded.
  boxes.push_back({lx, ly, lx + 80, ly + 14 * 6 + 11});
  // Each row is view, centre x, centre y, and becomes a 20 by 20 box: {1, 12, 353} covers x 2 to
  // 21 and y 343 to 362. View 10 has no rows, so only its legend is checked.
  const int arrows[][3] = {{1, 12, 353},  {1, 586, 419}, {1, 229, 527}, {1, 586, 33},  {2, 586, 200}, {2, 183, 529},
                           {2, 12, 372},  {2, 586, 500}, {3, 12, 273},  {3, 427, 12},  {3, 586, 88},  {3, 586, 392},
                           {4, 12, 45},   {4, 586, 511}, {4, 12, 517},  {5, 12, 407},  {5, 12, 52},   {5, 586, 385},
                           {5, 586, 220}, {6, 586, 20},  {6, 326, 12},  {6, 12, 350},  {6, 12, 64},   {6, 586, 515}};
  for (const auto& a : arrows)
    if (a[0] == view) boxes.push_back({a[1] - 10, a[2] - 10, a[1] + 10, a[2] + 10});
  for (const Seed& s : SeedsOf(camp, view))
    for (const Box& b : boxes)
      EXPECT_FALSE(s.X >= b.L && s.X < b.R && s.Y >= b.T && s.Y < b.B)
          << "view " << view << ": seed of " << s.Country << " lies under the legend or an arrow";
}

// The generator names the cases K10, K1 and so on, like the picture files; gtest needs these names
// to be unique.
INSTANTIATE_TEST_SUITE_P(Views, MapPictures, ::testing::Values(10, 1, 2, 3, 4, 5, 6),
                         [](const ::testing::TestParamInfo<int>& i) { return "K" + std::to_string(i.param); });

class MapContinentPoints : public CountryTable {};

TEST_F(MapContinentPoints, GivenRowsAndSecondPointsAreKept) {
  struct Row {
    int Country, MapX, MapY, LabelX, LabelY;
  };
  for (const Row& r : {Row{1, 286, 47, 0, 0}, Row{8, 238, 236, 238, 219}, Row{31, 299, 447, 260, 454}}) {
    EXPECT_EQ(camp.countries[r.Country].MapX, r.MapX) << r.Country;
    EXPECT_EQ(camp.countries[r.Country].MapY, r.MapY) << r.Country;
    EXPECT_EQ(camp.countries[r.Country].LabelX, r.LabelX) << r.Country;
    EXPECT_EQ(camp.countries[r.Country].LabelY, r.LabelY) << r.Country;
  }
  EXPECT_EQ(camp.countries[26].MapX, 564);
  EXPECT_EQ(camp.countries[26].MapY, 102);
  const std::vector<int> second = {8, 31, 32, 33, 35, 37, 41, 42, 43, 46, 49, 76, 81, 82, 88, 89, 90};
  for (int c = 1; c <= 117; ++c) {
    const TCountry& k = camp.countries[c];
    const bool has = std::find(second.begin(), second.end(), c) != second.end();
    // A LabelX of 0 stands for "no second point", so this checks both directions: listed countries
    // have one and all others do not.
    EXPECT_EQ(k.LabelX > 0, has) << c;
    if (!has) continue;
    EXPECT_TRUE(k.LabelX < 600 && k.LabelY > 0 && k.LabelY < 552) << c;
    // A click near the second point must still select the country (squared distance to point 1 within 60000).
    const int dx = k.LabelX - k.MapX, dy = k.LabelY - k.MapY;
    // For country 31 the points (299, 447) and (260, 454) give 39 * 39 + 7 * 7 = 1570, well within
    // the limit.
    EXPECT_LE(dx * dx + dy * dy, 60000) << c;
  }
}

}  // namespace
