#pragma once
// Opens the in-game debug console when the remote configuration's
// "ShowDebugConsole-Android" is "1". The console is one object, shown or hidden as a whole.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace pofo {

class ShowDebugUtility : public engine::Component {
public:
    engine::Ref<engine::GameObject> debugConsole;  // scene data

    void Start() override;

private:
    engine::Routine Run();
};

}  // namespace pofo
