#pragma once
// Expired mode, after an out-of-date potion: the normal interface hides and an expired Pofo
// stands where Pofo stood, across app runs, until its end button clears the flag and
// rebuilds the house.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace pofo {

class PlayerExpiredMode : public engine::Component {
public:
    // Builds one expired Pofo under `parent` (the template copied when the mode starts).
    using Template = std::function<engine::GameObject&(engine::Transform& parent)>;

    engine::GameObject* pofoBody = nullptr;  // scene data
    engine::GameObject* skibidiBody = nullptr;
    Template expiredPofo;

    static PlayerExpiredMode* instance() { return instance_.get(); }
    static bool IsExpired();

    void StartExpiredMode();
    void EndExpiredMode();

    void Awake() override;
    void Start() override;

private:
    static inline engine::Ref<PlayerExpiredMode> instance_;
    engine::Ref<engine::GameObject> copy_;  // one copy, even if the mode is started twice
};

}  // namespace pofo
