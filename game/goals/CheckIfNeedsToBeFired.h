#pragma once
// One second after its object starts: a job whose deadline passed with the objective unmet
// is lost, with the "DESPEDIDO!" notice. A met objective is never fired.
#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace pofo {

class CheckIfNeedsToBeFired : public engine::Component {
public:
    static constexpr float kDelay = 1.f;
    // Whether the job was lost.
    static bool FireIfLate();

    void Start() override;

private:
    engine::Routine Check();
};

}  // namespace pofo
