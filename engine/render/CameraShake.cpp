/*
 * Advances the running shakes, sums their noise into one offset and roll, and writes that to the
 * Camera on the same object. LateUpdate picks the clock and calls Step, which moves each envelope,
 * adds its share, removes finished shakes and ends in Apply. Clear takes the same last step with
 * zeros, so stopping or disabling leaves no displacement behind.
 */
#include "engine/render/CameraShake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Scrambles the bits so that neighbouring seeds and lattice indexes give unrelated values; the
// unsigned arithmetic wraps by design.
uint64_t Mix(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Gradient in [-1, 1] at lattice point i.
float Gradient(uint64_t seed, int64_t i) {
    // The top 24 bits fit a float exactly: 0 to 2^24 - 1, divided by 2^23, less 1, covers -1 up to
    // just below 1.
    return float(Mix(seed ^ Mix(uint64_t(i))) >> 40) / float(1ull << 23) - 1.f;
}

// Smooth 1-D gradient noise in about [-1, 1]; zero at lattice points, so it starts calm.
float Noise(uint64_t seed, float x) {
    float fl = std::floor(x);
    int64_t i = int64_t(fl);
    float f = x - fl;
    float fade = f * f * f * (f * (f * 6.f - 15.f) + 10.f);
    float a = Gradient(seed, i) * f, b = Gradient(seed, i + 1) * (f - 1.f);
    // The factor 2 restores the range: with gradients 1 and -1 at f = 0.5, both a and b are 0.5,
    // and the result is 1.
    return 2.f * (a + (b - a) * fade);
}

}  // namespace

ShakeSettings ShakeSettings::Explosion() {
    return {.magnitude = 1.f, .roughness = 12.f, .fadeIn = 0.f, .fadeOut = 1.5f, .positionInfluence = {0.3f, 0.3f},
            .rotationInfluence = 3.f};
}

ShakeSettings ShakeSettings::Light() {
    return {.magnitude = 0.35f, .roughness = 6.f, .fadeIn = 0.05f, .fadeOut = 0.35f, .positionInfluence = {0.2f, 0.2f},
            .rotationInfluence = 1.f};
}

CameraShake* CameraShake::OnMainCamera() {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    GameObject& g = cam->gameObject();
    if (auto* shake = g.GetComponent<CameraShake>()) return shake;
    return &g.AddComponent<CameraShake>();
}

CameraShake::Handle CameraShake::Add(const ShakeSettings& settings, bool sustained) {
    ++counter_;
    // With a fixed seed, the noise depends on how many shakes were added before, so the same order
    // of calls repeats the same motion.
    uint64_t noiseSeed = seed != 0 ? Mix(seed + counter_) : Random::engine_()();
    Shake s;
    s.id = nextId_++;
    s.settings = settings;
    s.noiseSeed = noiseSeed;
    s.sustained = sustained;
    s.fadeOut = settings.fadeOut;
    // Start somewhere inside a noise cell so two shakes at once do not move alike.
    s.noiseTime = float(noiseSeed % 1000) / 1000.f + 0.25f;
    shakes_.push_back(s);
    return s.id;
}

CameraShake::Handle CameraShake::ShakeOnce(const ShakeSettings& settings) { return Add(settings, false); }
CameraShake::Handle CameraShake::StartShake(const ShakeSettings& settings) { return Add(settings, true); }

// The fade time is measured from full strength: a shake stopped at envelope 0.5 with a fadeOut of
// 1 rests after half a second.
void CameraShake::Stop(Handle shake, float fadeOut) {
    for (Shake& s : shakes_)
        if (s.id == shake) {
            s.fadingOut = true;
            if (fadeOut >= 0) s.fadeOut = fadeOut;
        }
}

void CameraShake::StopAll(float fadeOut) {
    for (Shake& s : shakes_) Stop(s.id, fadeOut);
}

void CameraShake::Clear() {
    shakes_.clear();
    offset_ = {};
    roll_ = 0;
    Apply();
}

void CameraShake::Step(float dt) {
    if (dt < 0 || !std::isfinite(dt)) dt = 0;
    offset_ = {};
    roll_ = 0;
    for (Shake& s : shakes_) {
        if (!s.fadingOut) {
            s.envelope = s.settings.fadeIn > 0 ? std::min(1.f, s.envelope + dt / s.settings.fadeIn) : 1.f;
            // The fade-out begins in the next Step, so a shake without fade-in still gets one step
            // at full strength.
            if (s.envelope >= 1.f && !s.sustained) s.fadingOut = true;
        } else {
            s.envelope = s.fadeOut > 0 ? std::max(0.f, s.envelope - dt / s.fadeOut) : 0.f;
        }
        s.noiseTime += dt * std::max(0.f, s.settings.roughness);
        const float k = s.envelope * s.settings.magnitude;
        if (k == 0) continue;
        // Seeds one apart give x, y and roll separate noise; a shared seed would make them move in
        // lockstep.
        offset_.x += k * s.settings.positionInfluence.x * Noise(s.noiseSeed, s.noiseTime);
        offset_.y += k * s.settings.positionInfluence.y * Noise(s.noiseSeed + 1, s.noiseTime);
        roll_ += k * s.settings.rotationInfluence * Noise(s.noiseSeed + 2, s.noiseTime);
    }
    std::erase_if(shakes_, [](const Shake& s) { return s.fadingOut && s.envelope <= 0; });
    Apply();
}

void CameraShake::Apply() {
    if (auto* cam = gameObject().GetComponent<Camera>()) cam->SetViewShake(offset_, roll_);
}

void CameraShake::LateUpdate() { Step(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void CameraShake::OnDisable() { Clear(); }

}  // namespace engine
