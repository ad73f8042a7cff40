// Tests of the shared rules: generators, clock, texts, line path, sounds, owned units and cargo.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "TestCampaign.h"
#include "ScriptedPlay.h"
#include "TestWorld.h"
#include "game/Random.h"
#include "game/GameClock.h"
#include "game/Texts.h"
#include "game/LinePath.h"
#include "game/Sounds.h"
#include "game/OwnedUnits.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Sound.h"
#include "screens/StationPurchaseScreen.h"

namespace {

// A second, independently written multiply-with-carry: the state kept as a ring of four words.
struct RefMwc {
  uint32_t ring[4];  // ring[(head + k) % 4] is X_k, X0 the newest
  int head = 0;
  // High half of the last 64-bit sum, added into the next one. It belongs to the state as much as
  // the four words do, so the long-sequence test compares it too.
  uint32_t carry = 0;
  explicit RefMwc(uint32_t s) {
    // The xorshift steps below would turn 0 into 0 for ever, so seed 0 is replaced by all ones.
    // Seeds 0 and 0xFFFFFFFF therefore give the same sequence, as the first two rows of the
    // fixed-sequence test expect.
    uint32_t v = s ? s : ~0u;
    // Five words come out of the seed: four fill the ring and the fifth becomes the first carry.
    uint32_t w[5];
    for (int i = 0; i < 5; ++i) {
      v = v ^ (v << 13);
      v = v ^ (v >> 17);
      v = v ^ (v << 5);
      w[i] = v;
    }
    for (int k = 0; k < 4; ++k) ring[k] = w[k];
    carry = w[4];
    // These 19 draws are thrown away as a warm-up. The count is part of the definition: one more
    // or less would shift the whole sequence against the generator under test.
    for (int i = 0; i < 19; ++i) Next();
  }
  uint32_t X(int k) const { return ring[(head + k) % 4]; }
  uint32_t Next() {
    // The factors are 64 bits wide so that the products below are too; in 32 bits the high half,
    // which becomes the carry, would be lost. The newest word takes 5115 and the oldest
    // 2111111111.
    const uint64_t a[4] = {5115, 1776, 1492, 2111111111};
    uint64_t t = carry;
    for (int k = 0; k < 4; ++k) t += a[k] * X(k);
    // Adding 3 modulo 4 steps back by one without going negative: head 0 becomes 3. The sum must
    // be complete by now, because the next line overwrites the oldest word, and the former X0 is
    // then read as X1.
    head = (head + 3) % 4;  // the oldest word's place becomes the newest
    ring[head] = uint32_t(t & 0xFFFFFFFFu);
    carry = uint32_t(t >> 32);
    return ring[head];
  }
};

// Counts how often the time is read, which shows how many rounds a wait took, and can make waits
// pass without moving the time.
class CountingClock : public FakeClock {
 public:
  int TimeReads = 0;
  bool WaitsMoveTime = true;
  TTimeOfDay LocalTime() override {
    ++TimeReads;
    return FakeClock::LocalTime();
  }
  void BusyWait(uint32_t ms) override {
    if (WaitsMoveTime) FakeClock::BusyWait(ms);
  }
};

// Puts a clock of its own in force for one scope. The destructor body runs before the member is
// destroyed, so the installed pointer is taken out while the clock still exists. It sets nullptr
// and not an earlier clock, so scopes do not nest.
struct ClockScope {
  CountingClock clock;
  ClockScope() { SetClock(&clock); }
  ~ClockScope() { SetClock(nullptr); }
};

// Stands in for the sound output and keeps the full paths in the order they were asked for, so
// tests can check both the file and how many sounds were played.
class RecordingPlayer : public ISoundPlayer {
 public:
  std::vector<std::string> Played;
  void PlayAsync(const std::string& path) override { Played.push_back(path); }
};

// Cuts behind the last slash or backslash, so "a/b\\c.wav" gives "c.wav"; a path with neither
// comes back whole.
std::string FileName(const std::string& path) {
  const auto p = path.find_last_of("/\\");
  return p == std::string::npos ? path : path.substr(p + 1);
}

// Clock and text tests set the game clock of an empty campaign of their own.
class GameClockTest : public CampaignTest {
 protected:
  GameClockTest() : CampaignTest(Start::Empty) {}
};
// Adds nothing to the clock fixture; the separate name lets the text tests be listed and filtered
// on their own.
class TextsTest : public GameClockTest {};

}  // namespace

// ---------------------------------------------------------------- generators

TEST(RandomTest, SeedsGiveFixedSequences) {
  // Values derived separately from the generator's definition.
  struct Case {
    uint32_t seed;
    uint32_t x0[3];
  } cases[] = {
      {0, {3269468041u, 3008959775u, 841307454u}},
      {0xFFFFFFFFu, {3269468041u, 3008959775u, 841307454u}},
      {1, {806909100u, 404163808u, 448132079u}},
      {12345, {1118633578u, 2108999560u, 3489935663u}},
      {4000000000u, {825821955u, 3565467262u, 1133128856u}},
  };
  for (const Case& c : cases) {
    RandomSeed(c.seed);
    for (uint32_t want : c.x0) {
      const double r = RandomNext();
      EXPECT_EQ(RandomGeneratorState().X0, want) << "seed " << c.seed;
      // An exact comparison of doubles works here: a 32-bit integer fits a double without loss,
      // and dividing by 2^32 changes just the exponent.
      EXPECT_EQ(r, want / 4294967296.0);
    }
  }
}

