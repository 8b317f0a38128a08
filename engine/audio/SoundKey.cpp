/*
 * Condenses a recipe or song into a 64-bit key by feeding its fields, in a fixed order, through
 * one running hash. The synthesizer version and sample rate go in first, then a tag for the kind
 * of sound, then the content. Adding, dropping or reordering a field here changes the keys, so
 * existing cache files stop matching and are rendered again.
 */
#include "engine/audio/SoundKey.h"

#include <cstring>
#include <string_view>

namespace engine::audio {
namespace {

// Any field added to these structs must join the key below; the sizes are here to say so.
static_assert(sizeof(SfxEnvelope) == 20 && sizeof(SfxPost) == 40, "a recipe field is missing from SoundKey");
// The size includes std::string and std::vector objects, which differ between standard libraries,
// so this can also fail after a toolchain change with no new field.
static_assert(sizeof(SfxLayer) == 224, "a layer field is missing from SoundKey");
static_assert(sizeof(MusicInstrument) == 40 && sizeof(MusicNote) == 40, "a song field is missing from SoundKey");
static_assert(sizeof(MusicSong) == 136, "a song field is missing from SoundKey");

// FNV-1a, 64 bits, over a length-prefixed serialization of the fields.
class Hasher {
public:
    explicit Hasher(int sampleRate) {
        Int(kSynthVersion);
        Int(sampleRate);
    }
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 1099511628211ull;
    }
    // Widening to 64 bits gives integers, bools and enums the same eight bytes whatever their
    // declared type.
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    // Hashes the bit pattern, so even the smallest change of value counts, and 0 and -0 give
    // different keys.
    void Float(float v) { Bytes(&v, sizeof v); }
    // The length in front keeps neighbouring texts apart: "ab" then "c" would otherwise feed the
    // same bytes as "a" then "bc".
    void Text(std::string_view s) {
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Floats(const std::vector<float>& v) {
        Int(static_cast<int64_t>(v.size()));
        Bytes(v.data(), v.size() * sizeof(float));
    }
    void Envelope(const SfxEnvelope& e) {
        for (float f : {e.attack, e.sustain, e.punch, e.decay, e.decayPower}) Float(f);
    }
    void Layer(const SfxLayer& l) {
        Int(static_cast<int>(l.wave));
        for (float f : {l.volume, l.delay, l.frequency, l.minFrequency, l.maxFrequency, l.slide, l.deltaSlide,
                        l.vibratoDepth, l.vibratoRate, l.vibratoDelay, l.arpeggioStep, l.repeat, l.duty, l.dutySweep,
                        l.lowPass, l.lowPassResonance, l.lowPassSweep, l.highPass, l.highPassSweep, l.phaserDelay,
                        l.phaserSweep, l.vowelGlide, l.tremoloDepth, l.tremoloRate, l.gateRate, l.gateDuty})
            Float(f);
        Floats(l.arpeggio);
        Int(l.arpeggioLoop);
        Text(l.vowel);
        Text(l.toVowel);
        Envelope(l.envelope);
    }
    void Layers(const std::vector<SfxLayer>& layers) {
        Int(static_cast<int64_t>(layers.size()));
        for (const SfxLayer& l : layers) Layer(l);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 1469598103934665603ull;
};

}  // namespace

uint64_t SoundKey(const SfxRecipe& r, int sampleRate) {
    Hasher h(sampleRate);
    // The tag separates the two overloads, so an effect and a song of the same name do not feed
    // the same bytes.
    h.Text("sfx");
    h.Text(r.name);
    h.Int(r.seed);
    h.Layers(r.layers);
    const SfxPost& p = r.post;
    for (float f : {p.ringMod, p.ringModMix, p.drive, p.crushRate, p.lowPass, p.echoDelay, p.echoFeedback, p.echoMix,
                    p.peak})
        h.Float(f);
    // Hashed apart from the list above, which holds floats only.
    h.Int(p.crushBits);
    return h.value();
}

uint64_t SoundKey(const MusicSong& s, int sampleRate) {
    Hasher h(sampleRate);
    h.Text("song");
    h.Text(s.name);
    for (float f : {s.tempo, s.swing, s.echoSteps, s.echoFeedback, s.echoMix, s.peak}) h.Float(f);
    h.Int(s.stepsPerBeat);
    h.Int(s.totalSteps);
    h.Int(static_cast<int64_t>(s.instruments.size()));
    for (const auto& [name, in] : s.instruments) {
        h.Text(name);
        h.Layers(in.layers);
        h.Int(in.hold);
        h.Float(in.volume);
        h.Float(in.pan);
    }
    // The counts of parts and notes mark where each list ends, so moving a note from one part to
    // the next changes the key.
    h.Int(static_cast<int64_t>(s.parts.size()));
    for (const MusicPart& part : s.parts) {
        h.Text(part.instrument);
        h.Int(static_cast<int64_t>(part.notes.size()));
        for (const MusicNote& n : part.notes) {
            h.Int(n.step);
            h.Int(n.length);
            h.Floats(n.frequencies);
            h.Float(n.velocity);
        }
    }
    return h.value();
}

}  // namespace engine::audio
