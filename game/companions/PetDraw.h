#pragma once
// The crate's draw: one entry picked by cumulative weight (each with probability weight / W,
// as a rejection draw would give, but always in one step), and the shuffle's next picture.
#include <functional>
#include <vector>

namespace pofo {

class PetDraw {
public:
    // A crate can be sold and opened only with at least three entries (the shuffle needs a
    // different picture after each step) and a positive total weight.
    static constexpr int kMinEntries = 3;
    static bool CanDraw(const std::vector<double>& weights);
    // Index of the winner for a uniform r in [0, 1); -1 when nothing can be drawn.
    static int PickByWeight(const std::vector<double>& weights, double r);
    // The shuffle's next index in [1, count - 1], different from `previous`; `uniform(lo, hi)`
    // gives an integer in [lo, hi). Needs count >= 3.
    static int NextShuffleIndex(int count, int previous, const std::function<int(int, int)>& uniform);
    // The shuffle's step durations: 8 x 0.085 s, 6 x 1/6 s, 4 x 0.315 s, 0.4 s, 0.6 s.
    static const std::vector<float>& ShuffleSteps();
};

}  // namespace pofo
