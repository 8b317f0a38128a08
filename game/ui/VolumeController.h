#pragma once
// The app's volume switches on the mixer's exposed parameters: music and sound-effect mutes
// (saved), a master mute (not saved; house ads and the start-up screen use it) and the mixer
// snapshots (0 normal, 1 drug). One controller lives across scene loads; later copies remove
// themselves.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::audio {
class Mixer;
}

namespace pofo {

class VolumeController : public engine::Component {
public:
    static constexpr float kMutedDb = -80.f;
    static constexpr float kOpenDb = 0.f;
    // Re-applied this long after each change, in case the mixer was not ready the first time.
    static constexpr float kReapplySeconds = 0.01f;

    engine::audio::Mixer* mixer = nullptr;  // scene data; the app's mixer when unset
    std::string music = "Music";            // mixer groups
    std::string sfx = "SFX";

    static VolumeController* script() { return script_.get(); }

    static void MuteMusic(bool mute, bool save);
    static void MuteSFX(bool mute, bool save);
    static void MuteAll(bool mute);
    // Blends to snapshot `index`; anything that fails (an index out of range) is ignored.
    static void ActivateSnapshot(int index, float seconds);

    // The exposed parameter's current value in dB, if the mixer has it.
    static bool GetVolume(const char* parameter, float& db);

    void Awake() override;

private:
    static void Mute(const char* key, const char* parameter, bool mute, bool save);
    static inline engine::Ref<VolumeController> script_;
};

}  // namespace pofo
