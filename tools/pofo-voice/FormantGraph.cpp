// The synthesizer is additive: per 5 ms frame it looks up the phoneme under that frame,
// smooths the targets across neighbours (coarticulation), evaluates a cascade of formant
// resonators at every harmonic of the pitch, and sums those harmonics per sample. Fricatives
// and bursts come from seeded noise split into fixed bands, each weighted per phoneme. No
// recursion is needed, so only elementwise, gather, reduce and 1-D convolution operators appear.
#include "tools/pofo-voice/FormantGraph.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "tools/pofo-voice/GraphBuilder.h"

namespace pofo_voice {
namespace {

constexpr int kFloat = onnx::TensorProto::FLOAT;
constexpr int kInt64 = onnx::TensorProto::INT64;

// Columns of the constant table, one row per phoneme id.
enum Column { kDur = 0, kF = 1, kB = kF + kFormants, kVoice = kB + kFormants, kNoise = kVoice + 1,
              kClosure = kNoise + kNoiseBands, kStress, kQuestion, kColumns };

std::vector<float> Hann(int taps) {
    std::vector<float> w(taps);
    float sum = 0;
    for (int i = 0; i < taps; ++i) sum += w[i] = float(0.5 - 0.5 * std::cos(2 * std::numbers::pi * (i + 1) / (taps + 1)));
    for (float& v : w) v /= sum;
    return w;
}

// Windowed-sinc band pass with unit output power for unit white noise.
std::vector<float> BandPass(float lo, float hi, int sampleRate, int taps) {
    std::vector<float> h(taps);
    const int mid = taps / 2;
    double power = 0;
    for (int i = 0; i < taps; ++i) {
        double n = i - mid;
        auto sinc = [&](double f) { return n == 0 ? 2 * f : std::sin(2 * std::numbers::pi * f * n) / (std::numbers::pi * n); };
        double window = 0.54 - 0.46 * std::cos(2 * std::numbers::pi * i / (taps - 1));
        h[i] = float((sinc(hi / sampleRate) - sinc(lo / sampleRate)) * window);
        power += double(h[i]) * h[i];
    }
    for (float& v : h) v = float(v / std::sqrt(power));
    return h;
}

onnx::AttributeProto IntAttribute(const char* name, std::int64_t v) {
    onnx::AttributeProto a;
    a.set_name(name);
    a.set_type(onnx::AttributeProto::INT);
    a.set_i(v);
    return a;
}

struct Frames {
    Value index;     // [T] int64: the phoneme under each frame
    Value position;  // [T] float: 0..1 through that phoneme
    Value count;     // scalar float T
    Value time;      // [T] float frame numbers
};

class Synth {
public:
    Synth(GraphBuilder& g, const VoiceTable& t) : g(g), t(t) {}

    Value Build(const Value& input, const Value& lengths, const Value& scales);

private:
    Value Column(const Value& table, int column) { return g.Gather(table, g.Int(column), 1); }
    Frames Timeline(const Value& tokens, const Value& scales);
    Value Smooth(const Value& framesPT, int channels);
    Value Upsample(const Value& frameValues, const Value& sampleCount, const Value& frameCount);

