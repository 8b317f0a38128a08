#pragma once
// Tweens: a value driven from a start to an end over time along an ease curve, bound to an
// owner object. A tween dies with its owner, and Tweens::Kill(owner) cancels all of an
// object's tweens and delayed calls. Tweens advance once per frame after Update.
//
//   Tweens::Scale(badge.transform(), {1.2f, 1.2f, 1}, 0.25f).SetEase(Ease::OutBack).OnComplete(...);
#include <cstdint>
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class Transform;

class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}
    TweenHandle& SetEase(Ease e);
    TweenHandle& SetDelay(float seconds);
    // Runs on the unscaled clock, unaffected by Time::timeScale (pause menus, ad panels).
    TweenHandle& SetUnscaled(bool unscaled = true);
    // -1 loops forever; yoyo plays every other loop backwards.
    TweenHandle& SetLoops(int loops, bool yoyo = false);
    TweenHandle& OnComplete(std::function<void()> fn);
    // Ends now; with `complete`, jumps to the end value and runs OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;
    uint64_t id() const { return id_; }

private:
    uint64_t id_ = 0;
};

class Tweens {
public:
    // Drives `setter(t)` with eased progress values from `from` to `to`.
    static TweenHandle Float(GameObject* owner, float from, float to, float seconds,
                             std::function<void(float)> setter);
    static TweenHandle Move(Transform& t, Vec3 worldTarget, float seconds);
    static TweenHandle MoveLocal(Transform& t, Vec3 localTarget, float seconds);
    static TweenHandle Scale(Transform& t, Vec3 target, float seconds);
    static TweenHandle RotateZ(Transform& t, float targetDegrees, float seconds);
    // A punch: overshoots by `amount` and settles back to the current scale.
    static TweenHandle PunchScale(Transform& t, Vec3 amount, float seconds);
    // Runs `action` after `seconds` unless the owner is destroyed or killed first.
    static TweenHandle DelayedCall(GameObject* owner, float seconds, std::function<void()> action,
                                   bool unscaled = false);

    static int Kill(GameObject* owner, bool complete = false);
    static void KillAll();
    static std::size_t ActiveCount();
};

}  // namespace engine
