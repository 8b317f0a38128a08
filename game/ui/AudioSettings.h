#pragma once
// The settings panel's two mute switches. A switch that is on means that group is muted.
#include "engine/core/Component.h"

namespace engine::ui {
class Toggle;
}

namespace pofo {

class AudioSettings : public engine::Component {
public:
    engine::ui::Toggle* muteSFX = nullptr;    // scene data
    engine::ui::Toggle* muteMusic = nullptr;

    void MuteEffects(bool mute);
    void MuteMusic(bool mute);

    // Shows the saved settings and makes the handlers the switches' only listeners.
    void OnEnable() override;
};

}  // namespace pofo
