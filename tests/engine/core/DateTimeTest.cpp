/*
 * Checks calendar arithmetic and text forms, the replaceable wall clock and the seeded random
 * numbers. Most date results are compared through their ISO text, so a failure in ToIso shows up
 * across the date tests. The clock and the random generator are state shared by the whole process:
 * a test that installs a clock has to take it out again, and one that needs repeatable numbers has
 * to seed first.
 */
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"

using engine::DateTime;

TEST(DateTime, FormatsInvariantCulture) {
    DateTime t = DateTime::FromParts(2025, 6, 5, 9, 7, 3);
    EXPECT_EQ(t.ToString(), "06/05/2025 09:07:03");
    EXPECT_EQ(t.ToShortDateString(), "06/05/2025");
    EXPECT_EQ(t.ToIso(), "2025-06-05T09:07:03");
}

TEST(DateTime, ParseTable) {
    // A date without a time means midnight, leading zeros are optional in the slash form, and
    // spaces around the text are ignored. 02/29 is accepted for 2024 but must fail below for 2025,
    // which has no leap day.
    struct Case { const char* text; const char* iso; };
    const Case ok[] = {
        {"06/15/2025 10:00:00", "2025-06-15T10:00:00"},
        {"6/5/2025 9:07:03", "2025-06-05T09:07:03"},
        {"02/29/2024", "2024-02-29T00:00:00"},
        {"2025-06-15T10:00:00", "2025-06-15T10:00:00"},
        {" 2025-12-31 23:59:59 ", "2025-12-31T23:59:59"},
    };
    for (auto& c : ok) {
        auto t = DateTime::Parse(c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->ToIso(), c.iso) << c.text;
    }
    // Parsing takes the whole text or nothing: hour 24, missing seconds and a trailing PM are all
    // refused rather than partly read.
    for (const char* bad : {"", "garbage", "13/01/2025 00:00:00", "02/29/2025", "06/15/2025 24:00:00",
                            "2025-06-15T10:00", "06/15/2025 10:00:00 PM", "15.06.2025"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(DateTime, ArithmeticCrossesDayAndYearBoundaries) {
    DateTime t = DateTime::FromParts(2024, 12, 31, 23, 30, 0);
    EXPECT_EQ(t.AddSeconds(1800).ToIso(), "2025-01-01T00:00:00");
    EXPECT_EQ(t.AddDays(-365).ToIso(), "2024-01-01T23:30:00");  // 2024 is a leap year
    EXPECT_EQ(t.Date().ToIso(), "2024-12-31T00:00:00");
    EXPECT_DOUBLE_EQ(t.AddDays(1).SecondsSince(t), 86400.0);
    // Days count from Sunday as 0.
    EXPECT_EQ(DateTime::FromParts(2026, 12, 23).DayOfWeek(), 3);  // a Wednesday
    // A moment before 1970 is negative when counted from there, so splitting it into day and time
    // has to round down, not towards zero.
    EXPECT_EQ(DateTime::FromParts(1969, 12, 31, 12).ToIso(), "1969-12-31T12:00:00");
}

TEST(WallClock, ManualClockIsInstalledAppWide) {
    auto clock = std::make_shared<engine::ManualWallClock>(DateTime::FromParts(2025, 6, 15, 10));
    engine::WallClock::Install(clock);
    // The test keeps its own pointer to the installed clock, so moving it by 3600 s shows in
    // Now(): 10:00 becomes 11:00.
    clock->Advance(3600);
    EXPECT_EQ(engine::WallClock::Now().ToIso(), "2025-06-15T11:00:00");
    // Takes the manual clock out so that later tests do not run on a frozen time.
    engine::WallClock::Install(nullptr);
    EXPECT_GT(engine::WallClock::Now().Year(), 2000);
}

TEST(Random, SeedRepeatsAndRangesHold) {
    engine::Random::Seed(42);
    int a = engine::Random::Range(0, 1000);
    engine::Random::Seed(42);
    EXPECT_EQ(engine::Random::Range(0, 1000), a);
    for (int i = 0; i < 1000; ++i) {
        int v = engine::Random::Range(3, 6);
        // Whole-number ranges leave out the upper bound, so 3 to 6 gives 3, 4 or 5; the float
        // range below may reach its upper bound.
        EXPECT_TRUE(v >= 3 && v < 6);
        float f = engine::Random::Range(0.9f, 1.1f);
        EXPECT_TRUE(f >= 0.9f && f <= 1.1f);
    }
    // An empty range returns its lower bound.
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
}
