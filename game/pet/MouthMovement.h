#pragma once
// The talking mouth: while a line plays, its height follows the loudness of what the speaking
// source outputs, between minScale and maxScale. The mouth pictures read the height as their
// openness.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/pet/MouthEmotion.h"

namespace engine {
class GameObject;
}

namespace pofo {

class SoundSource;

class MouthMovement : public engine::Component {
public:
    struct EmotionMouth {
        MouthEmotion emotion = MouthEmotion::Happy;
        engine::GameObject* mouth = nullptr;
    };
    static constexpr int kSamples = 256;

    std::vector<EmotionMouth> sprites;  // scene data
    float minScale = 0.5f;
    float maxScale = 1.5f;
    float scaling = 1.f;

    void StartTalking(SoundSource* source, engine::audio::ClipPtr clip, MouthEmotion emotion, float pitch);
    void StopTalking();
    bool talking() const;
    // The mouth's height scale now (minScale when closed).
    float height() const { return height_; }
    // 0..1 of the way from minScale to maxScale.
    float openness() const;
    // Loudness of `samples` as the lip-sync reads it: mean absolute value × scaling, 0..1.
    float Loudness(const float* samples, int count) const;

private:
    engine::Routine LipSync(float length, float pitch);
    void Apply();

    engine::Ref<SoundSource> source_;
    engine::Ref<engine::GameObject> shown_;
    engine::RoutineId loop_;
    float height_ = 0.5f;
};

}  // namespace pofo
