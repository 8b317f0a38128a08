/*
 * Holds the event's calculations as free functions that keep no state between calls. The random
 * ones take the caller's generator and advance it, so equal seeds and equal call orders repeat the
 * same results with the same standard library. Several rely on ranges that the content loader
 * enforces, such as a largest count of at least 3.
 */
#include "game/event/EventRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/core/EconomySystem.h"

namespace pofo::event {

// With a balance of -200 and a prize of 50000 this gives 50200, which brings the balance to 50000.
int64_t PrizeToAdd(int balance, int prize) {
    const int64_t b = balance, p = prize;
    return b < 0 ? p - b : p;
}

// Zero or a negative amount pays nothing. 5000000000 coins go out as 2147483647 twice and then
// 705032706.
void PayWide(int64_t coins) {
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    while (coins > 0) {
        const int64_t part = std::min(coins, kMax);
        EconomySystem::AddMoney(int(part));
        coins -= part;
    }
}

// A secs of 0 or less jumps straight to the target. From 0 to 10000 with t 0.4 and secs 1.6, k is
// 0.25 and the result is 2500.
int CountStep(int value, int target, float t, float secs) {
    const double k = secs > 0 ? std::clamp(double(t) / double(secs), 0.0, 1.0) : 1.0;
    const double next = double(value) + (double(target) - double(value)) * k;
    return int(std::nearbyint(next));  // the default rounding mode is half to even
}

std::string PanelLabel(int index, const std::string& name) { return "#" + std::to_string(index + 1) + ":\n" + name; }
std::string AttemptsLabel(int attemptsBegun) { return "INTENTOS RESTANTES:\n" + std::to_string(3 - attemptsBegun); }
std::string QuantityLabel(int n) { return "CANTIDAD:\n" + std::to_string(n); }
std::string ChooseLabel(int n) { return "ELIGE EN:\n" + std::to_string(n); }

// The middle pixel counts as right: on a 1080 wide screen 539 is left and 540 is right.
BridgeSide SideOfTouch(float touchX, int screenWidth) {
    return touchX < float(screenWidth / 2) ? BridgeSide::Left : BridgeSide::Right;
}

std::vector<BridgeSide> RandomPath(int steps, std::mt19937_64& rng) {
    std::bernoulli_distribution coin(0.5);
    std::vector<BridgeSide> path;
    for (int i = 0; i < steps; ++i) path.push_back(coin(rng) ? BridgeSide::Right : BridgeSide::Left);
    return path;
}

std::string PathText(const std::vector<BridgeSide>& path) {
    std::string out;
    for (BridgeSide s : path) out += s == BridgeSide::Left ? 'L' : 'R';
    return out;
}

// Needs the panels stored step by step, left before right: step 3 on the right is panel 7.
int PanelIndex(int step, BridgeSide side) { return 2 * step + (side == BridgeSide::Right ? 1 : 0); }

// Returns -1 for an empty list, so callers must check before indexing.
int DoorAtFront(const std::vector<float>& angles) {
    int best = -1;
    float bestValue = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // Folds any angle into -180 to 180 before comparing, so a door at 350 counts as 10 degrees
        // away and one at 725 as 5.
        float a = std::fmod(angles[i], 360.f);
        if (a < 0) a += 360.f;
        if (a > 180.f) a -= 360.f;
        const float v = std::fabs(a);
        if (best < 0 || v < bestValue) {
            best = int(i);
            bestValue = v;
        }
    }
    return best;
}

// The first opening returns 3 without touching the generator. The next two draw from 3 up to 10 or
// maxCount, whichever is less, so maxCount must be at least 3 for the range to be valid.
int FinalCount(int opened, int maxCount, std::mt19937_64& rng) {
    if (opened == 0) return 3;
    if (opened <= 2) return std::uniform_int_distribution<int>(3, std::min(10, maxCount))(rng);
    return std::uniform_int_distribution<int>(1, maxCount)(rng);
}

// The extra turns outweigh a step backwards: from door 7 to door 0 at 45 degrees the step is -315,
// and two turns make it 405.
float SpinAngle(int current, int next, float rotInterval, std::mt19937_64& rng) {
    return rotInterval * float(next - current) + 360.f * float(std::uniform_int_distribution<int>(2, 4)(rng));
}

}  // namespace pofo::event
