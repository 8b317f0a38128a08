/*
 * Runs the glass bridge round: it picks a hidden path, turns presses into jumps and settles each
 * landing as a step forward, a win, a fall with another try or a lost game. Update passes presses
 * to Tap, which advances the step and starts PlayerJump; that moves the player, compares the side
 * with randPath and goes on to FakeDie or RealDie after a wrong one. isPlayerJumping shuts out
 * further taps until a good landing or a new path clears it. Whichever of Start and StartGame
 * comes first builds the first path.
 */
#include "game/event/SGGlassBridge.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/DepthBody.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/event/SquidGameDieAnimSequence.h"
#include "game/event/SquidGameMinigameManager.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

using event::BridgeSide;

void SGGlassBridge::Start() {
    if (!built_) GenerateRandPath();
}

void SGGlassBridge::StartGame() {
    if (!built_) GenerateRandPath();
    gameStarted = true;
}

void SGGlassBridge::GenerateRandPath() {
    built_ = true;
    playerCurrentPathIndex = -1;
    isPlayerJumping = false;
    if (player) {
        player->transform().SetPosition(startPos);
        player->Hold();
    }
    // The label gets the attempts already used, before this one is counted: 0 on the first try,
    // when playerAttempts becomes 1.
    if (attemptsText) attemptsText->SetText(event::AttemptsLabel(playerAttempts));
    playerAttempts += 1;
    randPath = event::RandomPath(steps(), engine::Random::engine_());
    for (engine::GameObject* panel : bridges)
        if (panel && panel->transform().parent()) panel->transform().parent()->gameObject().SetActive(true);
}

// Returns null when the index lies outside bridges, so callers test the result.
engine::GameObject* SGGlassBridge::GetBridge(int step, BridgeSide side) const {
    const int i = event::PanelIndex(step, side);
    return i >= 0 && i < int(bridges.size()) ? bridges[std::size_t(i)] : nullptr;
}

bool SGGlassBridge::Tap(float screenX, int screenWidth) {
    // The last test refuses a jump past the end and also covers an empty bridge: with no panels,
    // -1 + 1 >= 0 holds and randPath is never read.
    if (!gameStarted || isPlayerJumping || playerCurrentPathIndex + 1 >= steps()) return false;
    // Set before the routine starts, so a second touch in the same frame is refused.
    isPlayerJumping = true;
    playerCurrentPathIndex += 1;
    engine::StartRoutine(this, PlayerJump(event::SideOfTouch(screenX, screenWidth)));
    return true;
}

void SGGlassBridge::Update() {
    for (const engine::Touch& t : engine::Input::touches())
        if (t.phase == engine::TouchPhase::Began) Tap(t.position.x, engine::Screen::width());
    if (engine::Input::GetMouseButtonDown(0)) Tap(engine::Input::mousePosition().x, engine::Screen::width());
}

engine::Routine SGGlassBridge::MoveTo(engine::Vec3 target, float seconds) {
    if (!player) co_return;
    engine::Transform& t = player->transform();
    const engine::Vec3 from = t.position();
    for (float e = 0; e < seconds; e += engine::Time::deltaTime()) {
        engine::Vec3 p = engine::Mathf::Lerp(from, target, e / seconds);
        // The arc is zero at both ends and 0.6 at its peak: halfway, 0.6 * 4 * 0.5 * 0.5.
        p.y += 0.6f * 4.f * (e / seconds) * (1.f - e / seconds);  // a hop, not a slide
        t.SetPosition(p);
        co_await engine::Wait::NextFrame();
    }
    // The loop stops short of the full time, so this puts the player exactly on the target.
    t.SetPosition(target);
}

engine::Routine SGGlassBridge::PlayerJump(BridgeSide side) {
    const int step = playerCurrentPathIndex;
    engine::GameObject* target = GetBridge(step, side);
    if (target) co_await MoveTo(target->transform().position() + engine::Vec3{0, 0.45f, 0}, jumpSeconds);
    if (side == randPath[std::size_t(step)]) {
        if (step == steps() - 1) {
            // Won on landing: a clock running out during the walk to the end is no death.
            gameStarted = false;
            if (manager) manager->StopGame(true);
            co_await MoveTo(endPos, jumpSeconds);
            co_return;
        }
        isPlayerJumping = false;
        co_return;
    }
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("GlassBreak");
    engine::Log::Info("Event: the glass broke at step " + std::to_string(step + 1) + " (attempt " +
                      std::to_string(playerAttempts) + ")");
    // With three attempts, the first two falls lead to a new try and the third ends the game.
    if (playerAttempts < kAttempts) co_await FakeDie(side);
    else RealDie(side);
}

// Hides the panel's parent, the same object GenerateRandPath shows again. It relies on the current
// step, so it must run before that method resets the index.
void SGGlassBridge::Break(BridgeSide side) {
    engine::GameObject* panel = GetBridge(playerCurrentPathIndex, side);
    if (panel && panel->transform().parent()) panel->transform().parent()->gameObject().SetActive(false);
}

engine::Routine SGGlassBridge::FakeDie(BridgeSide side) {
    Break(side);
    if (dieAnim) dieAnim->FlashShock();
    if (player) player->Release({0, 1.5f, 0});
    if (fadePanel) {
        fadePanel->alpha = 0;
        fadePanel->gameObject().SetActive(true);
    }
    co_await engine::Wait::Seconds(kFallSeconds);
    for (float e = 0; e < kFadeSeconds; e += engine::Time::deltaTime()) {
        if (fadePanel) fadePanel->alpha = e / kFadeSeconds;
        co_await engine::Wait::NextFrame();
    }
    if (fadePanel) fadePanel->alpha = 1;
    // The reset happens while the fade panel is opaque, hiding the player's move back to the
    // start. Taps count again from here, while the panel is still clearing.
    GenerateRandPath();
    for (float e = 0; e < kFadeSeconds; e += engine::Time::deltaTime()) {
        if (fadePanel) fadePanel->alpha = 1.f - e / kFadeSeconds;
        co_await engine::Wait::NextFrame();
    }
    if (fadePanel) {
        fadePanel->alpha = 0;
        fadePanel->gameObject().SetActive(false);
    }
}

void SGGlassBridge::RealDie(BridgeSide side) {
    Break(side);
    gameStarted = false;
    if (manager) manager->StopGame(false);
    if (player) player->Release({0, 1.5f, 0});
}

}  // namespace pofo
