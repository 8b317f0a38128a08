#pragma once
// A clean launch for the daily goals: empty world and in-memory store, a wall clock that
// moves only when told (2025-06-15 10:00), the pop-up canvas, and rewarded ads that pay
// only when a test says so.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/game/WorldFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/core/EconomySystem.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"

namespace goalstest {

using namespace engine;
using namespace pofo;

struct GoalsFixture : ::testing::Test, gametest::WorldFrames {
    std::shared_ptr<ManualWallClock> clock = std::make_shared<ManualWallClock>(DateTime::FromParts(2025, 6, 15, 10));
    PopUpManager::Action pendingReward;  // the last rewarded ad asked for
    int adRequests = 0;

    void SetUp() override {
        Clean();
        WallClock::Install(clock);
        Prefs::Install(Store::InMemory());
        PopUpManager::rewardedAds = [this](PopUpManager::Action reward, PopUpManager::Action) {
            ++adRequests;
            pendingReward = std::move(reward);
        };
        BuildPopUpCanvas(ShellContent{});
        Frame();
    }
    void TearDown() override {
        Clean();
        PopUpManager::rewardedAds = nullptr;
        WallClock::Install(nullptr);
    }
    static void HidePopUp() {
        if (PopUpManager::instance()) PopUpManager::instance()->Hide();
    }
};

}  // namespace goalstest
