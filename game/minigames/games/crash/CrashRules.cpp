/*
 * Computes the numbers of a crash round without keeping state. The result of ChooseCrashPoint
 * decides the range ChooseTimeToCrash draws from, and both values feed Formula, which scales
 * ExpForm to run from 1 to the crash point.
 */
#include "game/minigames/games/crash/CrashRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace pofo {

float CrashRules::ChooseCrashPoint(int roundsPlayed, bool staked, float hashPoint, float r, const Uniform& uniform) {
    float point;
    if (roundsPlayed > 3) point = (hashPoint < 1.f || r < 0.2f) ? 1.f : hashPoint;
    else point = staked ? uniform(1.75f, 3.2f) : uniform(1.75f, 22.52f);
    if (point == 1.f) point = 1.f + uniform(0.01f, 0.05f);
    return point;
}

float CrashRules::ChooseTimeToCrash(float crashPoint, float lastFrameSeconds, const Uniform& uniform) {
    float t;
    if (crashPoint <= 1.05f) t = 2.f * lastFrameSeconds;
    else if (crashPoint < 3.f) t = uniform(4.f, 20.f);
    else if (crashPoint < 15.f) t = uniform(10.f, 30.f);
    else t = crashPoint * uniform(0.5f, 2.f);
    return std::min(t, 60.f);
}

float CrashRules::Base(float crashPoint) { return std::max(crashPoint / 10.f, 2.f); }

// Subtracting low makes p = 0 land on 0. With base 2 and p = 0.5 this is (0.5 - 0.25) / 0.75, a
// third, so Formula gives 2.00 halfway to a crash at 4.
float CrashRules::ExpForm(float p, float base) {
    const float low = std::pow(base, -2.f);
    const float v = (std::pow(base, 2.f * p - 2.f) - low) / (1.f - low);
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

float CrashRules::Formula(float timer, float timeToCrash, float crashPoint) {
    const float p = timeToCrash > 0 ? timer / timeToCrash : 1.f;
    return 1.f + (crashPoint - 1.f) * ExpForm(p, Base(crashPoint));
}

int CrashRules::Payout(float multiplier, int stake, bool jobGame) {
    if (stake <= 0 || !(multiplier > 0)) return 0;
    // Truncated before doubling: 1.5 x 3 pays 4, or 8 in a job game, not 9.
    double pay = std::trunc(double(multiplier) * double(stake)) * (jobGame ? 2.0 : 1.0);
    return pay >= double(INT_MAX) ? INT_MAX : int(pay);
}

int CrashRules::StakeFor(int coins, float fraction) {
    if (coins <= 0 || !(fraction > 0)) return 0;
    // In double: in single precision 16,777,219 x 1 rounds up past the coins.
    double stake = std::trunc(double(coins) * double(std::min(fraction, 1.f)));
    return int(std::min(stake, double(coins)));
}

}  // namespace pofo
