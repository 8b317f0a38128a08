#pragma once
// Skibidi mode: Pofo sits higher, on the skibidi body shown beneath it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace pofo {

class PlayerSkibidiMode : public engine::Component {
public:
    engine::GameObject* skibidiSprite = nullptr;  // scene data
    engine::Transform* pofo = nullptr;
    float normalHeight = 0.f;
    float skibidiHeight = 0.f;
    // The body layers the skibidi seat takes the place of (hidden in skibidi mode).
    std::vector<engine::GameObject*> normalBodies;

    static PlayerSkibidiMode* instance() { return instance_.get(); }

    void UpdateAppereance();
    void Awake() override;

private:
    static inline engine::Ref<PlayerSkibidiMode> instance_;
};

}  // namespace pofo
