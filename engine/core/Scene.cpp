/*
 * Numbers scenes and finds objects by walking a path of names down from the roots.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

std::uint64_t Scene::NextId() {
    static std::uint64_t next = 0;
    return ++next;
}

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        // If this root lacks the rest of the path, the search goes on, as another root may share
        // its name.
        if (Transform* t = root->transform().Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace engine
