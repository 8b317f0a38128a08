#pragma once
// The voice-repeat panel: with its switch on, Pofo listens to the microphone and says back
// what it heard in the voice of its state, moving its mouth. While the panel is open the
// speak button stays off and the background music is hidden.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
namespace engine::ui {
class Text;
class Toggle;
}  // namespace engine::ui

namespace pofo {

class SpeechRepeater;

class MicrophoneRepeat : public engine::Component {
public:
    using RepeaterTemplate = std::function<SpeechRepeater&(engine::Transform& parent)>;
    static constexpr const char* kDeniedTitle = "Pofo no te escucha!";
    static constexpr const char* kDeniedMessage =
        "No diste permiso para grabar audio, activalo en los ajustes de tu telefono!";

    engine::GameObject* musicAudioSource = nullptr;  // scene data
    engine::GameObject* microButton = nullptr;       // hidden by the AI chat, not used here
    RepeaterTemplate repeaterTemplate;
    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Text* toggleText = nullptr;
    bool talking = false;
    SpeechRepeater* repeater = nullptr;

    static MicrophoneRepeat* instance() { return instance_.get(); }
    // 0 normal, 1 evil, 2 radioactive: the voice of the pet's state.
    static int OutputTypeForState();

    // Bound to the switch.
    void StartRecordingToggle(bool start);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void SwitchTo(bool on);
    void SwitchedOn();
    void EnsureRepeater();
    void VoiceEnded(const engine::audio::ClipPtr& clip);
    void PlaybackEnded();
    engine::Routine ListenSoon();
    engine::Routine TalkSoon(engine::audio::ClipPtr clip);

    static inline engine::Ref<MicrophoneRepeat> instance_;
    bool switching_ = false;  // the switch is being set by code, not the player
};

}  // namespace pofo
