/*
 * Drives a talking mouth from the sound being played. StartTalking picks the mouth for the emotion
 * and starts a routine that each frame samples the source, eases height_ toward the loudness and
 * applies it. The routine stops by itself after the clip's length but leaves the object active, so
 * talking() stays true until StopTalking hides it.
 */
#include "game/pet/MouthMovement.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/PofoArt.h"
#include "game/ui/SoundSource.h"

namespace pofo {

void MouthMovement::StartTalking(SoundSource* source, engine::audio::ClipPtr clip, MouthEmotion emotion, float pitch) {
    // Ends the previous line's routine, so two never write height_ at once. It also hides the
    // object, hence the activation that follows.
    StopTalking();
    gameObject().SetActive(true);
    shown_ = nullptr;
    for (const EmotionMouth& m : sprites) {
        if (!m.mouth) continue;
        // If an emotion is listed twice, the first entry with a mouth wins and the later ones are
        // hidden.
        bool match = m.emotion == emotion && !shown_;
        m.mouth->SetActive(match);
        if (match) shown_ = m.mouth;
    }
    source_ = source;
    height_ = minScale;
    Apply();
    if (clip && pitch > 0) loop_ = engine::StartRoutine(this, LipSync(clip->Length(), pitch));
}

void MouthMovement::StopTalking() {
    engine::StopRoutine(loop_);
    loop_ = {};
    height_ = minScale;
    gameObject().SetActive(false);
}

bool MouthMovement::talking() const { return gameObject().activeSelf(); }

float MouthMovement::openness() const {
    return maxScale > minScale ? std::clamp((height_ - minScale) / (maxScale - minScale), 0.f, 1.f) : 0.f;
}

float MouthMovement::Loudness(const float* samples, int count) const {
    if (count <= 0) return 0.f;
    float sum = 0;
    for (int i = 0; i < count; ++i) sum += std::fabs(samples[i]);
    float loud = sum / float(count) * scaling;
    // clamp would let a NaN through, so bad samples count as silence. Samples 0.2 and -0.4 with
    // scaling 1 give 0.6 / 2 = 0.3.
    return std::isfinite(loud) ? std::clamp(loud, 0.f, 1.f) : 0.f;
}

engine::Routine MouthMovement::LipSync(float length, float pitch) {
    std::array<float, kSamples> samples{};
    for (float timer = 0; timer < length;) {
        samples.fill(0.f);
        if (SoundSource* s = source_.get()) s->GetOutputData(samples);
        float target = minScale + (maxScale - minScale) * Loudness(samples.data(), kSamples);
        float dt = engine::Time::deltaTime();
        // Covers dt × 20 of the gap: 0.4 of it in a 0.02 s frame, all of it from 0.05 s on, never
        // overshooting.
        height_ += (target - height_) * std::clamp(dt * 20.f, 0.f, 1.f);
        Apply();
        // Pitch shortens the line: a 2 s clip at pitch 2 is over after 1 s.
        timer += dt * pitch;
        co_await engine::Wait::NextFrame();
    }
}

// The mouth pictures open with the height; a mouth without a picture is scaled instead.
void MouthMovement::Apply() {
    engine::GameObject* mouth = shown_.get();
    if (!mouth) return;
    if (auto* sprite = mouth->GetComponent<engine::SpriteRenderer>()) {
        sprite->material.SetFloat(art::kMouthShape, float(art::MouthShape::Talking));
        sprite->material.SetFloat(art::kMouthOpen, art::QuantizeMouthOpen(openness()));
        return;
    }
    engine::Vec3 s = mouth->transform().localScale();
    mouth->transform().SetLocalScale({s.x, height_, s.z});
}

}  // namespace pofo
