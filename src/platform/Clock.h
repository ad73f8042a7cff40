// The one clock of the program: tick count, time of day and busy waits, replaceable by a fake in tests.
#pragma once

#include <cstdint>

struct TTimeOfDay {
  int Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

class IClock {
 public:
  virtual ~IClock() = default;
  // Milliseconds since some fixed point (the system's tick count).
  virtual uint32_t TickCount() = 0;
  virtual TTimeOfDay LocalTime() = 0;
  virtual TTimeOfDay UniversalTime() = 0;
  // Busy wait: input and timers are not processed meanwhile; what was drawn stays visible.
  virtual void BusyWait(uint32_t ms) = 0;
};

// The clock in force; the real one unless a test installed another.
IClock& Clock();
// Installs a clock (nullptr restores the real one). The caller keeps ownership.
void SetClock(IClock* clock);

// A clock that only moves when told to, or by its own busy waits: waits take no real time.
class FakeClock : public IClock {
 public:
  uint32_t Ticks = 1000;
  // Each reading of the tick count or time advances it by this much, so loops that wait for a change end.
  uint32_t StepPerRead = 1;
  uint32_t TickCount() override {
    uint32_t t = Ticks;
    Ticks += StepPerRead;
    return t;
  }
  TTimeOfDay LocalTime() override { return FromTicks(TickCount()); }
  TTimeOfDay UniversalTime() override { return FromTicks(TickCount()); }
  void BusyWait(uint32_t ms) override { Ticks += ms; }
  static TTimeOfDay FromTicks(uint32_t t) {
    uint32_t ms = t % 86400000u;
    return TTimeOfDay{int(ms / 3600000u), int(ms / 60000u % 60u), int(ms / 1000u % 60u), int(ms % 1000u)};
  }
};

// Puts everything drawn so far on the screen without delivering any event (the windows define it).
void FlushScreen();
