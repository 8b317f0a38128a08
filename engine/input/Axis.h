#pragma once
// A game axis driven by keys: it eases towards the raw value held on the keys, returns to
// rest when nothing is held, and snaps through zero when the direction reverses.
#include <string>
#include <vector>

namespace engine {

struct KeyAxis {
    std::string name;
    std::vector<std::string> negative;  // key names
    std::vector<std::string> positive;
    float sensitivity = 3.f;  // units per second towards the held value
    float gravity = 3.f;      // units per second back to rest
    bool snap = true;

    float value = 0.f;

    // -1, 0 or 1 from `isHeld(key)`; both sides held cancel out.
    template <class IsHeld>
    float Raw(IsHeld&& isHeld) const {
        float r = 0.f;
        for (auto& k : negative) if (isHeld(k)) { r -= 1.f; break; }
        for (auto& k : positive) if (isHeld(k)) { r += 1.f; break; }
        return r;
    }
    void Step(float raw, float dt);
};

// Horizontal (arrows, A/D) and Vertical (arrows, W/S).
std::vector<KeyAxis> DefaultAxes();

}  // namespace engine
