#pragma once
// Base of every behaviour attached to a GameObject. The engine calls the hooks in the usual
// component-engine order: Awake once when the object is first active, OnEnable on every
// activation, Start before the first Update, then Update/FixedUpdate/LateUpdate while active
// and enabled, OnDisable on deactivation, OnDestroy once at the end.
#include <memory>

namespace engine {

class GameObject;
class Transform;
struct Collision2D;
class Collider2D;

class Component {
public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    std::weak_ptr<const bool> lifeToken() const { return life_; }

    // Lifecycle hooks, public so that test doubles and tools can call them directly.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // 2-D contact hooks, called by the physics piece after each step.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    std::shared_ptr<const bool> life_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;       // OnEnable delivered and OnDisable not yet
    bool destroying_ = false;
    std::size_t regIndex_ = 0;
};

}  // namespace engine
