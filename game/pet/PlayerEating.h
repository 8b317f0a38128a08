#pragma once
// Pofo's mouth and voice: the open and closed mouth pictures, munching, and Talk, the one
// talking routine with lip-sync behind every spoken line. While Pofo talks no item can be
// dragged and the speak button is off.
#include <functional>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/pet/MouthEmotion.h"

namespace engine {
class GameObject;
}

namespace pofo {

class MouthMovement;
class SoundSource;
class TweenAnimation;

class PlayerEating : public engine::Component {
public:
    using Callback = std::function<void()>;

    engine::GameObject* mouthOpen = nullptr;  // scene data
    engine::GameObject* mouthClosed = nullptr;
    MouthMovement* mouthMovement = nullptr;
    TweenAnimation* openMouthAnim = nullptr;  // has a clip "Munch"

    static PlayerEating* instance() { return instance_.get(); }

    void OpenClose(bool open);
    void Munch();
    // Lip-syncs `clip` as `source` plays it; after its length ÷ pitch the mouth closes and
    // onFinish runs. A missing clip or a pitch that is not a positive number is logged and
    // ends at once. A new Talk ends the running one first (its onFinish still runs).
    void Talk(SoundSource* source, engine::audio::ClipPtr clip, MouthEmotion emotion, Callback onFinish, float pitch);
    bool talking() const { return talking_; }
    // "open", "closed" or "talking".
    const char* MouthState() const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine Talking(float seconds);
    void EndTalk();

    static inline engine::Ref<PlayerEating> instance_;
    engine::RoutineId talk_;
    Callback onFinish_;
    bool talking_ = false;
};

}  // namespace pofo
