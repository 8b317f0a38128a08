/*
 * Moves the current pizza along a straight line from start to end, scrolls the stripes at the same
 * changing pace, and hands over to DPSpawner::CheckAtEnd on arrival.
 */
#include "game/minigames/games/pizza/DPConveyorBelt.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/games/pizza/DPPizza.h"
#include "game/minigames/games/pizza/DPSpawner.h"

namespace pofo {

void DPConveyorBelt::Update() {
    const float dt = engine::Time::deltaTime();
    DPPizza* pizza = DPPizza::instance;
    const float target = pizza && pizza->Matches() ? kRush : 1.f;
    // Eases toward the target: at 60 frames a second the step is 0.25, so a rush goes from 1 to
    // 5.75 in its first frame. The clamp stops a long frame from overshooting.
    multiplier += (target - multiplier) * std::clamp(dt * 15.f, 0.f, 1.f);
    offset = std::fmod(offset + offsetSpeed * dt * multiplier, stripePeriod);
    if (stripes) stripes->SetAnchoredPosition({offset, 0.f});
    if (!pizza) {
        travel = 0;
        return;
    }
    travel += speed * dt * multiplier;
    const float t = std::clamp(travel, 0.f, 1.f);
    if (auto* rt = engine::ui::RectTransform::Of(pizza->gameObject()))
        rt->SetAnchoredPosition({start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
    // CheckAtEnd zeroes travel and clears the pizza, so one arrival is judged once.
    if (travel >= 1.f && DPSpawner::instance) DPSpawner::instance->CheckAtEnd();
}

}  // namespace pofo
