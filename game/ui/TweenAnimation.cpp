/*
 * Runs named clips as tweens on this object and can return it to its resting pose, using the scale
 * remembered in Awake.
 */
#include "game/ui/TweenAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace pofo {

void TweenAnimation::Awake() { restScale_ = transform().localScale(); }

void TweenAnimation::Stop() {
    // Killed first, or a running tween could overwrite the pose restored below.
    engine::Tweens::Kill(&gameObject());
    transform().SetLocalScale(restScale_);
    transform().SetLocalEulerAngles({0, 0, 0});
    if (reset) reset();
}

bool TweenAnimation::Play(const std::string& name) {
    auto it = clips.find(name);
    if (it == clips.end() || !it->second) return false;
    lastPlayed_ = name;
    it->second(gameObject());
    return true;
}

}  // namespace pofo
