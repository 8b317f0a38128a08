#pragma once
// Shows the object of the current state and hides the others. An entry without an object
// ends the whole change there (the objects before it stay hidden, none is shown).
#include <vector>

#include "game/pet/AppereanceChanger.h"

namespace engine {
class GameObject;
}

namespace pofo {

struct StateObject {
    engine::GameObject* gameObject = nullptr;
    PofoState state = PofoState::Normal;
};

class AppereanceObjectChanger : public AppereanceChanger {
public:
    std::vector<StateObject> entries;  // scene data

    void ChangeAppereance(PofoState state) override;
};

}  // namespace pofo
