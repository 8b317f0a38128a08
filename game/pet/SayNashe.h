#pragma once
// The speak button: Pofo says its catch-phrase in the voice of its state.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Button;
}

namespace pofo {

class SayNashe : public engine::Component {
public:
    engine::ui::Button* button = nullptr;  // its own object's when unset
    std::string nashe = "Nashe";           // scene data: the catch-phrase clip's name

    static SayNashe* instance() { return instance_.get(); }
    // Whether the live speak button is usable (false without one).
    static bool ButtonEnabled();
    static void EnableButton(bool enable);

    void Talk();

    void Awake() override;

private:
    static inline engine::Ref<SayNashe> instance_;
};

}  // namespace pofo
