#pragma once
// Camera shake: a component on a Camera's object that sums any number of running shakes into
// the camera's view displacement (position and a little roll) once per frame. The camera's
// transform is never touched, so game code that moves the camera and the shake do not fight. Each shake follows smooth noise whose
// speed is its roughness, scaled by an envelope that fades in, holds (sustained shakes only)
// and fades out to exactly zero. The noise is seeded, so a run with the same seed shakes the
// same way.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

struct ShakeSettings {
    float magnitude = 1.f;   // overall strength; scales both influences
    float roughness = 10.f;  // noise speed: low sways, high rattles
    float fadeIn = 0.f;      // seconds to full strength
    float fadeOut = 1.f;     // seconds from full strength to rest
    Vec2 positionInfluence{0.25f, 0.25f};  // world units at magnitude 1
    float rotationInfluence = 2.f;         // degrees of roll at magnitude 1

    // A blast: a hard, fast jolt that dies away over about a second and a half.
    static ShakeSettings Explosion();
    // A soft, short wobble for small hits and interface feedback.
    static ShakeSettings Light();
};

class CameraShake : public Component {
public:
    using Handle = uint32_t;

    // With unscaledTime the shake runs on real time, so it goes on while the game clock is
    // paused or slowed; otherwise it freezes with the clock.
    bool unscaledTime = false;
    // 0: each shake takes its noise seed from the game's Random (seeded by --seed).
    uint64_t seed = 0;

    // The CameraShake on the main camera, added there on first use; null without a camera.
    static CameraShake* OnMainCamera();

    // Fades in, then out at once.
    Handle ShakeOnce(const ShakeSettings& settings);
    // Fades in and holds until Stop.
    Handle StartShake(const ShakeSettings& settings);
    // Starts a shake's fade-out over `fadeOut` seconds (negative: its own). Unknown handles do
    // nothing.
    void Stop(Handle shake, float fadeOut = -1.f);
    void StopAll(float fadeOut = -1.f);
    void Clear();  // at once, no fade

    int activeCount() const { return static_cast<int>(shakes_.size()); }
    // The summed displacement as of the last frame.
    Vec2 positionOffset() const { return offset_; }
    float rotationOffset() const { return roll_; }

    // Advances every shake by dt seconds and updates the offsets (LateUpdate calls it; tests
    // may call it directly).
    void Step(float dt);

    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Shake {
        Handle id = 0;
        ShakeSettings settings;
        uint64_t noiseSeed = 0;
        float noiseTime = 0;
        float envelope = 0;  // 0..1
        bool sustained = false;
        bool fadingOut = false;
        float fadeOut = 0;
    };
    Handle Add(const ShakeSettings& settings, bool sustained);
    void Apply();

    std::vector<Shake> shakes_;
    Handle nextId_ = 1;
    uint64_t counter_ = 0;
    Vec2 offset_;
    float roll_ = 0;
};

}  // namespace engine
