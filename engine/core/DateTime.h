#pragma once
// A local calendar date and time with millisecond precision (no time zone: the game only
// ever deals in the device's local time). Text forms use the invariant culture:
// "MM/dd/yyyy HH:mm:ss" for a full value, "MM/dd/yyyy" for a date.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DateTime {
public:
    constexpr DateTime() = default;
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                              int second = 0, int millisecond = 0);
    static DateTime FromMillis(int64_t millisSinceEpoch) { DateTime d; d.ms_ = millisSinceEpoch; return d; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 = Sunday
    int DayOfYear() const;

    DateTime Date() const;  // the same day at midnight
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    // this - other, in seconds.
    double SecondsSince(DateTime other) const { return double(ms_ - other.ms_) / 1000.0; }
    int64_t millis() const { return ms_; }

    std::string ToString() const;           // "MM/dd/yyyy HH:mm:ss"
    std::string ToShortDateString() const;  // "MM/dd/yyyy"
    std::string ToIso() const;              // "yyyy-MM-ddTHH:mm:ss"
    // Accepts the invariant full and date forms and ISO "yyyy-MM-dd[THH:mm:ss]". Surrounding
    // blanks are ignored; anything else (including out-of-range fields) is rejected.
    static std::optional<DateTime> Parse(std::string_view text);

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    int64_t ms_ = 0;  // since 1970-01-01 00:00 local
};

}  // namespace engine
