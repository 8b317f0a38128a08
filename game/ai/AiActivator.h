#pragma once
// The chat switch next to Pofo, the voice's audio output and the link to the pet's talk
// animation and voice-repeat mode.
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Text;
class Toggle;
}  // namespace engine::ui

namespace pofo {

class AiDialogBox;
class PiperChat;
class PiperManager;
class SoundSource;

// What the chat needs from the pet: its talking routine, its state's sound suffix and the
// voice-repeat mode. The pet plugs its parts in here; unset parts fall back to plain ones.
struct AiPetLink {
    // Moves the mouth to `clip` playing on `source` at `speed`, then calls onFinish.
    std::function<void(SoundSource& source, engine::audio::ClipPtr clip, float speed, std::function<void()> onFinish)> talk;
    // "EVIL", "RAD" or "" for the pet's current state.
    std::function<std::string()> stateSuffix;
    // Voice repeat: turn it off (false) and show or hide its microphone button.
    std::function<void(bool)> startRecordingToggle;
    std::function<void(bool)> showMicrophoneButton;
    engine::Ref<engine::ui::Button> sayNasheButton;
};

class AiActivator : public engine::Component {
public:
    static constexpr float kVoicePitch = 1.65f;

    // Scene data.
    engine::GameObject* piperPrefab = nullptr;  // the speech-synthesis object (holds a PiperManager)
    engine::ui::Toggle* toggle = nullptr;
    engine::ui::Text* toggleText = nullptr;
    PiperChat* piperChat = nullptr;
    AiDialogBox* dialogBox = nullptr;
    std::string normalMixer = "VoiceNormal", demonMixer = "VoiceEvil", radMixer = "VoiceRad";
    static inline AiPetLink pet;

    PiperManager* piper = nullptr;
    SoundSource* source = nullptr;

    static AiActivator* instance() { return instance_.get(); }
    bool chatOn() const { return chatOn_; }
    // Incremented whenever the chat is switched, so late replies can tell they are stale.
    int chatSession() const { return session_; }

    void StartChatToggle(bool start);
    // Plays one synthesized sentence through the voice output and shows it in the bubble.
    SoundSource* ChatTalk(engine::audio::ClipPtr clip, const std::string& text, std::function<void()> onFinish);
    void Loading();
    // The mixer group the voice goes through for the pet's current state.
    std::string VoiceGroup() const;
    const std::string& lastGroup() const { return lastGroup_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ChangeText(bool on);
    engine::Routine WaitForClip(engine::audio::ClipPtr clip, std::function<void()> onFinish);
    engine::Routine EnableSayNasheAfterVoice();
    static inline engine::Ref<AiActivator> instance_;
    bool chatOn_ = false;
    int session_ = 0;
    std::string lastGroup_;
};

}  // namespace pofo
