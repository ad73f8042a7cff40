// The real clock: a steady millisecond tick, the time of day, and a busy wait that keeps the screen drawn.
#include "platform/Clock.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "platform/Form.h"

namespace {

TTimeOfDay FromTimePoint(std::chrono::system_clock::time_point now, bool universal) {
  std::time_t t = std::chrono::system_clock::to_time_t(now);
  std::tm parts{};
  if (universal)
    gmtime_r(&t, &parts);
  else
    localtime_r(&t, &parts);
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  if (ms < 0) ms += 1000;
  return TTimeOfDay{parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(ms)};
}

class RealClock : public IClock {
 public:
  uint32_t TickCount() override {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
    return static_cast<uint32_t>(ms);
  }
  TTimeOfDay LocalTime() override { return FromTimePoint(std::chrono::system_clock::now(), false); }
  TTimeOfDay UniversalTime() override { return FromTimePoint(std::chrono::system_clock::now(), true); }
  void BusyWait(uint32_t ms) override {
    // What was drawn goes on the screen; no event is delivered until the wait is over. The steady
    // clock makes a wait across midnight or a clock change end on time.
    FlushScreen();
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
      auto left = end - std::chrono::steady_clock::now();
      std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, std::chrono::milliseconds(1)));
    }
  }
};

IClock* g_clock = nullptr;

}  // namespace

IClock& Clock() {
  static RealClock real;
  return g_clock ? *g_clock : real;
}

void SetClock(IClock* clock) { g_clock = clock; }
