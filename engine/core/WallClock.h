#pragma once
// Local wall-clock time. Game code reads WallClock::Now() and never the OS clock, so day
// boundaries, offline drain and deadlines can be tested by moving a manual clock.
#include <memory>

#include "engine/core/DateTime.h"

namespace engine {

class WallClock {
public:
    virtual ~WallClock() = default;
    virtual DateTime Read() const = 0;

    static DateTime Now() { return current().Read(); }
    static DateTime Today() { return Now().Date(); }
    static WallClock& current();
    // Installs a clock for the whole app (the system clock when none is set).
    static void Install(std::shared_ptr<WallClock> clock);
};

// The device's local time.
class SystemWallClock : public WallClock {
public:
    DateTime Read() const override;
};

// A clock that moves only when told: headless runs advance it with the frames.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(DateTime start) : now_(start) {}
    DateTime Read() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(double seconds) { now_ = now_.AddSeconds(seconds); }

private:
    DateTime now_;
};

}  // namespace engine
