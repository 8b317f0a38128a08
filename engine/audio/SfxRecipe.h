#pragma once
// A synthesized sound effect in the manner of the classic 8-bit sound generators: one or more
// layers, each an oscillator with an envelope, pitch motion and filters, mixed and finished by a
// few whole-sound effects. Units are physical (seconds, Hz, semitones, octaves per second) so
// that recipes read as what they sound like.
#include <cstdint>
#include <string>
#include <vector>

namespace engine::audio {

enum class Wave { Square, Saw, Triangle, Sine, Noise };

struct SfxEnvelope {
    float attack = 0.005f;  // seconds rising from 0 to full
    float sustain = 0.1f;   // seconds held at full (plus punch)
    float punch = 0.f;      // 0..1: extra level at the start of the sustain, fading across it
    float decay = 0.2f;     // seconds falling to 0
    float decayPower = 1.f; // 1 linear; higher falls faster at first (plucks, knocks)
    float Length() const { return attack + sustain + decay; }
};

struct SfxLayer {
    Wave wave = Wave::Square;
    float volume = 1.f;       // mix level of this layer
    float delay = 0.f;        // seconds of silence before the layer starts
    float frequency = 440.f;  // Hz at the start
    float minFrequency = 20.f;
    float maxFrequency = 16000.f;
    float slide = 0.f;        // octaves per second
    float deltaSlide = 0.f;   // octaves per second, per second
    float vibratoDepth = 0.f; // semitones
    float vibratoRate = 6.f;  // Hz
    float vibratoDelay = 0.f; // seconds before vibrato starts
    std::vector<float> arpeggio;  // semitone offsets stepped through, holding the last
    float arpeggioStep = 0.08f;   // seconds per arpeggio step
    bool arpeggioLoop = false;    // cycle the steps instead of holding the last
    float repeat = 0.f;       // seconds: restart the pitch motion (slide, arpeggio) this often
    float duty = 0.5f;        // square wave: fraction of the period high
    float dutySweep = 0.f;    // per second
    float lowPass = 0.f;      // Hz; 0 is off
    float lowPassResonance = 0.f;  // 0..1
    float lowPassSweep = 0.f; // octaves per second
    float highPass = 0.f;     // Hz; 0 is off
    float highPassSweep = 0.f;
    float phaserDelay = 0.f;  // milliseconds; 0 is off
    float phaserSweep = 0.f;  // milliseconds per second
    std::string vowel;        // "a", "e", "i", "o", "u": formant filter for voice-like layers
    std::string toVowel;      // glide target, reached after vowelGlide seconds
    float vowelGlide = 0.1f;
    float tremoloDepth = 0.f; // 0..1 of the level swung by a sine
    float tremoloRate = 8.f;  // Hz
    float gateRate = 0.f;     // Hz: chops the layer into pulses (rolls, ticks, clicks); 0 off
    float gateDuty = 0.5f;    // fraction of each pulse that sounds
    SfxEnvelope envelope;

    float Length() const { return delay + envelope.Length(); }
};

// Whole-sound finish, applied to the mixed layers in this order.
struct SfxPost {
    float ringMod = 0.f;      // Hz; 0 is off
    float ringModMix = 0.5f;
    float drive = 0.f;        // 0..1 soft saturation
    int crushBits = 0;        // 0 off; 2..16 quantization
    float crushRate = 0.f;    // Hz sample-and-hold; 0 off
    float lowPass = 0.f;      // Hz; 0 off. Tames the images crushing leaves
    float echoDelay = 0.f;    // seconds; 0 off
    float echoFeedback = 0.35f;
    float echoMix = 0.35f;
    float peak = 0.8f;        // the finished sound is scaled to this peak level
};

struct SfxRecipe {
    std::string name;
    uint32_t seed = 1;  // noise is deterministic per recipe
    std::vector<SfxLayer> layers;
    SfxPost post;
};

}  // namespace engine::audio
