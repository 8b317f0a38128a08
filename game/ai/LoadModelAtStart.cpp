/*
 * Starts the voice-model fetch and feeds the loading screen from PiperServer's statics, polling
 * the progress until the fetch is over.
 */
#include "game/ai/LoadModelAtStart.h"

#include <cfenv>
#include <cmath>

#include "game/ai/PiperServer.h"
#include "game/ui/FakeLoadingScreen.h"

namespace pofo {

std::string LoadModelAtStart::ProgressText(float progress) {
    // nearbyint follows the current rounding mode, which is to-nearest-even by default.
    const int percent = int(std::nearbyint(double(progress) * 100.0));
    return "DESCARGANDO VOZ: " + std::to_string(percent) + "%";
}

void LoadModelAtStart::Awake() {
    PiperServer::LoadVoiceModel();
    // Neither lambda captures this object, so both stay valid after it is gone.
    FakeLoadingScreen::condition = [] { return PiperServer::voiceModelLoaded; };
    FakeLoadingScreen::progressOnCondition = [] { return ProgressText(PiperServer::operationProgress); };
}

void LoadModelAtStart::Start() { engine::StartRoutine(this, CopyProgress()); }

engine::Routine LoadModelAtStart::CopyProgress() {
    while (!PiperServer::voiceModelLoaded) {
        PiperServer::PollProgress();
        co_await engine::Wait::Realtime(0.1f);
    }
}

}  // namespace pofo