TEST(RandomTest, LongSequencesMatchAReferenceGenerator) {
  // Seed 0 goes through the replacement by all ones, and the last two seeds have the top bit set,
  // where a signed right shift in the seeding would give other words.
  for (uint32_t seed : {0u, 7u, 0x80000000u, 3000000000u}) {
    RandomSeed(seed);
    RefMwc ref(seed);
    for (int i = 0; i < 2000; ++i) {
      RandomNext();
      // Stops at the first difference, since after one wrong draw the following ones would differ
      // as well.
      ASSERT_EQ(RandomGeneratorState().X0, ref.Next()) << "seed " << seed << " draw " << i;
    }
    // X0 has matched at each draw; the older words and the carry show that the state was shifted
    // along correctly too.
    EXPECT_EQ(RandomGeneratorState().X1, ref.X(1));
    EXPECT_EQ(RandomGeneratorState().X3, ref.X(3));
    EXPECT_EQ(RandomGeneratorState().Carry, ref.carry);
  }
}

TEST(RandomTest, RangeDrawsAndBounds) {
  struct Case {
    uint32_t seed;
    // The upper end is exclusive. For seed 0 the first draw is 3269468041 / 2^32 = 0.761, and 1 +
    // the whole part of 0.761 x 100 gives 77; the next, 0.7006, gives 71.
    int32_t lo, hi;
    std::vector<int32_t> want;
  } cases[] = {
      {0, 1, 101, {77, 71, 20, 77, 89, 50}},
      {1, 1, 101, {19, 10, 11, 4, 51, 21}},
      {12345, 1, 101, {27, 50, 82, 68, 19, 14}},
      {777, 10, -5, {10, 6, -4, 0, 5, 10}},  // reversed range truncates toward zero
  };
  for (const Case& c : cases) {
    RandomSeed(c.seed);
    for (int32_t w : c.want) EXPECT_EQ(RandomRange(c.lo, c.hi), w) << "seed " << c.seed;
  }

  bool seen[4] = {};
  int lo100 = 1000, hi100 = 0;
  for (uint32_t s = 1; s <= 3000; ++s) {
    RandomSeed(s);
    const int32_t v = RandomRange(0, 4);
    // These must be ASSERTs, because v is used as an index into the four flags right after.
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    seen[v] = true;
    const int32_t p = RandomRange(1, 101);
    lo100 = std::min(lo100, p);
    hi100 = std::max(hi100, p);
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
  // Over 3000 seeds the second draw has to reach both 1 and 100, which shows that the ends of a
  // percentage roll are possible and 101 is not.
  EXPECT_EQ(lo100, 1);
  EXPECT_EQ(hi100, 100);
  // An empty range gives its lower end.
  EXPECT_EQ(RandomRange(5, 5), 5);
  // The widest range never reaches its upper end, however large X0 is.
  TRandomState widest;
  // With the other words at zero the next sum is just the carry, so the new X0 is 0xFFFFFFFF, the
  // largest there is. The width is 2^32 - 1, and the product cut to a whole number is 2^32 - 2;
  // added to INT32_MIN that makes INT32_MAX - 1.
  widest.X0 = 0;
  widest.Carry = 0xFFFFFFFFu;
  SetRandomGeneratorState(widest);
  EXPECT_EQ(RandomRange(INT32_MIN, INT32_MAX), INT32_MAX - 1);
}

TEST(RandomTest, RuntimeGeneratorSequenceAndRandomize) {
  // Seeds the runtime generator afresh and collects k draws below n, so one expectation does not
  // depend on the one before.
  auto lcg = [](uint32_t seed, int32_t n, int k) {
    SetRuntimeSeed(seed);
    std::vector<int32_t> out;
    for (int i = 0; i < k; ++i) out.push_back(Random(n));
    return out;
  };
  // The seed steps by x 134775813 + 1, and the result is the high word of seed x n. From 0 the
  // seeds are 1 and 134775814, and 134775814 x 100 / 2^32 = 3.1 gives the second value, 3.
  EXPECT_EQ(lcg(0, 100, 6), (std::vector<int32_t>{0, 3, 86, 20, 27, 67}));
  EXPECT_EQ(lcg(12345, 1000, 6), (std::vector<int32_t>{385, 289, 79, 553, 633, 341}));
  SetRuntimeSeed(5);
  EXPECT_EQ(Random(0), 0);
  EXPECT_EQ(RuntimeSeed(), 5u * 134775813u + 1u);  // the seed moves on even for n = 0

  ClockScope cs;
  cs.clock.Ticks = ((13 * 60 + 45) * 60 + 7) * 1000 + 89;  // 13:45:07.089
  Randomize();
  // The seed is the time of day in milliseconds: 13:45:07 is 49507 seconds, with 089 behind it.
  // The draws that follow are fixed by it.
  EXPECT_EQ(RuntimeSeed(), 49507089u);
  std::vector<int32_t> got;
  for (int i = 0; i < 5; ++i) got.push_back(Random(6));
  EXPECT_EQ(got, (std::vector<int32_t>{2, 4, 3, 4, 5}));
}

// ---------------------------------------------------------------- busy wait

TEST_F(GameClockTest, DelayReadsTheClockUntilTheWaitIsOver) {
  ClockScope cs;
  Delay(15);
  // A single read means the wait was found to be over at once: the last 15 ms of a wait are not
  // waited for.
  EXPECT_EQ(cs.clock.TimeReads, 1);
  Delay(-3);
  // The count runs on from the first call, so the negative wait also took one read and did not
  // turn into a huge unsigned one.
  EXPECT_EQ(cs.clock.TimeReads, 2);

  const uint32_t before = cs.clock.Ticks;
  Delay(1000);
  const uint32_t spent = cs.clock.Ticks - before;
  // The wait may end up to 15 ms early but not late, hence 1000 - 15 = 985. The other waits below
  // use the same margin.
  EXPECT_GE(spent, 985u);
  EXPECT_LE(spent, 1000u);
}

TEST_F(GameClockTest, DelayEndsAcrossMidnightAndWithoutWaitSupport) {
  ClockScope cs;
  // A day has 86400000 ms, so a wait of 500 ms ends 400 ms into the next day. If the step back in
  // the time of day were not allowed for, the wait would seem to have hardly begun.
  cs.clock.Ticks = 86400000u - 100;  // 23:59:59.900
  uint32_t before = cs.clock.Ticks;
  Delay(500);
  EXPECT_GE(cs.clock.Ticks - before, 485u);
  EXPECT_LE(cs.clock.Ticks - before, 500u);

  // A clock whose waits take no time still ends the wait once its readings have moved on.
  cs.clock.WaitsMoveTime = false;
  before = cs.clock.Ticks;
  Delay(200);
  EXPECT_GE(cs.clock.Ticks - before, 185u);
  EXPECT_LE(cs.clock.Ticks - before, 200u);
}

// ---------------------------------------------------------------- game clock

TEST_F(GameClockTest, AdvanceClockCarriesAndCountsDays) {
  struct Case {
    word day;
    byte hour, minute;
    word addDays, addHours, addMinutes;
    word wantDay;
    // wantPassed is a byte, the difference of the low bytes of the new and old day. From day 255
    // to 256 that is 0 - 255, which wraps to 1.
    byte wantHour, wantMinute, wantPassed;
  } cases[] = {
      {3, 23, 50, 0, 0, 1500, 5, 0, 50, 2},  // 1500 min = 1 day + 1 hour
      {1, 23, 58, 0, 0, 5, 2, 0, 3, 1},
      {1, 10, 30, 0, 18, 40, 2, 5, 10, 1},   // the developer button's 18 h 40 min
      {7, 12, 0, 0, 0, 0, 7, 12, 0, 0},
      {7, 12, 0, 3, 0, 0, 10, 12, 0, 3},
      {255, 23, 0, 0, 2, 0, 256, 1, 0, 1},   // only low bytes of the day are compared
      {1, 0, 0, 0, 0, 59, 1, 0, 59, 0},
      {1, 0, 0, 0, 0, 60, 1, 1, 0, 0},
      {1, 5, 30, 0, 0, 29, 1, 5, 59, 0},
      {1, 5, 30, 0, 0, 30, 1, 6, 0, 0},      // the minutes reach the next hour
      {1, 5, 30, 0, 0, 1439, 2, 5, 29, 1},
      {1, 5, 30, 0, 0, 1440, 2, 5, 30, 1},   // a whole day of minutes
      {1, 23, 0, 0, 1, 0, 2, 0, 0, 1},       // the hours reach midnight
      {1, 22, 0, 0, 30, 0, 3, 4, 0, 2},      // 24 hours or more still leave a valid clock
  };
  for (const Case& k : cases) {
    camp.game.Day = k.day;
    camp.game.Hour = k.hour;
    camp.game.Minute = k.minute;
    // A value no row expects. It shows that DaysPassed is written even when no day passes, and
    // that it is set afresh and not added to.
    camp.game.DaysPassed = 99;
    AdvanceClock(camp, k.addDays, k.addHours, k.addMinutes);
    EXPECT_EQ(camp.game.Day, k.wantDay) << k.day << " " << int(k.hour) << ":" << int(k.minute);
    EXPECT_EQ(camp.game.Hour, k.wantHour) << k.day << " " << int(k.hour) << ":" << int(k.minute);
    EXPECT_EQ(camp.game.Minute, k.wantMinute) << k.day << " " << int(k.hour) << ":" << int(k.minute);
    EXPECT_EQ(camp.game.DaysPassed, k.wantPassed) << k.day << " " << int(k.hour) << ":" << int(k.minute);
  }
}

TEST_F(GameClockTest, TravelTimeSplitsMinutes) {
  struct Case {
    // The travel time is miles x 60 / speed in whole minutes, then split. The product needs more
    // than 16 bits (1234 x 60 = 74040); the quotient is what gets cut to 16. 65535 x 60 / 1 =
    // 3932100 leaves 65476 minutes, which is 45 days, 11 hours and 16 minutes.
    word miles, speed;
    byte d, h, m;
  } cases[] = {
      {4000, 500, 0, 8, 0}, {32, 3000, 0, 0, 0}, {5000, 100, 2, 2, 0},
      {1234, 567, 0, 2, 10},  // 74040 / 567 = 130 minutes
      {65535, 1, 45, 11, 16},  // the 16-bit total wraps
      {1000, 0, 0, 0, 0},     // no speed: no time instead of a crash
  };
  for (const Case& c : cases) {
    // Preset so that the row without speed proves the outputs are set to zero and not left as they
    // were.
    byte d = 99, h = 99, m = 99;
    TravelTime(c.miles, c.speed, d, h, m);
    EXPECT_EQ(d, c.d) << c.miles << "/" << c.speed;
    EXPECT_EQ(h, c.h) << c.miles << "/" << c.speed;
    EXPECT_EQ(m, c.m) << c.miles << "/" << c.speed;
  }
}

// ---------------------------------------------------------------- texts

TEST_F(TextsTest, MoneyIsGroupedAndCut) {
  SetNumberSeparators(',', '.');
  // The text holds at most 14 characters: "2,147,483,647$" just fits, while a minus sign in front
  // of ten digits pushes the "$" out. INT32_MIN is listed because it has no positive counterpart
  // in 32 bits.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0$"},
      {999, "999$"},
      {1000, "1,000$"},
      {-250, "-250$"},
      {-1000, "-1,000$"},
      {1500000, "1,500,000$"},
      {123456789, "123,456,789$"},
      {-2000000000, "-2,000,000,000"},  // 15 characters: the "$" is cut
      {INT32_MIN, "-2,147,483,648"},
      {INT32_MAX, "2,147,483,647$"},
  };
  for (const auto& [v, want] : cases) EXPECT_EQ(FormatMoney(v), want) << v;
  SetNumberSeparators('.', ',');
  EXPECT_EQ(FormatMoney(1500000), "1.500.000$");
  // The separators are not part of the campaign, so they would outlast this test; the comma and
  // point are put back for the tests that follow.
  SetNumberSeparators(',', '.');
}

