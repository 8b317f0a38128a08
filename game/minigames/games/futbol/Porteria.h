#pragma once
// A goal mouth: its trigger raises `onGoal` when the ball goes in.
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace pofo {

class Porteria : public engine::Component {
public:
    engine::Event<> onGoal;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace pofo
