/*
 * Fills sound layers and post-chain settings through a JsonFields reader, starting from a copy of
 * the defaults so that absent keys keep them. Rules that span several fields are checked after the
 * reads, on the merged values. Problems only go to the reader's error list and a result is
 * returned regardless, so callers must look at that list before relying on it. ReadSfxLayers
 * finishes the readers it creates, while finishing the reader passed in is left to the caller.
 */
#include "engine/audio/detail/SfxFields.h"

namespace engine::audio::detail {
namespace {

// Upper limit for each layer time on its own, so attack, sustain and decay may still add up to 90
// seconds.
constexpr float kMaxSeconds = 30.f;

// Unmatched names become Square. ReadSfxLayer passes a name that Choice accepted or one from
// WaveName, so in practice the fallback serves "square".
Wave ParseWave(const std::string& s) {
    if (s == "saw") return Wave::Saw;
    if (s == "triangle") return Wave::Triangle;
    if (s == "sine") return Wave::Sine;
    if (s == "noise") return Wave::Noise;
    return Wave::Square;
}

// Must stay the inverse of ParseWave, because ReadSfxLayer sends the default wave through both. A
// new wave needs an entry in each and in the Choice list; without one here, a default of that wave
// would turn into square.
std::string WaveName(Wave w) {
    switch (w) {
        case Wave::Saw: return "saw";
        case Wave::Triangle: return "triangle";
        case Wave::Sine: return "sine";
        case Wave::Noise: return "noise";
        default: return "square";
    }
}

}  // namespace

SfxLayer ReadSfxLayer(JsonFields& f, const SfxLayer& d) {
    SfxLayer l = d;
    l.wave = ParseWave(f.Choice("wave", WaveName(d.wave), {"square", "saw", "triangle", "sine", "noise"}));
    l.volume = f.Number("volume", d.volume, 0.f, 4.f);
    l.delay = f.Number("delay", d.delay, 0.f, kMaxSeconds);
    l.frequency = f.Number("frequency", d.frequency, 1.f, 20000.f);
    l.minFrequency = f.Number("minFrequency", d.minFrequency, 1.f, 20000.f);
    l.maxFrequency = f.Number("maxFrequency", d.maxFrequency, 1.f, 24000.f);
    l.slide = f.Number("slide", d.slide, -100.f, 100.f);
    l.deltaSlide = f.Number("deltaSlide", d.deltaSlide, -1000.f, 1000.f);
    l.vibratoDepth = f.Number("vibratoDepth", d.vibratoDepth, 0.f, 24.f);
    l.vibratoRate = f.Number("vibratoRate", d.vibratoRate, 0.f, 100.f);
    l.vibratoDelay = f.Number("vibratoDelay", d.vibratoDelay, 0.f, kMaxSeconds);
    // Numbers gives an empty list for a missing key, which would wipe the default arpeggio, hence
    // the Has test. An explicit [] does clear it.
    if (f.Has("arpeggio")) l.arpeggio = f.Numbers("arpeggio", -48.f, 48.f);
    l.arpeggioStep = f.Number("arpeggioStep", d.arpeggioStep, 0.001f, kMaxSeconds);
    l.arpeggioLoop = f.Bool("arpeggioLoop", d.arpeggioLoop);
    l.repeat = f.Number("repeat", d.repeat, 0.f, kMaxSeconds);
    l.duty = f.Number("duty", d.duty, 0.02f, 0.98f);
    l.dutySweep = f.Number("dutySweep", d.dutySweep, -20.f, 20.f);
    l.lowPass = f.Number("lowPass", d.lowPass, 0.f, 22000.f);
    l.lowPassResonance = f.Number("lowPassResonance", d.lowPassResonance, 0.f, 1.f);
    l.lowPassSweep = f.Number("lowPassSweep", d.lowPassSweep, -50.f, 50.f);
    l.highPass = f.Number("highPass", d.highPass, 0.f, 22000.f);
    l.highPassSweep = f.Number("highPassSweep", d.highPassSweep, -50.f, 50.f);
    l.phaserDelay = f.Number("phaserDelay", d.phaserDelay, 0.f, 20.f);
    l.phaserSweep = f.Number("phaserSweep", d.phaserSweep, -200.f, 200.f);
    l.vowel = f.Choice("vowel", d.vowel, {"", "a", "e", "i", "o", "u"});
    l.toVowel = f.Choice("toVowel", d.toVowel, {"", "a", "e", "i", "o", "u"});
    l.vowelGlide = f.Number("vowelGlide", d.vowelGlide, 0.001f, kMaxSeconds);
    l.tremoloDepth = f.Number("tremoloDepth", d.tremoloDepth, 0.f, 1.f);
    l.tremoloRate = f.Number("tremoloRate", d.tremoloRate, 0.f, 100.f);
    l.gateRate = f.Number("gateRate", d.gateRate, 0.f, 200.f);
    l.gateDuty = f.Number("gateDuty", d.gateDuty, 0.01f, 0.99f);
    // A partial envelope changes only the stages it names, since the rest fall back to d.envelope.
    // e keeps its own record of keys, so it is finished here; finishing f would not look inside
    // the envelope.
    if (const auto* env = f.Object("envelope")) {
        auto e = f.Child(*env, "envelope");
        l.envelope.attack = e.Number("attack", d.envelope.attack, 0.f, kMaxSeconds);
        l.envelope.sustain = e.Number("sustain", d.envelope.sustain, 0.f, kMaxSeconds);
        l.envelope.punch = e.Number("punch", d.envelope.punch, 0.f, 1.f);
        l.envelope.decay = e.Number("decay", d.envelope.decay, 0.f, kMaxSeconds);
        l.envelope.decayPower = e.Number("decayPower", d.envelope.decayPower, 0.1f, 10.f);
        e.Finish();
    }
    // Each value can pass its own range and still clash, such as a minimum of 500 with a maximum
    // of 200. A file that gives only one of them is compared against the default of the other.
    if (l.minFrequency > l.maxFrequency) f.Error("minFrequency", "must not be above maxFrequency");
    if (l.envelope.Length() <= 0.f) f.Error("envelope", "the layer has no length: give attack, sustain or decay");
    if (!l.toVowel.empty() && l.vowel.empty()) f.Error("toVowel", "needs a starting \"vowel\"");
    return l;
}

std::vector<SfxLayer> ReadSfxLayers(JsonFields& f, std::string_view key, bool required) {
    std::vector<SfxLayer> layers;
    const auto* list = f.Array(key);
    if (!list) {
        if (required) f.Error(key, "missing; a sound needs at least one layer");
        return layers;
    }
    if (list->empty() && required) f.Error(key, "empty; a sound needs at least one layer");
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (!(*list)[i].is_object()) {
            // Skipped entries make the result shorter than the list, but messages keep the
            // position in the file: after a bad first entry, the next is still reported as [1].
            f.Error(at, "expected a layer object");
            continue;
        }
        auto lf = f.Child((*list)[i], at);
        // Every layer starts from a fresh SfxLayer, so nothing carries over from the layer before
        // it.
        layers.push_back(ReadSfxLayer(lf, SfxLayer{}));
        lf.Finish();
    }
    return layers;
}

SfxPost ReadSfxPost(JsonFields& f, const SfxPost& d) {
    SfxPost p = d;
    p.ringMod = f.Number("ringMod", d.ringMod, 0.f, 5000.f);
    p.ringModMix = f.Number("ringModMix", d.ringModMix, 0.f, 1.f);
    p.drive = f.Number("drive", d.drive, 0.f, 1.f);
    p.crushBits = f.Int("crushBits", d.crushBits, 0, 16);
    // The range 0 to 16 cannot express this gap, so 1 is refused separately. It still stays in the
    // returned value.
    if (p.crushBits == 1) f.Error("crushBits", "use 0 (off) or 2 to 16");
    p.crushRate = f.Number("crushRate", d.crushRate, 0.f, 48000.f);
    p.lowPass = f.Number("lowPass", d.lowPass, 0.f, 22000.f);
    p.echoDelay = f.Number("echoDelay", d.echoDelay, 0.f, 2.f);
    p.echoFeedback = f.Number("echoFeedback", d.echoFeedback, 0.f, 0.95f);
    p.echoMix = f.Number("echoMix", d.echoMix, 0.f, 1.f);
    p.peak = f.Number("peak", d.peak, 0.01f, 0.98f);
    return p;
}

}  // namespace engine::audio::detail