TEST_F(TextsTest, WeightInKilogramsOrTenthsOfATonne) {
  SetNumberSeparators(',', '.');
  // From 500 kg up the weight is shown in tonnes, with halves of a tenth rounded up and a zero
  // tenth dropped: 1950 becomes 2.0 and so "2 T". 1450 must round up although 1.45 as a double
  // lies just below the half. Negative weights stay in kilograms.
  const std::pair<int32_t, const char*> cases[] = {
      {0, "0 kg"},        {350, "350 kg"},   {499, "499 kg"},   {500, "0.5 T"},
      {549, "0.5 T"},     {550, "0.6 T"},    {1000, "1 T"},     {1449, "1.4 T"},
      {1450, "1.5 T"},    {1950, "2 T"},     {20000, "20 T"},   {-120, "-120 kg"},
      {INT32_MAX, "2147483.6"},  // cut to nine characters
  };
  for (const auto& [kg, want] : cases) EXPECT_EQ(FormatWeight(kg), want) << kg;
  SetNumberSeparators('.', ',');
  EXPECT_EQ(FormatWeight(1450), "1,5 T");
  SetNumberSeparators(',', '.');
}

TEST_F(TextsTest, ClockTimeAndSpaces) {
  camp.game.Hour = 0;
  camp.game.Minute = 0;
  EXPECT_EQ(FormatClockTime(camp), "00:00");
  camp.game.Hour = 9;
  camp.game.Minute = 5;
  EXPECT_EQ(FormatClockTime(camp), "09:05");
  camp.game.Hour = 23;
  camp.game.Minute = 59;
  EXPECT_EQ(FormatClockTime(camp), "23:59");

  // A negative count gives an empty text, and anything above 51 is cut to 51.
  EXPECT_EQ(Spaces(-5), "");
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(1), " ");
  EXPECT_EQ(Spaces(51), std::string(51, ' '));
  EXPECT_EQ(Spaces(127), std::string(51, ' '));
}

