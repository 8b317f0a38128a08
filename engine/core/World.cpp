/*
 * Runs the component lifecycle and the frame loop over a flat registry of component pointers.
 * Activation wakes and enables components; RunFrame then does fixed steps, starts, updates and
 * rendering, and ends with queued destroys and a pending scene load. Hooks may add or remove
 * components and objects at nearly any point. For that reason removed components leave null slots
 * until Compact closes them, loops go by index, and Ref handles tell whether an object outlived a
 * hook.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Catch-up cap: after a stall the game runs at most this many physics steps in one frame.
constexpr int kMaxFixedStepsPerFrame = 8;

struct DelayedDestroy {
    Ref<GameObject> object;
    double atTime;  // < 0: end of this frame
};

struct State {
    std::vector<Component*> registry;
    // Count of non-null registry slots; if it equals the registry's size there are no gaps to
    // close.
    std::size_t live = 0;
    int batchDepth = 0;
    std::vector<Ref<GameObject>> pendingActivation;
    std::vector<DelayedDestroy> destroyQueue;
    std::vector<Ref<Component>> componentDestroyQueue;
    // Game time not yet used up by fixed steps, carried from frame to frame.
    double fixedAccumulator = 0;
    // While true, OnDisable and OnDestroy are skipped, but the stopped event still fires.
    bool silent = false;
    Event<> fixedStep, update, render, endOfFrame;
    Event<Component*> stopped;
};

// Never destroyed: objects may still unregister while the process exits.
State& S() {
    static State& s = *new State;
    return s;
}

// The size is read again on each turn, so components registered by fn are reached in the same
// pass.
template <class Fn>
void ForEachLive(Fn&& fn) {
    auto& reg = S().registry;
    for (std::size_t i = 0; i < reg.size(); ++i) {
        Component* c = reg[i];
        if (c && c->isActiveAndEnabled()) fn(*c);
    }
}

}  // namespace

void World::Compact() {
    auto& reg = S().registry;
    if (reg.size() == S().live) return;
    std::size_t w = 0;
    for (std::size_t i = 0; i < reg.size(); ++i) {
        if (!reg[i]) continue;
        // Keeps the order and updates the stored index: [a, null, b] becomes [a, b], and b's index
        // goes from 2 to 1.
        reg[w] = reg[i];
        reg[w]->regIndex_ = w;
        ++w;
    }
    reg.resize(w);
}

Event<>& World::onFixedStep() { return S().fixedStep; }
Event<>& World::onUpdate() { return S().update; }
Event<>& World::onRender() { return S().render; }
Event<>& World::onEndOfFrame() { return S().endOfFrame; }
Event<Component*>& World::onComponentStopped() { return S().stopped; }
std::size_t World::liveComponentCount() { return S().live; }

void World::Register(Component* c) {
    c->regIndex_ = S().registry.size();
    S().registry.push_back(c);
    S().live++;
}

void World::Unregister(Component* c) {
    auto& reg = S().registry;
    // Indices only shift during compaction, which rewrites them; search as a fallback.
    if (c->regIndex_ < reg.size() && reg[c->regIndex_] == c) {
        // Cleared, not erased, so a loop now running over the registry keeps its place.
        reg[c->regIndex_] = nullptr;
    } else {
        auto it = std::find(reg.begin(), reg.end(), c);
        if (it == reg.end()) return;
        *it = nullptr;
    }
    S().live--;
}

void World::EnableComponent(Component& c) {
    if (c.live_ || c.destroying_ || !c.enabled_) return;
    c.live_ = true;
    c.OnEnable();
}

void World::DisableComponent(Component& c) {
    if (!c.live_) return;
    // Cleared before the hook, so a nested call for the same component returns at once.
    c.live_ = false;
    if (!S().silent) c.OnDisable();
    S().stopped.Invoke(&c);
}

// Handles an object's components before its children. Inside a batch it only queues the root. Any
// Awake or OnEnable may destroy or deactivate the object, so both are checked again before each
// further step.
void World::Activate(GameObject& root) {
    if (S().batchDepth > 0) {
        S().pendingActivation.emplace_back(&root);
        return;
    }
    Ref<GameObject> self(&root);
    for (std::size_t i = 0; i < root.components_.size(); ++i) {
        if (!self || !root.activeInHierarchy()) return;
        Component& c = *root.components_[i];
        if (c.destroying_) continue;
        if (!c.awoken_) {
            // Set before the call, so an activation nested inside Awake does not run it twice.
            c.awoken_ = true;
            c.Awake();
        }
        if (self && root.activeInHierarchy() && i < root.components_.size()) EnableComponent(c);
    }
    for (std::size_t i = 0; self && i < root.children_.size(); ++i) {
        GameObject& child = *root.children_[i];
        if (child.activeSelf_ && root.activeInHierarchy()) Activate(child);
    }
}

void World::Deactivate(GameObject& root) {
    Ref<GameObject> self(&root);
    for (std::size_t i = 0; self && i < root.components_.size(); ++i) DisableComponent(*root.components_[i]);
    for (std::size_t i = 0; self && i < root.children_.size(); ++i) Deactivate(*root.children_[i]);
}

World::ActivationBatch::ActivationBatch() { S().batchDepth++; }

World::ActivationBatch::~ActivationBatch() {
    // Only the outermost of nested batches flushes.
    if (--S().batchDepth == 0) FlushActivations();
}

void World::FlushActivations() {
    while (!S().pendingActivation.empty()) {
        // Moved out first, because hooks run below may open a batch that fills and flushes the
        // shared list.
        auto pending = std::move(S().pendingActivation);
        S().pendingActivation.clear();
        for (auto& ref : pending)
            if (GameObject* g = ref.get(); g && g->activeInHierarchy()) Activate(*g);
    }
}

void World::QueueDestroy(GameObject* g, double atTime) { S().destroyQueue.push_back({Ref<GameObject>(g), atTime}); }

void World::QueueDestroy(Component* c) { S().componentDestroyQueue.emplace_back(c); }

// Parents get OnDestroy before their children, and components that never woke get none. The
// destroying_ mark keeps the hook from running twice.
void World::CallOnDestroy(GameObject& g) {
    for (auto& c : g.components()) {
        if (c->destroying_) continue;
        c->destroying_ = true;
        if (c->awoken_ && !S().silent) c->OnDestroy();
    }
    for (std::size_t i = 0; i < g.children().size(); ++i) CallOnDestroy(*g.children()[i]);
}

// Disables the subtree, calls OnDestroy, then detaches and frees it. Each group of hooks may
// already have destroyed the object, hence the checks of self in between.
void World::DestroyNow(GameObject* g) {
    Ref<GameObject> self(g);
    g->pendingDestroy_ = true;
    if (g->activeInHierarchy()) Deactivate(*g);
    if (!self) return;
    CallOnDestroy(*g);
    if (!self) return;
    auto owned = g->DetachFromOwner();
    owned.reset();
}

void World::ProcessDestroys() {
    // Components queued by the hooks in this loop wait for the next call.
    auto comps = std::move(S().componentDestroyQueue);
    S().componentDestroyQueue.clear();
    for (auto& ref : comps) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        DisableComponent(*c);
        c->destroying_ = true;
        if (c->awoken_) c->OnDestroy();
        auto& list = c->owner_->components_;
        std::erase_if(list, [c](auto& p) { return p.get() == c; });
    }
    double now = Time::time();
    std::vector<DelayedDestroy> later;
    // Taken after the component pass, so objects queued by its hooks still go now; those queued
    // from here on wait for the next call.
    auto queue = std::move(S().destroyQueue);
    S().destroyQueue.clear();
    for (auto& d : queue) {
        // An object queued twice, or freed along with its parent, is already null here.
        if (!d.object) continue;
        // With atTime 5 the object is kept at 4.9 and destroyed at 5.0; a negative time is due at
        // once.
        if (d.atTime >= 0 && d.atTime > now) later.push_back(d);
        else DestroyNow(d.object.get());
    }
    for (auto& d : later) S().destroyQueue.push_back(d);
}

void World::RunFrame(double unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    State& s = S();

    s.fixedAccumulator += Time::deltaTime();
    int steps = 0;
    // A delta of 0.05 with a step of 0.02 runs two steps and carries about 0.01 over. At time
    // scale 0 nothing accumulates, though Update still runs.
    while (s.fixedAccumulator >= Time::fixedDeltaTime() && steps < kMaxFixedStepsPerFrame) {
        s.fixedAccumulator -= Time::fixedDeltaTime();
        ++steps;
        Time::BeginFixedStep();
        // A new component gets Start and Update in its first frame, and fixed steps only from the
        // next.
        ForEachLive([](Component& c) { if (c.started_) c.FixedUpdate(); });
        s.fixedStep.Invoke();
        Time::EndFixedStep();
    }
    // Drops the backlog at the cap, so one stall does not burden later frames: a delta of 1/3 s
    // would need 16 steps, but 8 run and the rest is forgotten.
    if (steps == kMaxFixedStepsPerFrame) s.fixedAccumulator = 0;

    ForEachLive([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
        }
    });
    // Start has its own pass above, so a component added during this one is skipped until the next
    // frame.
    ForEachLive([](Component& c) { if (c.started_) c.Update(); });
    s.update.Invoke();
    ForEachLive([](Component& c) { if (c.started_) c.LateUpdate(); });
    s.render.Invoke();
    s.endOfFrame.Invoke();
    ProcessDestroys();
    SceneManager::ProcessPendingLoad();
    // Left to the end of the frame, when none of its registry loops is running.
    Compact();
}

// Unlike ForEachLive, this also reaches disabled components, provided they have woken and their
// object is active.
template <class Fn>
void World::ForEachAwakeActive(Fn&& fn) {
    auto& reg = S().registry;
    for (std::size_t i = 0; i < reg.size(); ++i) {
        Component* c = reg[i];
        if (c && c->awoken_ && !c->destroying_ && c->owner_->activeInHierarchy()) fn(*c);
    }
}

void World::SendApplicationPause(bool paused) { ForEachAwakeActive([&](Component& c) { c.OnApplicationPause(paused); }); }
void World::SendApplicationFocus(bool focused) { ForEachAwakeActive([&](Component& c) { c.OnApplicationFocus(focused); }); }
void World::SendApplicationQuit() { ForEachAwakeActive([](Component& c) { c.OnApplicationQuit(); }); }

void World::Clear(bool runHooks) {
    // Silences hooks for the unload only; normal behaviour returns before the queues are emptied.
    S().silent = !runHooks;
    SceneManager::UnloadAll();
    S().silent = false;
    S().destroyQueue.clear();
    S().componentDestroyQueue.clear();
    S().pendingActivation.clear();
    S().fixedAccumulator = 0;
    Compact();
}

}  // namespace engine
