/*
 * Switches the event's stages and reports its state as text. ShowChallenge and ShowWinStage set
 * shown_, the index of the challenge on screen or -1, and Current turns it into a rig or null.
 * Phase, ChallengeState and Describe only read, testing the pointers they use. Describe takes
 * number and kind from the menu, but the challenge's own details from shown_.
 */
#include "game/event/SquidGameEvent.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "game/event/SGGlassBridge.h"
#include "game/event/SGMingleGather.h"
#include "game/event/SGMingleManager.h"
#include "game/event/SGWinScreen.h"
#include "game/event/SquidGameDieAnimSequence.h"
#include "game/event/SquidGameDoll.h"
#include "game/event/SquidGameInterPanel.h"
#include "game/event/SquidGameLightPlayer.h"
#include "game/event/SquidGameMenu.h"
#include "game/event/SquidGameMinigameManager.h"

namespace pofo {

namespace {
std::string Fixed(float v) {
    char buffer[32];
    // snprintf stops at the buffer's end, so a very large value is cut short and doesn't overrun
    // it.
    std::snprintf(buffer, sizeof buffer, "%.2f", double(v));
    return buffer;
}
}  // namespace

void SquidGameEvent::Awake() { instance_ = this; }

void SquidGameEvent::ShowChallenge(int index) {
    // A bad index changes nothing: the stage already on screen stays.
    if (index < 0 || index >= int(challenges.size())) return;
    shown_ = index;
    // Everything goes off before one stage comes on, so the last challenge can't remain visible
    // behind it. The win stage has its own pointer and is switched separately.
    for (engine::GameObject* s : stages) s->SetActive(false);
    if (winStage) winStage->SetActive(false);
    ChallengeRig& rig = challenges[std::size_t(index)];
    if (rig.stage) rig.stage->SetActive(true);
    // Runs with the stage already active and before Begin, so the camera and stage are in place
    // when the challenge starts.
    if (rig.enter) rig.enter();
    if (rig.manager) rig.manager->Begin();
}

void SquidGameEvent::ShowWinStage() {
    // Makes Current return null, so no challenge details are reported on the win stage.
    shown_ = -1;
    for (engine::GameObject* s : stages) s->SetActive(false);
    if (winStage) winStage->SetActive(true);
}

const ChallengeRig* SquidGameEvent::Current() const {
    return shown_ >= 0 && shown_ < int(challenges.size()) ? &challenges[std::size_t(shown_)] : nullptr;
}

std::string SquidGameEvent::Phase() const {
    // The first match wins, so screens outrank the challenge behind them: after a loss this reads
    // gameover once that screen is active, whatever the manager's state.
    if (win && win->shown()) return "victory";
    if (gameOverScreen && gameOverScreen->activeSelf()) return "gameover";
    if (panel && panel->running()) return "panel";
    if (const ChallengeRig* rig = Current()) {
        if (rig->manager && rig->manager->state() != pofo::ChallengeState::Idle) return rig->manager->StateName();
    }
    return "menu";
}

std::string SquidGameEvent::ChallengeState() const {
    const ChallengeRig* rig = Current();
    if (!rig) return "";
    switch (rig->content.kind) {
        case ChallengeKind::RedLight:
            if (!lightPlayer) return "";
            // Just after the turn to red this can read "z=12.50 finish=40.00 light=red
            // watching=0"; watching becomes 1 when the doll's delay is over.
            return "z=" + Fixed(lightPlayer->transform().localPosition().z) +
                   " finish=" + Fixed(lightPlayer->meta ? lightPlayer->meta->localPosition().z : 0.f) +
                   " light=" + std::string(doll && doll->red() ? "red" : "green") +
                   " watching=" + (doll && doll->canSeePlayer ? "1" : "0");
        case ChallengeKind::Bridge:
            if (!bridge) return "";
            // The path index counts from 0 and is printed from 1: index 2 of 10 steps gives
            // step=3/10, and -1 gives step=0/10.
            return "step=" + std::to_string(bridge->playerCurrentPathIndex + 1) + "/" + std::to_string(bridge->steps()) +
                   " attempts=" + std::to_string(bridge->playerAttempts) + " jumping=" + (bridge->isPlayerJumping ? "1" : "0");
        case ChallengeKind::Mingle:
            if (!mingle) return "";
            return "required=" + std::to_string(mingle->randomQuantForDoor) +
                   " gathered=" + std::to_string(gather ? gather->gathered : 0) +
                   " opened=" + std::to_string(mingle->timesOpened) + " open=" + (mingle->openDoor >= 0 ? "1" : "0");
    }
    return "";
}

std::string SquidGameEvent::Describe() const {
    // With no menu the index is -1, which prints as challenge=0 kind=none.
    const int index = menu ? menu->currentIndex() : -1;
    std::string name;
    if (index >= 0 && index < int(challenges.size())) name = challenges[std::size_t(index)].content.name;
    std::string out = "challenge=" + std::to_string(index + 1) + " kind=" +
                      (index >= 0 && index < int(challenges.size()) ? ChallengeKindName(challenges[std::size_t(index)].content.kind) : "none") +
                      " phase=" + Phase() + " pot=" + std::to_string(panel ? panel->currentCoins() : 0);
    const std::string own = ChallengeState();
    // Added only when there is something to add, so the line doesn't end in a stray space.
    if (!own.empty()) out += " " + own;
    return out;
}

}  // namespace pofo