// ---------------------------------------------------------------- line path

TEST(LinePathTest, PointsAlongTheMajorAxis) {
  struct Case {
    word x0, y0, x1, y1;
    // The longer axis moves by step, and the shorter one by step x its length / the longer length,
    // cut to a whole number: from 100,50 to 0,0 that is 25 x 50 / 100 = 12. A point less than 3
    // short of the end is dropped, so length 52 loses the point at 50 and length 53 keeps it.
    byte step;
    std::vector<std::pair<int, int>> points;
  } cases[] = {
      {0, 0, 100, 0, 25, {{25, 0}, {50, 0}, {75, 0}}},
      {0, 0, 25, 0, 25, {}},
      {0, 0, 26, 0, 25, {}},  // one point, too close to the end
      {0, 0, 28, 0, 25, {{25, 0}}},
      {0, 0, 52, 0, 25, {{25, 0}}},
      {0, 0, 53, 0, 25, {{25, 0}, {50, 0}}},
      {100, 50, 0, 0, 25, {{75, 38}, {50, 26}, {25, 14}}},  // minor step 12 falls short of the end
      {10, 10, 20, 90, 25, {{13, 35}, {16, 60}, {19, 85}}},
      {40, 40, 40, 40, 25, {}},
      {0, 0, 100, 0, 0, {}},  // no step: no path
  };
  for (const Case& c : cases) {
    TLinePath path;
    // Filled with a value that no row expects in an unused entry, so the loop below notices
    // entries that were not reset to zero.
    for (auto& p : path) p = TPathPoint{7, 7};
    ComputeLinePath(c.x0, c.y0, c.x1, c.y1, c.step, path);
    // Entry 0 is not a point: its X holds the number of points, which start at entry 1.
    ASSERT_EQ(path[0].X, int(c.points.size())) << c.x0 << "," << c.y0 << " -> " << c.x1 << "," << c.y1;
    EXPECT_EQ(path[0].Y, 0);
    for (int k = 1; k <= MaxPathPoints; ++k) {
      const std::pair<int, int> want = k <= int(c.points.size()) ? c.points[k - 1] : std::pair<int, int>{0, 0};
      EXPECT_EQ(path[k].X, want.first) << "point " << k;
      EXPECT_EQ(path[k].Y, want.second) << "point " << k;
    }
  }
}

TEST(LinePathTest, LongLinesStopAtTheCapacity) {
  TLinePath path;
  ComputeLinePath(0, 0, 799, 599, 1, path);
  EXPECT_EQ(path[0].X, MaxPathPoints);
  // The path is cut off at the capacity, not spread over the line: point 50 is still 50 steps from
  // the start. The true line would be at y = 37 there, but the minor step is rounded down before
  // it is added up.
  EXPECT_EQ(path[50].X, 50);
  EXPECT_EQ(path[50].Y, 0);  // 599 x 1 div 799 = 0 per point
}

// ---------------------------------------------------------------- fixture with a tiny catalogue

