/*
 * Runs timed changes of values from the world's update event. The Tweens functions wrap a setter
 * in callbacks and give them to Add, which puts the state in one shared registry and returns a
 * handle that finds it again by id. Update then passes live tweens to Step, which handles delay,
 * easing and loops. Callbacks may add or kill tweens while the list is being walked, so an ended
 * tween is first marked dead and erased once no Update is running.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

struct TweenState {
    uint64_t id = 0;
    Ref<GameObject> owner;
    // Tells a tween that never had an owner from one whose owner is gone; Step ends only the
    // second kind.
    bool hasOwner = false;
    std::function<void(float)> apply;  // eased progress 0..1 (values may overshoot)
    std::function<void()> begin;       // captures start values when the delay ends
    std::function<void()> complete;
    Ease ease = Ease::OutQuad;
    // `delay` counts down to 0 before anything is applied; `elapsed` is the time within the
    // current pass, not the total.
    float duration = 0, delay = 0, elapsed = 0;
    // A negative `loops` repeats until the tween is killed.
    int loops = 1, loopsDone = 0;
    bool yoyo = false, unscaled = false, started = false, dead = false;
};

struct Registry {
    // Held by pointer so that a state stays in place when a callback adds a tween and the vector
    // grows.
    std::vector<std::unique_ptr<TweenState>> tweens;
    // Ids only count up, so the handle of an ended tween does not find a newer one.
    uint64_t nextId = 1;
    bool installed = false;
    // Depth of running Update calls; entries are erased only when it is back at 0.
    int updating = 0;
};

// Never destroyed, like the world whose objects own the tweens.
Registry& R() {
    static Registry& r = *new Registry;
    return r;
}

TweenState* FindTween(uint64_t id) {
    for (auto& t : R().tweens)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

// Marks the tween dead before running callbacks, so a Kill on its handle from inside one finds
// nothing and cannot recurse.
void Finish(TweenState& t, bool complete) {
    if (t.dead) return;
    t.dead = true;
    if (complete) {
        // A tween killed during its delay has not captured its start values yet, and `apply` needs
        // them.
        if (!t.started && t.begin) t.begin();
        // An even number of yoyo passes ends back at the start: 2 loops finish at 0, 3 loops at 1.
        if (t.apply) t.apply(t.yoyo && t.loops > 0 && t.loops % 2 == 0 ? 0.f : 1.f);
        if (t.complete) t.complete();
    }
}

void Step(TweenState& t) {
    if (t.hasOwner && !t.owner) { t.dead = true; return; }
    float dt = t.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (t.delay > 0) {
        t.delay -= dt;
        if (t.delay > 0) return;
        // The part of the frame left after the delay counts as tween time: a delay of 0.1 with a
        // frame of 0.25 leaves 0.15.
        dt = -t.delay;
        t.delay = 0;
    }
    if (!t.started) {
        t.started = true;
        if (t.begin) t.begin();
    }
    t.elapsed += dt;
    // One long frame can finish several passes. With duration 1, 3 loops and elapsed 2.5, two
    // passes are completed and the third is applied at 0.5. The flag is tested again each time
    // because `apply` may kill the tween.
    while (!t.dead) {
        float p = t.duration > 0 ? t.elapsed / t.duration : 1.f;
        bool backwards = t.yoyo && (t.loopsDone % 2 == 1);
        if (p < 1.f) {
            float e = Evaluate(t.ease, p);
            t.apply(backwards ? 1 - e : e);
            return;
        }
        t.apply(backwards ? 0.f : 1.f);
        t.loopsDone++;
        if (t.loops >= 0 && t.loopsDone >= t.loops) {
            t.dead = true;
            if (t.complete) t.complete();
            return;
        }
        t.elapsed -= t.duration;
        // Without a duration p is 1 every time, so endless loops would never leave this loop; this
        // limits them to one pass per update.
        if (t.duration <= 0) return;
    }
}

void Update() {
    auto& r = R();
    r.updating++;
    // Indexing with a fresh size check survives growth of the vector. Tweens added by a callback
    // are stepped in this same update.
    for (std::size_t i = 0; i < r.tweens.size(); ++i)
        if (!r.tweens[i]->dead) Step(*r.tweens[i]);
    r.updating--;
    if (r.updating == 0) std::erase_if(r.tweens, [](auto& t) { return t->dead; });
}

TweenHandle Add(GameObject* owner, float seconds, std::function<void(float)> apply, std::function<void()> begin) {
    auto& r = R();
    // The first tween hooks Update into the world, once for the life of the registry.
    if (!r.installed) {
        r.installed = true;
        World::onUpdate().AddListener(Update);
    }
    auto t = std::make_unique<TweenState>();
    t->id = r.nextId++;
    t->owner = Ref<GameObject>(owner);
    t->hasOwner = owner != nullptr;
    t->duration = seconds;
    t->apply = std::move(apply);
    t->begin = std::move(begin);
    TweenHandle h(t->id);
    r.tweens.push_back(std::move(t));
    return h;
}

// Tweens a Vec3 property read when the tween starts (after any delay).
template <class Get, class Set>
TweenHandle Vec3Tween(Transform& tr, Vec3 target, float seconds, Get get, Set set) {
    // Shared, because `begin` writes the start value and `apply`, a separate function object,
    // reads it. The raw pointer relies on the transform's object being the owner, which Step
    // checks before calling either.
    auto from = std::make_shared<Vec3>();
    Transform* p = &tr;
    return Add(&tr.gameObject(), seconds,
               [p, from, target, set](float e) { set(*p, *from + (target - *from) * e); },
               [p, from, get] { *from = get(*p); });
}

}  // namespace

TweenHandle& TweenHandle::SetEase(Ease e) { if (auto* t = FindTween(id_)) t->ease = e; return *this; }
// On a tween already under way this acts as a pause, after which it goes on from the same
// progress.
TweenHandle& TweenHandle::SetDelay(float s) { if (auto* t = FindTween(id_)) t->delay = s; return *this; }
TweenHandle& TweenHandle::SetUnscaled(bool u) { if (auto* t = FindTween(id_)) t->unscaled = u; return *this; }
TweenHandle& TweenHandle::SetLoops(int loops, bool yoyo) {
    // 0 is taken as a single pass.
    if (auto* t = FindTween(id_)) { t->loops = loops == 0 ? 1 : loops; t->yoyo = yoyo; }
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (auto* t = FindTween(id_)) t->complete = std::move(fn);
    return *this;
}
void TweenHandle::Kill(bool complete) { if (auto* t = FindTween(id_)) Finish(*t, complete); }
bool TweenHandle::IsActive() const { return FindTween(id_) != nullptr; }

TweenHandle Tweens::Float(GameObject* owner, float from, float to, float seconds, std::function<void(float)> setter) {
    // `from` is fixed at creation, so no `begin` is needed.
    return Add(owner, seconds, [from, to, setter = std::move(setter)](float e) { setter(from + (to - from) * e); }, {});
}

TweenHandle Tweens::Move(Transform& t, Vec3 target, float seconds) {
    return Vec3Tween(t, target, seconds, [](Transform& x) { return x.position(); },
                     [](Transform& x, Vec3 v) { x.SetPosition(v); });
}

TweenHandle Tweens::MoveLocal(Transform& t, Vec3 target, float seconds) {
    return Vec3Tween(t, target, seconds, [](Transform& x) { return x.localPosition(); },
                     [](Transform& x, Vec3 v) { x.SetLocalPosition(v); });
}

TweenHandle Tweens::Scale(Transform& t, Vec3 target, float seconds) {
    return Vec3Tween(t, target, seconds, [](Transform& x) { return x.localScale(); },
                     [](Transform& x, Vec3 v) { x.SetLocalScale(v); });
}

TweenHandle Tweens::RotateZ(Transform& t, float target, float seconds) {
    auto from = std::make_shared<float>();
    Transform* p = &t;
    return Add(&t.gameObject(), seconds,
               [p, from, target](float e) {
                   // x and y are read anew each time, so changes made to them elsewhere during the
                   // tween are kept. The angle moves in a straight line, not the shorter way
                   // round: 350 to 10 passes through 180.
                   Vec3 a = p->localEulerAngles();
                   p->SetLocalEulerAngles({a.x, a.y, *from + (target - *from) * e});
               },
               [p, from] { *from = p->localEulerAngles().z; });
}

TweenHandle Tweens::PunchScale(Transform& t, Vec3 amount, float seconds) {
    auto base = std::make_shared<Vec3>();
    Transform* p = &t;
    auto h = Add(&t.gameObject(), seconds,
                 [p, base, amount](float e) {
                     // k is 0.75 halfway and returns to about 0 at the end, which restores the
                     // captured scale.
                     float k = std::sin(e * Mathf::PI) * (1 - e * 0.5f);  // up and settle
                     p->SetLocalScale(*base + amount * k);
                 },
                 [p, base] { *base = p->localScale(); });
    // The sine already shapes the motion; the default OutQuad would distort its timing.
    h.SetEase(Ease::Linear);
    return h;
}

TweenHandle Tweens::DelayedCall(GameObject* owner, float seconds, std::function<void()> action, bool unscaled) {
    // With zero duration the tween completes in the same Step that ends the delay, and `action`
    // runs as its completion callback. Killing it with `complete` set runs `action` early.
    auto h = Add(owner, 0.f, [](float) {}, {});
    h.SetDelay(seconds).SetUnscaled(unscaled).OnComplete(std::move(action));
    return h;
}

int Tweens::Kill(GameObject* owner, bool complete) {
    int n = 0;
    // Finish may run callbacks that add tweens, so the list is walked by index here too.
    for (std::size_t i = 0; i < R().tweens.size(); ++i) {
        auto& t = *R().tweens[i];
        if (!t.dead && t.hasOwner && t.owner.get() == owner) { Finish(t, complete); ++n; }
    }
    return n;
}

void Tweens::KillAll() {
    // No completion callbacks run. During an Update the entries are only marked, because that loop
    // is still walking the list and erases them at its end.
    for (auto& t : R().tweens) t->dead = true;
    if (R().updating == 0) R().tweens.clear();
}

std::size_t Tweens::ActiveCount() {
    std::size_t n = 0;
    // Dead entries can linger until an Update ends, so the list's size would count too many.
    // Tweens still in their delay are included.
    for (auto& t : R().tweens) n += !t->dead;
    return n;
}

}  // namespace engine
