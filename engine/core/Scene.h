#pragma once
// A loaded scene: its root objects. Scenes are built by builder functions from the build
// list (SceneManager).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex), id_(NextId()) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    // Unique for the process, never reused: per-scene engine state (the physics world) keys
    // on it, since a later scene may be allocated at a dead one's address.
    std::uint64_t id() const { return id_; }
    const std::vector<std::unique_ptr<GameObject>>& rootObjects() const { return roots_; }
    // Path of names from a root, e.g. "Canvas/Settings/MuteMusic"; inactive objects included.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class World;
    friend class SceneManager;
    static std::uint64_t NextId();
    std::string name_;
    int buildIndex_;
    std::uint64_t id_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