namespace {

// The values are indexes into the campaign's catalogue; SetUp fills the entries through Item.
enum : word {
  kHero = 1,
  kBigPlane = 100,   // cargo plane, 20 t, 500 mph
  kSmallPlane = 101, // cargo plane, 10 t, 400 mph
  kFighter = 102,
  kHelicopter = 103,  // Attack helicop.
  kSoldier = 104,
  kSecretary = 105,  // unique, free
  kLeader = 106,     // unique, held by the enemy
  kBomber = 107,
  kTank = 108,
  kHandGun = 109,
  kPolitician = 110,
  kHero2 = 2,
};

class OwnedUnitsTest : public CampaignTest {
 protected:
  // Diagnostics show on the screens' view, as in the game, and reach the scripted message boxes.
  ScreenView screens;
  // Must be declared after the view it points to. Members are destroyed in reverse order, so the
  // earlier view is back in force before this one goes away. The nullptr leaves the rolls as they
  // are.
  PlayWith showing{&screens, nullptr};
  CountingClock clock;
  RecordingPlayer player;

  OwnedUnitsTest() : CampaignTest(Start::Empty) {}

  void SetUp() override {
    CampaignTest::SetUp();
    SetClock(&clock);
    SetSoundPlayer(&player);
    // Silences the diagnostics of the slot functions; the test that wants to see them sets this to
    // 0.
    Settings.ReleaseMode = 1;
    camp.game.CountryCount = 117;
    // An odd starting speed, so a test can tell whether the speed was worked out anew or left
    // alone.
    camp.game.Speed = 1;
    // The folder need not exist: the recording player just keeps the paths, and the sound test
    // looks for this beginning.
    DataFolder = "/nowhere/kormak";
    camp.catalogue[0].Id = 200;
    Item(kHero, 5, 7, 90, 250000);
    Item(kHero2, 5, 7, 80, 0);
    // Capacities are in tonnes while weights and the campaign's cargo totals are in kilograms, so
    // 20 here adds 20000 there.
    Item(kBigPlane, 3, 2, 30000, 8000000).CargoCapacity = 20;
    camp.catalogue[kBigPlane].Speed = 500;
    Item(kSmallPlane, 3, 2, 15000, 3000000).CargoCapacity = 10;
    camp.catalogue[kSmallPlane].Speed = 400;
    Item(kFighter, 3, 5, 15000, 20000000);
    Item(kHelicopter, 3, 4, 5000, 4000000);
    Item(kSoldier, 5, 5, 100, 2000);
    Item(kSecretary, 4, 1, 60, 50000).Rank = 3;
    camp.catalogue[kSecretary].Unique = 1;
    Item(kLeader, 5, 7, 90, 300000).Unique = 1;
    camp.catalogue[kLeader].Holder = 100;
    Item(kBomber, 3, 7, 40000, 30000000);
    Item(kTank, 2, 6, 40000, 1000000);
    Item(kHandGun, 1, 1, 2, 300);
    Item(kPolitician, 4, 4, 80, 1);
  }
  void TearDown() override {
    // The player is a member of the fixture, so it is taken out of use before the fixture is
    // destroyed.
    SetSoundPlayer(nullptr);
    CampaignTest::TearDown();
  }
  // Fills the common fields of one catalogue entry and returns a reference to it, so the caller
  // can set a further field in the same statement.
  TItem& Item(word id, byte cat, byte kind, int32_t weight, int32_t price) {
    TItem& it = camp.catalogue[id];
    it.Id = id;
    it.Category = cat;
    it.Kind = kind;
    it.Weight = weight;
    it.Price = price;
    // Skills count from 1 and depend on the id, so a copy from a wrong place shows up: the tank,
    // 108 % 7 = 3, gets 4 to 8.
    for (int s = 1; s <= 5; ++s) it.Skills[s] = sbyte(id % 7 + s);
    return it;
  }
};

}  // namespace

TEST_F(OwnedUnitsTest, CargoPlanesSetCapacityAndSpeed) {
  const byte a = AddOwnedUnit(camp, kBigPlane, 0, 0);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(camp.game.MaxCargo, 20000);
  // The plane's own weight of 30000 is not booked; its whole capacity is free.
  EXPECT_EQ(camp.game.FreeCargo, 20000);
  EXPECT_EQ(camp.game.Speed, 500);

  const byte b = AddOwnedUnit(camp, kSmallPlane, 0, 0);
  EXPECT_EQ(camp.game.MaxCargo, 30000);
  EXPECT_EQ(camp.game.FreeCargo, 30000);
  // The slowest plane travelling with the agency sets the speed, while the capacities add up.
  EXPECT_EQ(camp.game.Speed, 400);

  // A plane kept by a station changes nothing of the totals.
  AddOwnedUnit(camp, kSmallPlane, 0, 12);
  EXPECT_EQ(camp.game.MaxCargo, 30000);
  EXPECT_EQ(camp.game.Speed, 400);

  AddOwnedUnit(camp, kTank, 0, 0);
  // Free cargo may go below zero: 30000 - 40000. It is not held at 0, since later removals have to
  // add up again.
  EXPECT_EQ(camp.game.FreeCargo, -10000);

  RemoveOwnedUnit(camp, b);
  EXPECT_EQ(camp.game.Speed, 500);
  EXPECT_EQ(camp.game.MaxCargo, 20000);
  RemoveOwnedUnit(camp, a);
  // 3000 is the speed with no cargo plane along. The small plane at station 12 still exists but
  // does not count.
  EXPECT_EQ(camp.game.Speed, 3000);
  EXPECT_EQ(camp.game.MaxCargo, 0);
  EXPECT_EQ(camp.game.FreeCargo, -40000);
}

