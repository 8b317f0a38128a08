/*
 * Moves pictures between two rectangles: Gather sends them off in list order to a random point
 * between the door corners, and ResetSprsToFloor puts them all back. The field gathered is both
 * the count compared with the asked size and the index of the next picture, so it rises at the
 * press, before the walk has ended.
 */
#include "game/event/SGMingleGather.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace pofo {

engine::Vec2 SGMingleGather::GetRandomPosition(engine::Vec2 a, engine::Vec2 b) {
    return {engine::Random::Range(a.x, b.x), engine::Random::Range(a.y, b.y)};
}

void SGMingleGather::Gather() {
    if (gathered >= int(sprs.size())) return;
    engine::ui::Image* picture = sprs[std::size_t(gathered)];
    gathered += 1;
    walks_.push_back(engine::StartRoutine(this, Walk(picture, GetRandomPosition(doorLeftDown, doorRightUp))));
}

engine::Routine SGMingleGather::Walk(engine::ui::Image* picture, engine::Vec2 to) {
    auto* rt = picture->gameObject().GetComponent<engine::ui::RectTransform>();
    const engine::Vec2 from = rt ? rt->anchoredPosition() : engine::Vec2{};
    for (float t = 0; t < 0.2f; t += engine::Time::deltaTime()) {
        // Eases in and out: a quarter of the time (k = 0.25) covers about 0.16 of the way, and
        // half the time covers exactly half.
        const float k = t / 0.2f, s = k * k * (3.f - 2.f * k);
        if (rt) rt->SetAnchoredPosition(from + (to - from) * s);
        co_await engine::Wait::NextFrame();
    }
    if (rt) rt->SetAnchoredPosition(to);
    for (float t = 0; t < 0.1f; t += engine::Time::deltaTime()) {
        picture->color = engine::Color{1, 1, 1, 1.f - t / 0.1f};
        co_await engine::Wait::NextFrame();
    }
    picture->gameObject().SetActive(false);
}

void SGMingleGather::ResetSprsToFloor() {
    gathered = 0;
    // Walks are stopped before the pictures are restored; one still running would go on moving its
    // picture and then hide it.
    for (engine::RoutineId id : walks_) engine::StopRoutine(id);
    walks_.clear();
    for (engine::ui::Image* picture : sprs) {
        picture->gameObject().SetActive(true);
        picture->color = engine::colors::White;
        if (auto* rt = picture->gameObject().GetComponent<engine::ui::RectTransform>())
            rt->SetAnchoredPosition(GetRandomPosition(floorLeftDown, floorRightUp));
    }
}

}  // namespace pofo
