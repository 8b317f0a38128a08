/*
 * Converts between a count of milliseconds and calendar fields, and reads and writes the text
 * forms. The value is split by floor division into a day index and a time of day; CivilFromDays
 * turns the index into a date and DaysFromCivil goes back. Nothing is cached, so each getter
 * computes its field anew. Parse checks the ranges before it calls FromParts, which takes its
 * fields unchecked.
 */
#include "engine/core/DateTime.h"

#include <cmath>
#include <cstdio>

namespace engine {
namespace {

constexpr int64_t kMsPerDay = 86400000;

// Howard Hinnant's civil-calendar algorithms (public domain formulas).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day at the end; January and February
    // belong to the year before. 1970-01-01 thus becomes year 1969, era 4, year of era 369 and day
    // of year 306, and the result is 0.
    y -= m <= 2;
    // Integer division truncates towards zero; the shift by 399 makes it round down for negative
    // years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Five months from March on have 153 days, which gives the month starts without a table: April
    // has index 1, and (153 + 2) / 5 = 31 days lie before it.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year cycle has 146097 days; the last term moves day 0 from 0000-03-01 to 1970-01-01.
    return era * 146097 + int64_t(doe) - 719468;
}

struct Civil { int y; int m; int d; };

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days before dividing by 365. Day 1460 is the leap day that ends year 3:
    // 1460 - 1 = 1459, and 1459 / 365 = 3.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the March-based count: January and February go back to the following calendar year.
    return {int(y + (m <= 2)), int(m), int(d)};
}

// Rounds down, also below zero, so that one millisecond before 1970 falls on day -1 at
// 23:59:59.999 and not on day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Needs a month from 1 to 12. ValidParts tests the month first and relies on short-circuiting
    // to keep the index in range.
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

bool ValidParts(int y, int mo, int d, int h, int mi, int s) {
    return y >= 1 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= DaysInMonth(y, mo) &&
           h >= 0 && h < 24 && mi >= 0 && mi < 60 && s >= 0 && s < 60;
}

// Reads exactly `width` digits (or 1..width when `exact` is false).
bool ReadNum(std::string_view& t, int minWidth, int maxWidth, int& out) {
    int n = 0, v = 0;
    while (n < maxWidth && n < int(t.size()) && t[n] >= '0' && t[n] <= '9') v = v * 10 + (t[n++] - '0');
    // On failure neither the text nor `out` is changed. Digits beyond the maximum width stay in
    // the text, where the next separator test rejects them.
    if (n < minWidth) return false;
    t.remove_prefix(n);
    out = v;
    return true;
}

bool Eat(std::string_view& t, char c) {
    if (t.empty() || t[0] != c) return false;
    t.remove_prefix(1);
    return true;
}

}  // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, int ms) {
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    return FromMillis(days * kMsPerDay + ((hour * 60LL + minute) * 60 + second) * 1000 + ms);
}

static int64_t DayIndex(int64_t ms) { return FloorDiv(ms, kMsPerDay); }
static int64_t MsOfDay(int64_t ms) { return ms - DayIndex(ms) * kMsPerDay; }

int DateTime::Year() const { return CivilFromDays(DayIndex(ms_)).y; }
int DateTime::Month() const { return CivilFromDays(DayIndex(ms_)).m; }
int DateTime::Day() const { return CivilFromDays(DayIndex(ms_)).d; }
int DateTime::Hour() const { return int(MsOfDay(ms_) / 3600000); }
int DateTime::Minute() const { return int(MsOfDay(ms_) / 60000 % 60); }
int DateTime::Second() const { return int(MsOfDay(ms_) / 1000 % 60); }
int DateTime::Millisecond() const { return int(MsOfDay(ms_) % 1000); }
// The remainder can be negative, down to -6, so 11 (4 for Thursday plus 7) keeps the sum positive:
// day 0 gives 4, day -1 gives 10 % 7 = 3, a Wednesday.
int DateTime::DayOfWeek() const { return int((DayIndex(ms_) % 7 + 11) % 7); }  // 1970-01-01 was a Thursday
int DateTime::DayOfYear() const {
    Civil c = CivilFromDays(DayIndex(ms_));
    return int(DayIndex(ms_) - DaysFromCivil(c.y, 1, 1)) + 1;
}

DateTime DateTime::Date() const { return FromMillis(DayIndex(ms_) * kMsPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest millisecond, so a step of 0.0004 seconds leaves the value as it is.
    return FromMillis(ms_ + int64_t(std::llround(seconds * 1000.0)));
}

std::string DateTime::ToString() const {
    char buf[32];
    // Milliseconds are dropped, so a value that goes through text and Parse comes back at the
    // whole second.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(),
                  Minute(), Second());
    return buf;
}

std::string DateTime::ToShortDateString() const {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", Month(), Day(), Year());
    return buf;
}

std::string DateTime::ToIso() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(),
                  Minute(), Second());
    return buf;
}

std::optional<DateTime> DateTime::Parse(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\r' || t.back() == '\n')) t.remove_suffix(1);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    std::string_view r = t;
    // A '-' as fifth character settles the form, since a valid slash date has a digit or a slash
    // there.
    if (r.size() >= 5 && r[4] == '-') {  // ISO
        if (!ReadNum(r, 4, 4, y) || !Eat(r, '-') || !ReadNum(r, 2, 2, mo) || !Eat(r, '-') || !ReadNum(r, 2, 2, d))
            return std::nullopt;
        if (!r.empty()) {
            if (!(Eat(r, 'T') || Eat(r, ' '))) return std::nullopt;
            if (!ReadNum(r, 2, 2, h) || !Eat(r, ':') || !ReadNum(r, 2, 2, mi) || !Eat(r, ':') || !ReadNum(r, 2, 2, s))
                return std::nullopt;
        }
    } else {
        if (!ReadNum(r, 1, 2, mo) || !Eat(r, '/') || !ReadNum(r, 1, 2, d) || !Eat(r, '/') || !ReadNum(r, 4, 4, y))
            return std::nullopt;
        // This form is looser than ISO: the hour may have one digit and the seconds may be left
        // out, so "3/7/2024 9:05" reads as 2024-03-07T09:05:00.
        if (!r.empty()) {
            if (!Eat(r, ' ')) return std::nullopt;
            if (!ReadNum(r, 1, 2, h) || !Eat(r, ':') || !ReadNum(r, 2, 2, mi)) return std::nullopt;
            if (Eat(r, ':') && !ReadNum(r, 2, 2, s)) return std::nullopt;
        }
    }
    // Text left over after a complete value, such as a zone suffix, makes the whole input invalid,
    // as does a date like February 30.
    if (!r.empty() || !ValidParts(y, mo, d, h, mi, s)) return std::nullopt;
    return FromParts(y, mo, d, h, mi, s);
}

}  // namespace engine