TEST_F(OwnedUnitsTest, EscortUnitsTakeTheirWeight) {
  camp.game.FreeCargo = 50000;
  AddOwnedUnit(camp, kFighter, 0, 0);
  EXPECT_EQ(camp.game.FreeCargo, 50000);  // aircraft fly along
  AddOwnedUnit(camp, kBomber, 0, 0);
  EXPECT_EQ(camp.game.FreeCargo, 50000);
  const byte h = AddOwnedUnit(camp, kHelicopter, 0, 0);
  // Helicopters share the category of fighters and bombers but are loaded as cargo, so their 5000
  // is taken off.
  EXPECT_EQ(camp.game.FreeCargo, 45000);
  const byte s = AddOwnedUnit(camp, kSoldier, 0, 0);
  EXPECT_EQ(camp.game.FreeCargo, 44900);
  AddOwnedUnit(camp, kSoldier, 0, 30);  // at a station
  EXPECT_EQ(camp.game.FreeCargo, 44900);
  RemoveOwnedUnit(camp, s);
  RemoveOwnedUnit(camp, h);
  EXPECT_EQ(camp.game.FreeCargo, 50000);
  EXPECT_EQ(camp.game.Speed, 1);  // untouched without a cargo plane

  // A cargo purchase of fighters takes their weight: the exemption is for units only.
  ApplyCargoChange(camp, -1, kFighter, 0, 2, 0);
  // Two fighters of 15000 each are taken off 50000; the call with +1 books the same weight back.
  EXPECT_EQ(camp.game.FreeCargo, 20000);
  ApplyCargoChange(camp, +1, kFighter, 0, 2, 0);
  EXPECT_EQ(camp.game.FreeCargo, 50000);
}

TEST_F(OwnedUnitsTest, SlotIsFilledFromTheCatalogue) {
  // A slot counts as taken when its Item is not 0; writing that field is enough to make the search
  // go on to slot 2.
  camp.ownedUnits[1].Item = kSoldier;  // taken
  const byte slot = AddOwnedUnit(camp, kTank, 0, 9);
  ASSERT_EQ(slot, 2);
  const TAgencyUnit& u = camp.ownedUnits[slot];
  EXPECT_EQ(u.Item, kTank);
  for (int s = 1; s <= 5; ++s) EXPECT_EQ(u.Skills[s], camp.catalogue[kTank].Skills[s]);
  EXPECT_EQ(u.Category, 2);
  EXPECT_EQ(u.Kind, 6);
  EXPECT_EQ(u.Location, 9);
  EXPECT_EQ(u.Value, 1000000);
  EXPECT_EQ(u.Experience, 0);
  EXPECT_EQ(u.Rank, 0);

  // Values that a new unit does not have, to show that removal wipes them and the next unit in
  // this slot cannot inherit them.
  camp.ownedUnits[slot].Experience = 75;
  camp.ownedUnits[slot].Converted = 1;
  RemoveOwnedUnit(camp, slot);
  EXPECT_EQ(camp.ownedUnits[slot].Item, 0);
  EXPECT_EQ(camp.ownedUnits[slot].Experience, 0);
  EXPECT_EQ(camp.ownedUnits[slot].Converted, 0);
  EXPECT_EQ(AddOwnedUnit(camp, kBigPlane, 0, 4), 2);  // the freed slot is the first free one again
  EXPECT_EQ(camp.ownedUnits[2].CargoCapacity, 20);
}

TEST_F(OwnedUnitsTest, FullTableRefusesAndKeepsTheCharacter) {
  AddOwnedUnit(camp, kHero, 100, 0);
  for (int s = 1; s <= MaxOwnedUnits; ++s) ASSERT_EQ(AddOwnedUnit(camp, kSoldier, 0, 5), s);
  const int32_t free = camp.game.FreeCargo;
  // 0 means that no slot was free, but it is also the character's slot. A caller must not use the
  // result as an index without telling the two apart, and the refused unit must not land on the
  // character, as checked below.
  EXPECT_EQ(AddOwnedUnit(camp, kSecretary, 0, 0), 0);
  EXPECT_EQ(camp.game.FreeCargo, free);
  EXPECT_EQ(camp.catalogue[kSecretary].Holder, 0);  // nothing joined, so nothing is held
  EXPECT_EQ(camp.ownedUnits[0].Item, kHero);
  // This index lies beyond the slots just filled, or it would hold a soldier.
  EXPECT_EQ(camp.ownedUnits[240].Item, 0);
  RemoveOwnedUnit(camp, 240);  // never used: nothing to do
  RemoveOwnedUnit(camp, 7);    // a slot frees up again
  EXPECT_EQ(AddOwnedUnit(camp, kTank, 0, 5), 7);
}

TEST_F(OwnedUnitsTest, CharacterSlotAndReplacement) {
  camp.game.FreeCargo = 1000;
  EXPECT_EQ(AddOwnedUnit(camp, kHero, 100, 0), 0);
  EXPECT_EQ(camp.ownedUnits[0].Item, kHero);
  // SetUp did not mark this item as unique; choosing it as the character does, so nobody else can
  // hold it.
  EXPECT_EQ(camp.catalogue[kHero].Unique, 1);
  EXPECT_EQ(camp.catalogue[kHero].Holder, 10);
  EXPECT_EQ(camp.game.FreeCargo, 910);
  // Choosing again replaces the character; only the new one's weight is booked.
  AddOwnedUnit(camp, kHero2, 100, 0);
  EXPECT_EQ(camp.ownedUnits[0].Item, kHero2);
  // The first character's 90 is given back before the second one's 80 is taken: 910 + 90 - 80 =
  // 920.
  EXPECT_EQ(camp.game.FreeCargo, 920);
  // The character is not part of the net worth.
  EXPECT_EQ(AgencyProfit(camp), 0);
}

