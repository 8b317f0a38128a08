#pragma once
// One coloured door in the ring of the mingle room: two leaves that slide apart to open and
// together to close: each leaf swings on its jamb. The doors take consecutive colours from a random start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/routine/Routine.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

class SGMingleDoor : public engine::Component {
public:
    static constexpr float kOpenSeconds = 0.35f;
    static constexpr float kHalfOpening = 0.84f;  // world units from the middle to the jamb
    static constexpr float kOpenWidth = 0.12f;    // a leaf swung open, as a fraction of shut

    engine::SpriteRenderer* leftDoor = nullptr;
    engine::SpriteRenderer* rightDoor = nullptr;
    std::vector<engine::Color> doorColors;
    bool isOpen = false;
    int colorIndex = -1;
    float angle = 0;  // about the vertical axis, degrees; 0 faces the camera across the room

    static inline int doorIndex = -1;  // the last colour taken; -1 before the first door

    void OpenDoor();
    void CloseDoor();
    float openness() const { return open_; }

    void Start() override;

private:
    engine::Routine Slide(float to);
    void Swing();
    engine::RoutineId slide_;
    float open_ = 0;
};

}  // namespace pofo
