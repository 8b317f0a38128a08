#pragma once
// The two markers the graph keeps inside: the line starts at the bottom one and never rises
// above the top one. Positions are fractions (0..1) of the graph's rectangle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace pofo {

class CrashScreenLimit : public engine::Component {
public:
    static inline CrashScreenLimit* instance = nullptr;
    engine::GameObject* topLimit = nullptr;
    engine::GameObject* bottomLimit = nullptr;
    engine::Vec2 topLimitPos{0.8f, 0.8f};
    engine::Vec2 bottomLimitPos{0.8f, 0.2f};

    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // Refreshes the two positions from the markers' placement now.
    void Refresh();
};

}  // namespace pofo
