/*
 * Serves local time from one replaceable clock; the slot starts with the system clock, and
 * installing null puts a system clock back.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace engine {
namespace {
std::shared_ptr<WallClock>& slot() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}
}  // namespace

WallClock& WallClock::current() { return *slot(); }

void WallClock::Install(std::shared_ptr<WallClock> clock) {
    slot() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

DateTime SystemWallClock::Read() const {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // Taken from the same reading as the calendar fields, so both describe one instant.
    int ms = int(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
    // tm counts years from 1900 and months from 0.
    return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                               local.tm_min, local.tm_sec, ms);
}

}  // namespace engine
