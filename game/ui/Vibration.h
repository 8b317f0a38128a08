#pragma once
// The haptic pulse of button feedback. Haptics are on while the first vibration object
// lives and enabled, off once it is disabled.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace pofo {

class Vibration : public engine::Component {
public:
    static Vibration* instance() { return instance_.get(); }
    // One medium impact.
    static void LightVibrate();

    void Awake() override;
    void OnDisable() override;

private:
    static inline engine::Ref<Vibration> instance_;
};

}  // namespace pofo
