// Pofo Crash: the hash draw against values computed independently (Python's hashlib/hmac with
// numpy float32), the round rules, payouts and stakes, and a bot playing the real scene.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "game/minigames/games/crash/CrashProbability.h"
#include "game/minigames/games/crash/CrashRules.h"

namespace {

using pofo::CrashProbability;
using pofo::CrashRules;

TEST(CrashDraw, SeedsGiveTheIndependentlyComputedPoints) {
    struct Case {
        const char* seed;
        float point;
    } cases[] = {
        {"5d3cc193d1477fec2430db5869e542cc267c2f3aa1d1eec6ee09fbc324e5af91", 2.58f},
        {"77e431c8f49dc4bc1ae2e3d77f07bdf8fac9f3c3881b1910eec35e0a8a6ebd66", 1.05f},
        {"1ce74f4613cb8896534c4d855c4db4dc8c33de9e32f1690fc1751c718619edf0", 1.47f},
        {"106806aa2e08a3ee464b615e9062ed41c1972dd002f22fc983d206bec4a21446", 2.46f},
        {"5c4c6d75d3a66ef1bf2a77590a00848200bc13a09199e5ed04175a6cc6d65491", 4.30f},
        {"c2f4557a260bd208724fb1e4981cbd403eb99c75a00df33992282f27385332c4", 65.90f},
        // The HMAC of this one is divisible by 25: an instant crash.
        {"1866c00833106f4dc405a2c1c0cd539872e7654b7d99df4e419c0f95f5290251", 1.f},
        // And this one draws under 1.
        {"38f4d336ee5458681ef898d7f84d7ce4401f6f14d06fbe346c0f1dc3ed61bc33", 0.97f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(CrashProbability::CrashPointFromHash(c.seed), c.point) << c.seed;
    // The seed itself is the SHA-256 of 64 strong random hex digits.
    auto [seed, point] = CrashProbability::GetRandomCrashGame();
    EXPECT_EQ(seed.size(), 64u);
    EXPECT_EQ(seed.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_TRUE(std::isfinite(point) && point >= 0.97f);
    EXPECT_EQ(CrashProbability::GenerateHash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(CrashDraw, DivisibilityAndTheDrawWhoseFloatDenominatorVanishes) {
    EXPECT_TRUE(CrashProbability::Divisible("0019", 25));
    EXPECT_FALSE(CrashProbability::Divisible("0001", 25));
    EXPECT_TRUE(CrashProbability::Divisible("00000000000000000000000000000000000000000000000000000000000003e8", 25));
    EXPECT_TRUE(CrashProbability::Divisible("019", 25));  // a short string reads as if padded on the left
    // a = 2^52 - 1 rounds to 2^52 in single precision; the point is computed exactly instead.
    const float p = CrashProbability::CrashPointFromHmac("fffffffffffff" + std::string(51, '0'));
    EXPECT_TRUE(std::isfinite(p));
    EXPECT_FLOAT_EQ(p, float((96.0 * 4503599627370496.0 + 1.0) / 100.0));
    EXPECT_FLOAT_EQ(CrashProbability::CrashPointFromHmac(std::string(64, '0')), 1.f);  // 0 is divisible
}

TEST(CrashRound, CrashPointsTimesAndTheCurve) {
    auto low = [](float min, float) { return min; };
    auto high = [](float, float max) { return max; };
    // First three staked rounds are softened, later ones take the hash draw.
    EXPECT_FLOAT_EQ(CrashRules::ChooseCrashPoint(1, true, 40.f, 0.9f, low), 1.75f);
    EXPECT_FLOAT_EQ(CrashRules::ChooseCrashPoint(3, true, 40.f, 0.9f, high), 3.2f);
    EXPECT_FLOAT_EQ(CrashRules::ChooseCrashPoint(2, false, 40.f, 0.9f, high), 22.52f);
    EXPECT_FLOAT_EQ(CrashRules::ChooseCrashPoint(4, true, 40.f, 0.9f, low), 40.f);
    EXPECT_FLOAT_EQ(CrashRules::ChooseCrashPoint(4, true, 40.f, 0.1f, low), 1.01f);   // one in five
    EXPECT_FLOAT_EQ(CrashRules::ChooseCrashPoint(4, true, 0.97f, 0.9f, high), 1.05f);  // under 1
    EXPECT_FLOAT_EQ(CrashRules::ChooseTimeToCrash(1.03f, 0.016f, high), 0.032f);
    EXPECT_FLOAT_EQ(CrashRules::ChooseTimeToCrash(2.f, 0.016f, high), 20.f);
    EXPECT_FLOAT_EQ(CrashRules::ChooseTimeToCrash(14.f, 0.016f, low), 10.f);
    EXPECT_FLOAT_EQ(CrashRules::ChooseTimeToCrash(40.f, 0.016f, high), 60.f);  // 80 s, capped
    for (float c : {1.5f, 3.f, 20.f, 200.f}) {
        EXPECT_FLOAT_EQ(CrashRules::Formula(0.f, 10.f, c), 1.f) << c;
        EXPECT_NEAR(CrashRules::Formula(10.f, 10.f, c), c, c * 1e-5f) << c;
        EXPECT_LT(CrashRules::Formula(5.f, 10.f, c), CrashRules::Formula(6.f, 10.f, c)) << c;
    }
}

TEST(CrashRound, PayoutsAndStakesNeverExceedWhatIsThere) {
    EXPECT_EQ(CrashRules::Payout(2.5f, 7, false), 17);
    EXPECT_EQ(CrashRules::Payout(2.5f, 7, true), 34);
    EXPECT_EQ(CrashRules::Payout(17.f, 2000000000, false), 2147483647);
    EXPECT_EQ(CrashRules::StakeFor(16777219, 1.f), 16777219);
    EXPECT_EQ(CrashRules::StakeFor(2147483647, 1.f), 2147483647);
    EXPECT_EQ(CrashRules::StakeFor(1000, 0.333f), 333);
    EXPECT_EQ(CrashRules::StakeFor(0, 1.f), 0);
    EXPECT_EQ(CrashRules::StakeFor(500, 0.f), 0);
}

}  // namespace
