#include "game/companions/PetDraw.h"

#include <cmath>

namespace pofo {

bool PetDraw::CanDraw(const std::vector<double>& weights) {
    if (int(weights.size()) < kMinEntries) return false;
    double total = 0;
    for (double w : weights) {
        if (!(w >= 0) || !std::isfinite(w)) return false;
        total += w;
    }
    return total > 0 && std::isfinite(total);
}

int PetDraw::PickByWeight(const std::vector<double>& weights, double r) {
    double total = 0;
    for (double w : weights) total += w > 0 ? w : 0;
    if (!(total > 0)) return -1;
    const double target = r * total;
    double run = 0;
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (!(weights[i] > 0)) continue;
        run += weights[i];
        last = int(i);
        if (target < run) return int(i);
    }
    // Rounding at the very top lands on the last positive entry, never on a zero weight.
    return last;
}

int PetDraw::NextShuffleIndex(int count, int previous, const std::function<int(int, int)>& uniform) {
    if (count < kMinEntries) return count > 1 ? 1 : 0;
    // One draw over the range without `previous`: as many tries as a redraw loop, in one step.
    if (previous < 1 || previous >= count) return uniform(1, count);
    int i = uniform(1, count - 1);
    if (i >= previous) ++i;
    return i;
}

const std::vector<float>& PetDraw::ShuffleSteps() {
    static const std::vector<float> steps = [] {
        std::vector<float> s;
        for (int i = 0; i < 8; ++i) s.push_back(0.085f);
        for (int i = 0; i < 6; ++i) s.push_back(1.f / 6.f);
        for (int i = 0; i < 4; ++i) s.push_back(0.315f);
        s.push_back(0.4f);
        s.push_back(0.6f);
        return s;
    }();
    return steps;
}

}  // namespace pofo