TEST_F(OwnedUnitsTest, UniqueHoldersFollowTheUnit) {
  const byte s = AddOwnedUnit(camp, kSecretary, 0, 0);
  EXPECT_EQ(camp.catalogue[kSecretary].Holder, 10);
  RemoveOwnedUnit(camp, s);
  EXPECT_EQ(camp.catalogue[kSecretary].Holder, 0);
  std::set<int> origins;
  for (int round = 0; round < 40; ++round) {
    // Moves the time on so that a draw seeded from the clock differs from round to round;
    // otherwise the 40 rounds could give the same country.
    clock.Ticks += 7919;
    const byte again = AddOwnedUnit(camp, kSecretary, 0, 0);
    EXPECT_EQ(camp.catalogue[kSecretary].Holder, 10);
    RemoveOwnedUnit(camp, again);
    EXPECT_EQ(camp.catalogue[kSecretary].Holder, 0);
    EXPECT_GE(camp.catalogue[kSecretary].Origin, 1);
    EXPECT_LE(camp.catalogue[kSecretary].Origin, 117);
    origins.insert(camp.catalogue[kSecretary].Origin);
  }
  EXPECT_GT(origins.size(), 10u);

  const byte l = AddOwnedUnit(camp, kLeader, 0, 0);
  // 11 and not 10 records that the item came from the enemy, so removal can hand it back to holder
  // 100 and leave its Origin alone. An item that was free goes back to 0.
  EXPECT_EQ(camp.catalogue[kLeader].Holder, 11);
  camp.catalogue[kLeader].Origin = 42;
  RemoveOwnedUnit(camp, l);
  EXPECT_EQ(camp.catalogue[kLeader].Holder, 100);
  EXPECT_EQ(camp.catalogue[kLeader].Origin, 42);
  EXPECT_TRUE(adapters.dialogs.Messages.empty());  // release mode: no diagnostics
}

TEST_F(OwnedUnitsTest, SecondUnitOfAHeldItemAndDiagnostics) {
  Settings.ReleaseMode = 0;
  AddOwnedUnit(camp, kHero, 100, 0);
  // The item is already held by the character. The unit still gets a slot, the holder stays 10,
  // and the clash is reported.
  const byte copy = AddOwnedUnit(camp, kHero, 0, 0);
  EXPECT_EQ(camp.catalogue[kHero].Holder, 10);
  ASSERT_EQ(adapters.dialogs.Texts(), std::vector<std::string>{"OwnedUnits: filling a slot failed"});
  RemoveOwnedUnit(camp, copy);  // frees the item although the character still carries it
  EXPECT_EQ(camp.catalogue[kHero].Holder, 0);
  const byte again = AddOwnedUnit(camp, kHero, 0, 0);
  // A holder that is neither 10 nor 11 is not the agency's to release: removal leaves it as it is
  // and reports the mismatch.
  camp.catalogue[kHero].Holder = 55;
  RemoveOwnedUnit(camp, again);
  EXPECT_EQ(camp.catalogue[kHero].Holder, 55);
  EXPECT_EQ(adapters.dialogs.Texts().back(), "OwnedUnits: clearing a slot failed");
}

TEST_F(OwnedUnitsTest, CargoDebugMessagesWhenAsked) {
  // Separate from the diagnostics: these messages appear although SetUp has switched release mode
  // on.
  camp.game.DebugMessages = 1;
  camp.game.FreeCargo = 500;
  AddOwnedUnit(camp, kSoldier, 0, 0);
  EXPECT_EQ(adapters.dialogs.Texts(), std::vector<std::string>{"Cargo changed, free cargo now: 400"});
  AddOwnedUnit(camp, kBigPlane, 0, 0);  // the plane's branch has no message
  EXPECT_EQ(adapters.dialogs.Texts().size(), 1u);
}

TEST_F(OwnedUnitsTest, FitsAndSparePlanes) {
  camp.game.FreeCargo = -100;
  EXPECT_TRUE(CargoFits(camp, kBomber, 40000));
  EXPECT_TRUE(CargoFits(camp, kFighter, 1));
  EXPECT_FALSE(CargoFits(camp, kHelicopter, 5000));
  // Even a weight of 0 fails, because the comparison is with the free cargo itself and 0 is more
  // than -100.
  EXPECT_FALSE(CargoFits(camp, kSoldier, 0));
  camp.game.FreeCargo = 100;
  EXPECT_TRUE(CargoFits(camp, kSoldier, 100));
  EXPECT_FALSE(CargoFits(camp, kSoldier, 101));

  EXPECT_FALSE(HasSpareCargoPlane(camp));
  AddOwnedUnit(camp, kBigPlane, 0, 0);
  // A single plane is not spare; it takes a second one.
  EXPECT_FALSE(HasSpareCargoPlane(camp));
  AddOwnedUnit(camp, kSmallPlane, 0, 33);  // kept by a station, still counts
  EXPECT_TRUE(HasSpareCargoPlane(camp));
}

