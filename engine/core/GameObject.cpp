/*
 * Maintains the object tree and tells World when objects become active or inactive or are to be
 * destroyed. Outside a move, an object is held by one owning list, its parent's children or its
 * scene's roots, and moves between owners go through DetachFromOwner and then AttachTo. Whether an
 * object is active depends on its whole parent chain, so SetActive and Reparent compare that state
 * before and after the change and call World only when it differs.
 */
#include "engine/core/GameObject.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string name)
    : name_(std::move(name)), transform_(*this), life_(std::make_shared<const bool>(true)) {}

GameObject::~GameObject() {
    // Dropped first, so life tokens can expire before the destructors of children and components
    // run. Children then go before this object's own components.
    life_.reset();
    children_.clear();
    components_.clear();
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<GameObject> g(new GameObject(std::move(name)));
    GameObject& ref = *g;
    if (parent) ref.AttachTo(&parent->gameObject(), nullptr, std::move(g));
    else ref.AttachTo(nullptr, &SceneManager::activeScene(), std::move(g));
    return ref;
}

void GameObject::Destroy(GameObject* object, float delay) {
    if (!object) return;
    // Without a delay the object reads as pending at once, although it exists until World handles
    // the queue. With a delay the flag is not set here.
    if (delay <= 0) object->pendingDestroy_ = true;
    // A delayed object is queued with its due game time: at time 10, a delay of 2 gives 12.
    // Without a delay -1 is passed.
    World::QueueDestroy(object, delay > 0 ? Time::time() + delay : -1.0);
}

void GameObject::Destroy(Component* component) {
    if (component) World::QueueDestroy(component);
}

void GameObject::DestroyImmediate(GameObject* object) {
    if (object) World::DestroyNow(object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only roots belong to a scene directly, so for a child the whole tree around it moves.
    GameObject* root = object;
    while (root->parent_) root = root->parent_;
    Scene& keep = SceneManager::dontDestroyOnLoadScene();
    if (root->scene_ == &keep) return;
    // No activation call is needed: a root's active state depends on its own flag alone, which the
    // move leaves untouched.
    auto self = root->DetachFromOwner();
    root->AttachTo(nullptr, &keep, std::move(self));
}

GameObject* GameObject::Find(std::string_view path) {
    for (Scene* s : {&SceneManager::activeScene(), &SceneManager::dontDestroyOnLoadScene()}) {
        GameObject* g = s->Find(path);
        // An inactive match does not end the search; the scene kept across loads is tried next.
        if (g && g->activeInHierarchy()) return g;
    }
    return nullptr;
}

static GameObject* FindTagIn(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view tag) {
    for (auto& g : list) {
        // An inactive object hides its whole subtree, so its children are not visited. Otherwise a
        // parent is tested before its children, in sibling order.
        if (!g->activeInHierarchy()) continue;
        if (g->CompareTag(tag)) return g.get();
        if (GameObject* c = FindTagIn(g->children(), tag)) return c;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    if (GameObject* g = FindTagIn(SceneManager::activeScene().rootObjects(), tag)) return g;
    return FindTagIn(SceneManager::dontDestroyOnLoadScene().rootObjects(), tag);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    bool was = activeInHierarchy();
    activeSelf_ = active;
    bool now = activeInHierarchy();
    // Under an inactive parent only the flag changes; the object becomes active later, together
    // with the parent.
    if (was == now) return;
    if (now) World::Activate(*this);
    else World::Deactivate(*this);
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

std::string GameObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    // The owner must be set before registering, because a component's destructor unregisters only
    // when it has one.
    raw->owner_ = this;
    components_.push_back(std::move(c));
    World::Register(raw);
    // An object that is already active goes through activation again for the sake of the new
    // component.
    if (activeInHierarchy()) World::Activate(*this);
}

std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    assert(it != list.end() && "object missing from its owner's list");
    // The returned pointer is now the sole owner: a caller that drops it destroys this object. The
    // emptied slot is erased right after.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    return self;
}

void GameObject::AttachTo(GameObject* parent, Scene* scene, std::unique_ptr<GameObject> self) {
    parent_ = parent;
    // The scene is stored for roots only, so parent_ and scene_ are not both set.
    scene_ = parent ? nullptr : scene;
    (parent ? parent->children_ : scene->roots_).push_back(std::move(self));
}

void GameObject::Reparent(GameObject* newParent) {
    if (newParent == parent_) return;
    // Climbs from the new parent to its root; meeting this object on the way would mean a cycle.
    for (GameObject* p = newParent; p; p = p->parent_)
        assert(p != this && "SetParent would make an object its own ancestor");
    // Read before detaching, which clears both parent and scene. It is used when there is no new
    // parent: the object then becomes a root of the scene it was already in.
    Scene* home = scene();
    bool was = activeInHierarchy();
    auto self = DetachFromOwner();
    AttachTo(newParent, home, std::move(self));
    bool now = activeInHierarchy();
    // World is called after the move, so hooks find the object in its new place.
    if (was != now) {
        if (now) World::Activate(*this);
        else World::Deactivate(*this);
    }
}

int GameObject::SiblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

void GameObject::MoveToSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    int from = SiblingIndex();
    // The index is the final position, and values out of range go to the nearest end. Moving A to
    // 2 in A B C D first leaves B C D and then gives B C A D.
    index = std::clamp(index, 0, int(list.size()) - 1);
    if (from < 0 || from == index) return;
    auto self = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(self));
}

}  // namespace engine
