/*
 * Recycles a fixed row of props ahead of the player. StartCheckingProps queues them in row order
 * and sets the first mark; the Checking routine then polls CheckOnce, which moves the front prop
 * and advances the mark by one interval. The positions saved in Awake let ResetProps put the row
 * back.
 */
#include "game/minigames/games/car/InfinitePropChecking.h"

#include "engine/core/GameObject.h"
#include "game/minigames/games/car/DriveHills.h"

namespace pofo {

void InfinitePropChecking::Awake() {
    instance = this;
    propsPositions.clear();
    for (engine::Transform* p : props) propsPositions.push_back(p->position());
}

void InfinitePropChecking::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void InfinitePropChecking::StartCheckingProps() {
    // Props added after Awake have no saved start yet, so a size mismatch captures them all again
    // before anything moves.
    if (propsPositions.size() != props.size()) {
        propsPositions.clear();
        for (engine::Transform* p : props) propsPositions.push_back(p->position());
    }
    propsQueue.assign(props.begin(), props.end());
    nextInterval = (player ? player->position().x : 0.f) + interval;
    engine::StopRoutine(checking_);
    checking_ = engine::StartRoutine(this, Checking());
}

bool InfinitePropChecking::CheckOnce() {
    if (!player || propsQueue.empty() || player->position().x <= nextInterval) return false;
    engine::Transform* oldest = propsQueue.front();
    propsQueue.pop_front();
    engine::Vec3 p = oldest->position();
    // Four props 10 apart stand at 0, 10, 20 and 30; the first jumps by 40, one interval past the
    // last.
    p.x += interval * float(props.size());
    p.y = DriveHills::Current().Height(p.x);
    oldest->SetPosition(p);
    propsQueue.push_back(oldest);
    nextInterval += interval;
    return true;
}

engine::Routine InfinitePropChecking::Checking() {
    for (;;) {
        CheckOnce();
        // Half the time one interval takes at playerSpeed: 12.505 at speed 20 gives about 0.31 s.
        // The fallback of 1 avoids dividing by zero.
        co_await engine::Wait::Seconds(interval * 0.5f / (playerSpeed > 0.f ? playerSpeed : 1.f));
    }
}

void InfinitePropChecking::ResetProps() {
    engine::StopRoutine(checking_);
    checking_ = {};
    for (std::size_t i = 0; i < props.size() && i < propsPositions.size(); ++i) props[i]->SetPosition(propsPositions[i]);
    nextInterval = -100.f;
}

}  // namespace pofo
