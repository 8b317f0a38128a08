#pragma once
// The live-object registry and the frame loop. There is one world per process; a restart
// of the game clears it. Order of one frame:
//   fixed steps (FixedUpdate, then onFixedStep: physics) → Start for new components →
//   Update → onUpdate (routines, tweens) → LateUpdate → onRender → onEndOfFrame →
//   deferred destroys → pending scene load.
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class Component;
class GameObject;

class World {
public:
    static void RunFrame(double unscaledDelta);

    // Phase notifications for engine pieces that run with the frame.
    static Event<>& onFixedStep();
    static Event<>& onUpdate();
    static Event<>& onRender();
    static Event<>& onEndOfFrame();
    // A component stopped running (disabled, deactivated or destroyed): its routines end.
    static Event<Component*>& onComponentStopped();

    static void SendApplicationPause(bool paused);
    static void SendApplicationFocus(bool focused);
    static void SendApplicationQuit();

    // Destroys every object of every scene now (for a restart in the same process and for
    // test teardown). Without hooks no OnDisable/OnDestroy runs: the app was killed.
    static void Clear(bool runHooks = true);

    // While a batch is open, Awake/OnEnable wait, so builders can wire a whole scene or
    // prefab before any component wakes up. Batches nest.
    class ActivationBatch {
    public:
        ActivationBatch();
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;
    };

    static std::size_t liveComponentCount();

private:
    friend class GameObject;
    friend class Component;
    friend class SceneManager;

    static void Register(Component* c);
    static void Unregister(Component* c);
    static void Activate(GameObject& root);    // root and subtree became active in hierarchy
    static void Deactivate(GameObject& root);  // root and subtree stopped being active
    static void EnableComponent(Component& c);
    static void DisableComponent(Component& c);
    static void QueueDestroy(GameObject* g, double atTime);
    static void QueueDestroy(Component* c);
    static void DestroyNow(GameObject* g);
    static void ProcessDestroys();
    static void FlushActivations();
    static void Compact();
    static void CallOnDestroy(GameObject& g);
    template <class Fn>
    static void ForEachAwakeActive(Fn&& fn);
};

}  // namespace engine
