#pragma once
// The map's pop-in for an interface element (the arcade blocks have a simpler PopEffect of
// their own): whenever it becomes active it shrinks to nothing and,
// after `delay` seconds, grows back to full size over `time` with a small overshoot. While
// it plays, `isAnimating` holds (a map button leaves its scale alone then).
#include "engine/core/Component.h"

namespace pofo {

class PopInEffect : public engine::Component {
public:
    float delay = 0.f;
    float time = 0.25f;
    bool isAnimating = false;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pofo