TEST_F(OwnedUnitsTest, CountryLevelAdmitsRanks) {
  // Lowest and highest rank admitted for levels 1 to 5; row 0 is there to let the level be the
  // index. Country 5 at level 3 takes ranks 1 and 2, country 6 at level 5 takes 1 to 3.
  const int ranges[6][2] = {{0, 0}, {0, 1}, {0, 1}, {1, 2}, {1, 2}, {1, 3}};
  for (int l = 1; l <= 5; ++l) camp.rankRangeByLevel[l] = TRankRange{ranges[l][0], ranges[l][1]};
  camp.countries[5].Level = 3;
  camp.countries[6].Level = 5;
  camp.countries[7].Level = 0;  // not a built country
  for (byte rank = 0; rank <= 3; ++rank) {
    camp.catalogue[kTank].Rank = rank;
    EXPECT_EQ(UnitFitsCountryLevel(camp, kTank, 5), rank == 1 || rank == 2) << int(rank);
    EXPECT_EQ(UnitFitsCountryLevel(camp, kTank, 6), rank >= 1) << int(rank);
  }
  EXPECT_TRUE(UnitFitsCountryLevel(camp, kSecretary, 5));  // hired people fit everywhere, rank 3 or not
  EXPECT_TRUE(UnitFitsCountryLevel(camp, kSecretary, 1));
  EXPECT_FALSE(UnitFitsCountryLevel(camp, kTank, 7));
  EXPECT_FALSE(UnitFitsCountryLevel(camp, kTank, 0));
}

TEST_F(OwnedUnitsTest, ProfitSumsCashCargoStationsAndUnits) {
  camp.countries[4].Level = 3;
  camp.stations[2].Country = 4;
  camp.stations[2].Type = 2;
  const int32_t station = StationPrice(camp, 4, 2, 0);
  // With a station price of 0 the sums below would hold even if stations were left out.
  ASSERT_GT(station, 0);
  camp.game.Cash = 5000000;
  const byte t = AddOwnedUnit(camp, kTank, 0, 0);
  AddOwnedUnit(camp, kHero, 100, 0);
  // Cash, tank and station add up to exactly this, so a profit of 0 also shows that the
  // character's price of 250000 is not counted.
  camp.game.StartingCapital = 5000000 + 1000000 + station;
  EXPECT_EQ(AgencyProfit(camp), 0);

  camp.ownedUnits[t].Value = 1200000;  // the price paid counts, not the catalogue price
  // Entry 0 holds the number of cargo entries in its Id, so with 2 the third one is ignored. The
  // two counted entries give 1500 x 200 = 300000 and 7 x 3 = 21.
  camp.cargoItems[0].Id = 2;
  camp.cargoItems[1].Price = 1500;
  camp.cargoItems[1].Quantity = 200;
  camp.cargoItems[2].Price = 7;
  camp.cargoItems[2].Quantity = 3;
  camp.cargoItems[3].Price = 999999;  // beyond the count
  camp.cargoItems[3].Quantity = 9;
  camp.game.Cash = 100;
  EXPECT_EQ(AgencyProfit(camp), 100 + 300000 + 21 + station + 1200000 - camp.game.StartingCapital);

  // Sums beyond 32 bits stop at the limit instead of turning round.
  camp.game.Cash = INT32_MAX;
  camp.game.StartingCapital = 0;
  EXPECT_EQ(AgencyProfit(camp), INT32_MAX);
  camp.game.Cash = INT32_MIN;
  camp.game.StartingCapital = INT32_MAX;
  EXPECT_EQ(AgencyProfit(camp), INT32_MIN);
}

TEST_F(OwnedUnitsTest, SoundsByUnitKind) {
  // The key is category x 10 + kind: the tank, 2 and 6, gives 26, and the helicopter, 3 and 4,
  // gives 34.
  PlaySoundEffect(camp, kTank);
  PlaySoundEffect(camp, ClickSound);
  PlaySoundEffect(camp, kHelicopter);
  PlaySoundEffect(camp, kHandGun);    // key 11: no file
  PlaySoundEffect(camp, kPolitician);  // key 44: no file
  PlaySoundEffect(camp, 0);
  PlaySoundEffect(camp, 5000);        // beyond the catalogue
  // Seven calls leave three sounds: units without a file, item 0 and ids outside the catalogue are
  // passed over silently.
  ASSERT_EQ(player.Played.size(), 3u);
  EXPECT_EQ(FileName(player.Played[0]), "1_art30.WAV");
  EXPECT_EQ(FileName(player.Played[1]), "1CLICK.wav");
  EXPECT_EQ(FileName(player.Played[2]), "1_MGun4.WAV");
  // With position 0, rfind tries just the beginning, so this checks that the path starts with the
  // data folder.
  EXPECT_EQ(player.Played[0].rfind("/nowhere/kormak/", 0), 0u);
  EXPECT_NE(player.Played[0].find("EFF"), std::string::npos);

  // Every key that has a sound.
  const std::pair<int, const char*> keys[] = {
      {21, "1_rafal.WAV"}, {22, "1_art20.WAV"}, {23, "1_art26.WAV"}, {24, "1_art26.WAV"}, {25, "1_art25.WAV"},
      {26, "1_art30.WAV"}, {31, "1_jet.WAV"},   {32, "1_jet.WAV"},   {33, "1_jet.WAV"},   {34, "1_MGun4.WAV"},
      {35, "1_jetF.WAV"},  {36, "1_jetF.WAV"},  {37, "1_jetB.WAV"},  {41, "1_kiss.WAV"},  {42, "1_kiss.WAV"},
      {43, "1_LAW.WAV"},   {51, "1_crimi.WAV"}, {52, "1_crimi.WAV"}, {53, "1_Mgun3.WAV"}, {54, "1_Mgun1.WAV"},
      {55, "1_Mgun1.WAV"}, {56, "1_Mgun2.WAV"}, {57, "1_agent.WAV"}, {58, "1_art05.WAV"}, {59, "1_art05.WAV"},
  };
  for (const auto& [key, file] : keys) EXPECT_STREQ(SoundFileForKey(key), file) << key;
  // These include the keys right next to the groups above, such as 20 and 27 around 21 to 26; they
  // give nullptr, not an empty name.
  for (int key : {11, 17, 20, 27, 38, 44, 50, 60, 61, 71}) EXPECT_EQ(SoundFileForKey(key), nullptr) << key;
}
