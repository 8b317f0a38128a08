#pragma once
// An object of the first scene: starts the voice-model fetch and makes the start-up loading
// screen wait for it, showing the download's progress.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace pofo {

class LoadModelAtStart : public engine::Component {
public:
    // "DESCARGANDO VOZ: " + the progress in percent, halves rounded to the even neighbour.
    static std::string ProgressText(float progress);

    void Awake() override;
    void Start() override;

private:
    engine::Routine CopyProgress();
};

}  // namespace pofo
