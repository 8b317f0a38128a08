#pragma once
// Roadside props recycled like the terrain: once the player passes the next mark, the oldest
// prop jumps ahead by the whole row and stands on the hills there.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine {
class Transform;
}

namespace pofo {

class InfinitePropChecking : public engine::Component {
public:
    static inline InfinitePropChecking* instance = nullptr;
    std::vector<engine::Transform*> props;
    std::vector<engine::Vec3> propsPositions;  // where they started
    float interval = 12.505f;
    engine::Transform* player = nullptr;
    float playerSpeed = 20.f;  // paces the checks
    float nextInterval = -100.f;
    std::deque<engine::Transform*> propsQueue;

    void StartCheckingProps();
    void ResetProps();
    // Moves the oldest prop on when the player is past the mark; true when one moved.
    bool CheckOnce();

    void Awake() override;
    void OnDisable() override { ResetProps(); }
    void OnDestroy() override;

private:
    engine::Routine Checking();
    engine::RoutineId checking_;
};

}  // namespace pofo