    GraphBuilder& g;
    const VoiceTable& t;
    Value i0_, i1_, w_;  // sample -> frame interpolation, built once
    Value stressPrev;     // [N]: stress of the mark two ids before
};

Frames Synth::Timeline(const Value& tokens, const Value& scales) {
    // The vowel after a stress mark sits two ids later (the pad is interleaved).
    Value stress = Column(tokens, kStress);
    Value padded = g.Op("Pad", {stress, g.Ints({2, 0}, {2})});
    stressPrev = g.Op("Slice", {padded, g.Ints({0}, {1}), g.Op("Shape", {stress}), g.Ints({0}, {1})});
    Value lengthScale = g.Gather(scales, g.Int(1), 0);
    float framesPerMs = float(t.sampleRate) / 1000.f / float(t.hop);
    Value dur = g.Mul(g.Mul(Column(tokens, kDur), g.Add(g.Float(1), g.Mul(stressPrev, g.Float(0.3f)))),
                      g.Mul(lengthScale, g.Float(framesPerMs)));
    dur = g.Op("Round", {dur});
    Value ends = g.Op("CumSum", {dur, g.Int(0)});
    Value starts = g.Sub(ends, dur);
    Frames f;
    f.count = g.Max(g.Reduce("ReduceMax", ends, 0, false), g.Float(1));
    f.time = g.Op("Range", {g.Float(0), f.count, g.Float(1)});
    Value passed = g.Op("LessOrEqual", {g.Unsqueeze(ends, 0), g.Unsqueeze(f.time, 1)});  // [T, N]
    Value idxF = g.ReduceSum(g.Cast(passed, kFloat), 1, false);
    f.index = g.Cast(idxF, kInt64);
    Value start = g.Gather(starts, f.index, 0), length = g.Gather(dur, f.index, 0);
    f.position = g.Div(g.Sub(g.Add(f.time, g.Float(0.5f)), start), g.Max(length, g.Float(1)));
    return f;
}

// Per-channel smoothing of [P, T] along time; formant targets glide, amplitudes less so.
Value Synth::Smooth(const Value& framesPT, int channels) {
    const int taps = std::max({t.smoothFormants, t.smoothAmplitudes, t.smoothStress});
    std::vector<float> w(size_t(channels) * taps, 0.f);
    for (int c = 0; c < channels; ++c) {
        int width = (c >= kF && c < kVoice) ? t.smoothFormants
                    : (c >= kVoice && c < kClosure) ? t.smoothAmplitudes
                    : c == kColumns ? t.smoothStress : 1;
        std::vector<float> k = Hann(width);
        if (width == 1) k = {1.f};
        for (int i = 0; i < width; ++i) w[size_t(c) * taps + (taps - width) / 2 + i] = k[i];
    }
    Value x = g.Unsqueeze(framesPT, 0);  // [1, P, T]
    const std::int64_t h = taps / 2;
    Value edge;
    onnx::NodeProto& pad = g.Node("Pad", {x, g.Ints({0, 0, h, 0, 0, h}, {6})}, &edge);
    auto* mode = pad.add_attribute();
    mode->set_name("mode");
    mode->set_type(onnx::AttributeProto::STRING);
    mode->set_s("edge");
    Value y;
    onnx::NodeProto& conv = g.Node("Conv", {edge, g.Floats(w, {channels, 1, taps})}, &y);
    auto* group = conv.add_attribute();
    group->set_name("group");
    group->set_type(onnx::AttributeProto::INT);
    group->set_i(channels);
    return g.Reshape(y, {channels, -1});
}

// Frame values [T, C] to sample values [S, C] by linear interpolation between frame centres.
Value Synth::Upsample(const Value& frameValues, const Value& sampleCount, const Value& frameCount) {
    if (i0_.empty()) {
        Value n = g.Op("Range", {g.Float(0), sampleCount, g.Float(1)});
        Value u = g.Max(g.Sub(g.Div(g.Add(n, g.Float(0.5f)), g.Float(float(t.hop))), g.Float(0.5f)), g.Float(0));
        Value lo = g.Op("Floor", {u});
        Value last = g.Sub(frameCount, g.Float(1));
        w_ = g.Unsqueeze(g.Sub(u, lo), 1);
        i0_ = g.Cast(g.Min(lo, last), kInt64);
        i1_ = g.Cast(g.Min(g.Add(lo, g.Float(1)), last), kInt64);
    }
    Value a = g.Gather(frameValues, i0_, 0), b = g.Gather(frameValues, i1_, 0);
    return g.Add(a, g.Mul(g.Sub(b, a), w_));
}

Value Synth::Build(const Value& input, const Value& lengths, const Value& scales) {
    const int V = int(t.rows.size());
    std::vector<float> table;
    for (const PhonemeRow& r : t.rows) {
        table.push_back(r.durationMs);
        for (float f : r.formants) table.push_back(f);
        for (float b : r.bandwidths) table.push_back(b);
        table.push_back(r.voice);
        for (float n : r.noise) table.push_back(n);
        table.push_back(r.closure);
        table.push_back(r.stress);
        table.push_back(r.question);
    }
    Value ids = g.Reshape(input, {-1});
    ids = g.Op("Slice", {ids, g.Ints({0}, {1}), lengths, g.Ints({0}, {1})});
    ids = g.Max(g.Min(ids, g.Int(V - 1)), g.Int(0));
    Value tokens = g.Gather(g.Floats(table, {V, kColumns}), ids, 0);  // [N, P]

    Frames f = Timeline(tokens, scales);
    // Frame targets plus the stress of each frame's vowel as one extra channel, smoothed.
    Value frameTok = g.Gather(tokens, f.index, 0);  // [T, P]
    Value stressFrame = g.Unsqueeze(g.Gather(stressPrev, f.index, 0), 1);
    Value both;
    g.Node("Concat", {frameTok, stressFrame}, &both).add_attribute()->CopyFrom(IntAttribute("axis", 1));
    Value smooth = Smooth(g.Transpose(both, {1, 0}), kColumns + 1);  // [P+1, T]
    auto row = [&](int c) { return g.Gather(smooth, g.Int(c), 0); };  // [T]
    auto rows = [&](int c, int n) {
        std::vector<std::int64_t> idx;
        for (int i = 0; i < n; ++i) idx.push_back(c + i);
        return g.Transpose(g.Gather(smooth, g.Ints(idx, {n}), 0), {1, 0});  // [T, n]
    };

    // Stops are silent for their closure share, then burst.
    Value closure = g.Gather(g.Transpose(frameTok, {1, 0}), g.Int(kClosure), 0);
    Value gate = g.Cast(g.Op("GreaterOrEqual", {f.position, closure}), kFloat);

    // Pitch: a gentle fall over the sentence, a lift on stressed vowels, a rise at the end of
    // a question and a slow wobble that makes it sound alive.
    Value progress = g.Div(f.time, f.count);
    Value f0 = g.Mul(g.Float(t.baseHz), g.Sub(g.Float(1 + t.declination / 2), g.Mul(progress, g.Float(t.declination))));
    f0 = g.Mul(f0, g.Add(g.Float(1), g.Mul(row(kColumns), g.Float(t.stressRise))));
    Value question = g.Reduce("ReduceMax", Column(tokens, kQuestion), 0, false);
    Value ramp = g.Div(g.Op("Relu", {g.Sub(f.time, g.Sub(f.count, g.Float(float(t.questionFrames))))}),
                       g.Float(float(t.questionFrames)));
    f0 = g.Mul(f0, g.Add(g.Float(1), g.Mul(g.Mul(question, ramp), g.Float(t.questionRise))));
    const float wobble = float(2 * std::numbers::pi * t.wobbleHz * t.hop / t.sampleRate);
    f0 = g.Mul(f0, g.Add(g.Float(1), g.Mul(g.Op("Sin", {g.Mul(f.time, g.Float(wobble))}), g.Float(t.wobbleDepth))));

    // Harmonic amplitudes per frame: a cascade of resonators evaluated at k * f0.
    const int K = t.harmonics;
    std::vector<float> k(K), tilt(K);
    for (int i = 0; i < K; ++i) {
        k[i] = float(i + 1);
        tilt[i] = float(std::pow(i + 1.0, -t.tilt));
    }
    Value f0col = g.Unsqueeze(f0, 1);                                     // [T, 1]
    Value fk = g.Mul(f0col, g.Floats(k, {1, K}));                         // [T, K]
    Value fk3 = g.Unsqueeze(fk, 1);                                       // [T, 1, K]
    Value F = g.Unsqueeze(rows(kF, kFormants), 2), B = g.Unsqueeze(rows(kB, kFormants), 2);  // [T, 4, 1]
    Value F2 = g.Mul(F, F);
    Value diff = g.Sub(F2, g.Mul(fk3, fk3));
    Value damp = g.Mul(B, fk3);
    Value gain = g.Div(F2, g.Op("Sqrt", {g.Add(g.Mul(diff, diff), g.Mul(damp, damp))}));
    Value env = g.Reduce("ReduceProd", gain, 1, false);                   // [T, K]
    Value audible = g.Cast(g.Op("Less", {fk, g.Float(0.45f * float(t.sampleRate))}), kFloat);
    env = g.Mul(g.Mul(env, g.Floats(tilt, {1, K})), audible);
    // Each frame's harmonics are scaled to unit power, so loudness follows the table.
    Value norm = g.Op("Sqrt", {g.Add(g.ReduceSum(g.Mul(env, env), 1, true), g.Float(1e-9f))});
    Value amp = g.Mul(g.Div(env, norm), g.Unsqueeze(g.Mul(row(kVoice), gate), 1));

    // Per sample.
    Value samples = g.Mul(f.count, g.Float(float(t.hop)));
    Value ampS = Upsample(amp, samples, f.count);                          // [S, K]
    Value f0S = g.Reshape(Upsample(f0col, samples, f.count), {-1});        // [S]
    Value phase = g.Op("CumSum", {g.Div(f0S, g.Float(float(t.sampleRate))), g.Int(0)});
    Value frac = g.Sub(phase, g.Op("Floor", {phase}));
    std::vector<float> twoPiK(K);
    for (int i = 0; i < K; ++i) twoPiK[i] = float(2 * std::numbers::pi * (i + 1));
    Value arg = g.Mul(g.Unsqueeze(frac, 1), g.Floats(twoPiK, {1, K}));
    Value voiced = g.ReduceSum(g.Mul(ampS, g.Op("Sin", {arg})), 1, false);  // [S]

    // Noise: fixed bands of seeded white noise, weighted per frame.
    Value white;
    onnx::NodeProto& rnd = g.Node("RandomNormalLike", {voiced}, &white);
    auto* seed = rnd.add_attribute();
    seed->set_name("seed");
    seed->set_type(onnx::AttributeProto::FLOAT);
    seed->set_f(7.f);
    const int taps = 63;
    std::vector<float> bank;
    for (const auto& band : t.noiseBands) {
        std::vector<float> h = BandPass(band[0], band[1], t.sampleRate, taps);
        bank.insert(bank.end(), h.begin(), h.end());
    }
    Value bands;
    onnx::NodeProto& conv = g.Node("Conv", {g.Reshape(white, {1, 1, -1}), g.Floats(bank, {kNoiseBands, 1, taps})}, &bands);
    auto* pads = conv.add_attribute();
    pads->set_name("pads");
    pads->set_type(onnx::AttributeProto::INTS);
    pads->add_ints(taps / 2);
    pads->add_ints(taps / 2);
    Value bandsS = g.Transpose(g.Reshape(bands, {kNoiseBands, -1}), {1, 0});  // [S, NB]
    Value noiseGain = g.Mul(rows(kNoise, kNoiseBands), g.Unsqueeze(gate, 1));  // [T, NB]
    Value noise = g.ReduceSum(g.Mul(bandsS, Upsample(noiseGain, samples, f.count)), 1, false);
    Value noiseScale = g.Div(g.Gather(scales, g.Int(0), 0), g.Float(0.667f));
    noise = g.Mul(noise, g.Mul(noiseScale, g.Float(0.3f)));

    Value mix = g.Add(g.Mul(voiced, g.Float(0.55f)), noise);
    Value out = g.Mul(g.Op("Tanh", {g.Mul(mix, g.Float(1.3f))}), g.Float(0.75f));
    return g.Reshape(out, {1, 1, -1});
}

void AddInput(onnx::GraphProto* graph, const char* name, int type, std::vector<std::string> dims) {
    auto* in = graph->add_input();
    in->set_name(name);
    auto* tensor = in->mutable_type()->mutable_tensor_type();
    tensor->set_elem_type(type);
    for (const std::string& d : dims) {
        auto* dim = tensor->mutable_shape()->add_dim();
        if (!d.empty() && std::isdigit(static_cast<unsigned char>(d[0]))) dim->set_dim_value(std::stoll(d));
        else dim->set_dim_param(d);
    }
}

}  // namespace

std::vector<std::uint8_t> BuildFormantGraph(const VoiceTable& table) {
    onnx::ModelProto model;
    model.set_ir_version(8);
    model.set_producer_name("pofo-voice");
    auto* opset = model.add_opset_import();
    opset->set_domain("");
    opset->set_version(15);
    onnx::GraphProto* graph = model.mutable_graph();
    graph->set_name(table.name);
    AddInput(graph, "input", kInt64, {"1", "phonemes"});
    AddInput(graph, "input_lengths", kInt64, {"1"});
    AddInput(graph, "scales", kFloat, {"3"});
    GraphBuilder g(graph);
    Synth synth(g, table);
    Value out = synth.Build("input", "input_lengths", "scales");
    graph->mutable_node(graph->node_size() - 1)->set_output(0, "output");
    auto* o = graph->add_output();
    o->set_name("output");
    auto* tensor = o->mutable_type()->mutable_tensor_type();
    tensor->set_elem_type(kFloat);
    for (const char* d : {"1", "1", "samples"}) {
        auto* dim = tensor->mutable_shape()->add_dim();
        if (d[0] == '1') dim->set_dim_value(1);
        else dim->set_dim_param(d);
    }
    (void)out;
    std::string bytes;
    model.SerializeToString(&bytes);
    return {bytes.begin(), bytes.end()};
}

}  // namespace pofo_voice
