/*
 * Moves, scales and swaps pictures for scenery with small independent components. The two
 * followers work in LateUpdate, after the targets' own Update has moved them. The background, pop
 * and random place act on each activation, while the sine bob runs every frame.
 */
#include "game/minigames/framework/blocks/Decorations.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Drawing.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace pofo {

void BasicFollow::LateUpdate() {
    if (!target) return;
    const engine::Vec3 t = target->position();
    engine::Vec3 desired = transform().position();
    switch (axes) {
        // The height is offset.y itself, so the follower ignores the target's jumps. The one-axis
        // cases start from its own position and change one coordinate.
        case Axes::XYZ: desired = {t.x + offset.x, offset.y, t.z + offset.z}; break;
        case Axes::X: desired.x = t.x + offset.x; break;
        case Axes::Y: desired.y = t.y + offset.y; break;
        case Axes::Z: desired.z = t.z + offset.z; break;
    }
    if (lerpVel <= 0) {
        transform().SetPosition(desired);
        return;
    }
    // A share of the remaining distance: lerpVel 5 at 0.02 s moves a tenth of it. Clamping to 1
    // keeps slow frames from overshooting.
    const float k = std::clamp(lerpVel * engine::Time::deltaTime(), 0.f, 1.f);
    const engine::Vec3 p = transform().position();
    transform().SetPosition(p + (desired - p) * k);
}

void MoveXAlwaysForward::LateUpdate() {
    if (!target) return;
    engine::Vec3 p = transform().position();
    const float x = target->position().x + offset;
    if (p.x < x) {
        p.x = x;
        transform().SetPosition(p);
    }
}

void BackgroundRotator::Show(int index, bool mirrored) {
    current_ = index;
    if (image && index >= 0) image->SetDrawing(*backgrounds[size_t(index)]);
    engine::Vec3 s = transform().localScale();
    // Taking the absolute value first makes the flip depend on mirrored alone, not on the previous
    // flip.
    s.x = std::abs(s.x) * (mirrored ? -1.f : 1.f);
    transform().SetLocalScale(s);
}

void BackgroundRotator::OnEnable() {
    if (backgrounds.empty()) return;
    Show(engine::Random::Range(0, int(backgrounds.size())), false);
}

void BackgroundRotator::ChangeBackground() {
    const int count = int(backgrounds.size());
    // With one picture there is no other to pick: keep it.
    if (count < 2) return;
    // Draws from one fewer picture and skips over the current one. With 4 pictures and current 2,
    // draws 0 and 1 stay and draw 2 becomes 3.
    int next = engine::Random::Range(0, count - 1);
    if (next >= current_) ++next;
    Show(next, engine::Random::value() < 0.5f);
}

void SineHeightDeco::Start() { startY_ = transform().localPosition().y; }

void SineHeightDeco::Update() {
    engine::Vec3 p = transform().localPosition();
    // Computed from the fixed startY_ rather than the last position, so the bob cannot drift.
    p.y = startY_ + amplitude * std::sin(float(engine::Time::time()) * speed);
    transform().SetLocalPosition(p);
}

void PopEffect::OnEnable() {
    engine::Transform& t = transform();
    t.SetLocalScale({0, 0, 0});
    engine::GameObject* owner = &gameObject();
    // Copied now, so changing time_ during the delay does not affect this pop.
    const float seconds = time_;
    engine::Tweens::DelayedCall(owner, delay, [&t, seconds] {
        engine::Tweens::Scale(t, {1, 1, 1}, seconds).SetEase(engine::Ease::OutBack);
    });
}

void RandomPos::OnEnable() {
    // Sorting each pair lets the corners be given in either order; the default y values run from 1
    // down to -1.
    transform().SetPosition({engine::Random::Range(std::min(upLeft.x, downRight.x), std::max(upLeft.x, downRight.x)),
                             engine::Random::Range(std::min(upLeft.y, downRight.y), std::max(upLeft.y, downRight.y)), 0});
}

}  // namespace pofo
