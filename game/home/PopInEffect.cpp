#include "game/home/PopInEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace pofo {

void PopInEffect::OnEnable() {
    isAnimating = true;
    engine::Tweens::Kill(&gameObject());
    transform().SetLocalScale({0, 0, 1});
    engine::TweenHandle grow = engine::Tweens::Scale(transform(), {1, 1, 1}, time).SetEase(engine::Ease::OutBack).OnComplete([this] {
        isAnimating = false;
    });
    if (delay > 0.f) grow.SetDelay(delay);
}

void PopInEffect::OnDisable() {
    // Hidden halfway: the next showing starts the pop again from nothing.
    engine::Tweens::Kill(&gameObject());
    isAnimating = false;
}

}  // namespace pofo
