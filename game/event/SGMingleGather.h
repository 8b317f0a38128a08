#pragma once
// The people of the mingle room: each press of the gather button sends the next one from
// the floor into the open room; a new spin brings everyone back to the floor.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Image;
}

namespace pofo {

class SGMingleGather : public engine::Component {
public:
    std::vector<engine::ui::Image*> sprs;
    engine::Vec2 floorLeftDown, floorRightUp;  // anchored positions in the pictures' parent
    engine::Vec2 doorLeftDown, doorRightUp;
    int gathered = 0;

    void Gather();
    void ResetSprsToFloor();
    bool DidGatheredCorrectAmnt(int amount) const { return gathered == amount; }
    static engine::Vec2 GetRandomPosition(engine::Vec2 leftDown, engine::Vec2 rightUp);

private:
    engine::Routine Walk(engine::ui::Image* picture, engine::Vec2 to);
    std::vector<engine::RoutineId> walks_;
};

}  // namespace pofo
