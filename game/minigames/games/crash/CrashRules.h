#pragma once
// The arithmetic of a crash round, apart from the screen: where it crashes, when, how the
// multiplier climbs, and what a stake pays. Uniform draws come in as callables so tests can
// pin them.
#include <functional>

namespace pofo {

class CrashRules {
public:
    using Uniform = std::function<float(float min, float max)>;

    // The first three staked rounds are softened; later ones take the hash draw, with one round
    // in five (and every draw under 1) crashing at once. A point of exactly 1 becomes 1.01-1.05.
    static float ChooseCrashPoint(int roundsPlayed, bool staked, float hashPoint, float r, const Uniform& uniform);
    // Seconds until the crash, never above 60; an instant crash takes two frames.
    static float ChooseTimeToCrash(float crashPoint, float lastFrameSeconds, const Uniform& uniform);
    // The normalised climb, 0 at p = 0 and 1 at p = 1, for base B.
    static float ExpForm(float p, float base);
    static float Base(float crashPoint);
    // The multiplier `timer` seconds into a round that crashes at `crashPoint` after `timeToCrash`.
    static float Formula(float timer, float timeToCrash, float crashPoint);
    // trunc(multiplier x stake), doubled in a job game; saturating.
    static int Payout(float multiplier, int stake, bool jobGame);
    // trunc(coins x fraction), never more than the coins.
    static int StakeFor(int coins, float fraction);
};

}  // namespace pofo
