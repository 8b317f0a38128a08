#pragma once
// At the house's start, after the room rig has placed everyone: a crate bought and not yet
// claimed lies in the room again, and the shop stays closed until it is opened.
#include "engine/core/Component.h"

namespace pofo {

class PetCrateRestore : public engine::Component {
public:
    void Start() override;
};

}  // namespace pofo
