#pragma once
// The bedroom's light switch: off darkens the room and puts Pofo to sleep; on wakes it. The
// light comes back on whenever the switch starts, is hidden (leaving the bedroom) or goes
// away, and that path only touches what is still alive (teardown destroys in any order).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Drawing.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}
}  // namespace engine

namespace pofo {

class SoundSource;

class BedroomLight : public engine::Component {
public:
    bool lights = true;
    engine::ui::Image* lightButton = nullptr;
    const engine::Drawing* on = nullptr;  // the button's pictures
    const engine::Drawing* off = nullptr;
    engine::audio::ClipPtr clickClip;
    engine::GameObject* fakeLightPanel = nullptr;
    SoundSource* sound = nullptr;  // its own object's when unset

    void TurnOnOff();
    void SetLights(bool value);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::ui::Image> button_;
    engine::Ref<engine::GameObject> panel_;
};

}  // namespace pofo
