#pragma once
// A scene object: name, tag, layer, active flag, a Transform, components and children.
// Objects are owned by their parent, or by their scene when they are roots.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject {
public:
    // Creates an active object under `parent`, or as a root of the active scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr);
    // Deferred to the end of the frame (after `delay` game seconds when given).
    static void Destroy(GameObject* object, float delay = 0);
    static void Destroy(Component* component);
    // Now, with hooks; never call it on an object whose hook is currently running.
    static void DestroyImmediate(GameObject* object);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // Slash-separated path of names from a root of any loaded scene; active objects only.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool pendingDestroy() const { return pendingDestroy_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const;
    GameObject* parentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    std::string Path() const;  // "Root/Child/..."
    std::weak_ptr<const bool> lifeToken() const { return life_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Transform;
    friend class Scene;
    friend class World;
    friend class SceneManager;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> c);
    void Reparent(GameObject* newParent);
    int SiblingIndex() const;
    void MoveToSiblingIndex(int index);
    std::unique_ptr<GameObject> DetachFromOwner();
    void AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        GetComponents(out);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool pendingDestroy_ = false;
    Transform transform_;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // roots only; children ask their root
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<const bool> life_;
};

}  // namespace engine
