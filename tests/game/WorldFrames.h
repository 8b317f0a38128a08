#pragma once
// The steps the game-layer fixtures share: a clean world between tests, frames at 60 per
// second, and the pop-up on screen as text.
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/core/EconomySystem.h"
#include "game/ui/PopUpManager.h"

namespace gametest {

struct WorldFrames {
    static void Clean() {
        engine::World::Clear();
        engine::Tweens::KillAll();
        engine::Time::Reset();
        engine::ui::EventSystem::Reset();
        pofo::EconomySystem::ResetSlots();
    }
    static void Frame() { engine::World::RunFrame(1.0 / 60); }
    static void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) Frame();
    }
    static std::string PopUp() {
        return pofo::PopUpManager::instance() ? pofo::PopUpManager::instance()->Describe() : "none";
    }
};

}  // namespace gametest
