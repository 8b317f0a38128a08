// The audio-thread half of Mixer: voices resampled into their groups, groups processed and
// summed into their parents, the reverb return, and the master to the output.
#include <algorithm>
#include <cmath>

#include "engine/audio/Dsp.h"
#include "engine/audio/GroupChain.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/detail/MixerVoice.h"

namespace engine::audio {
namespace {

// How long the reverb keeps running after the last send stopped.
constexpr float kReverbTailSeconds = 4.f;

// Sample j of channel c, silent outside the clip unless it loops.
inline float At(const float* s, int channels, int c, int64_t j, int64_t len, bool loop) {
    if (j < 0 || j >= len) {
        if (!loop) return 0.f;
        // The remainder keeps the sign of j in C++, hence the second step: with len 1000, j = -1
        // stays -1 and then becomes 999, the last frame of the loop.
        j %= len;
        if (j < 0) j += len;
    }
    return s[j * channels + c];
}

// Four-point cubic Hermite interpolation: smooth enough for pitch changes and cheap.
inline float Hermite(float xm1, float x0, float x1, float x2, float f) {
    // The curve passes through x0 at f = 0 and x1 at f = 1. The outer two points only shape the
    // slopes, so neighbouring segments join without a corner.
    const float c1 = 0.5f * (x1 - xm1);
    const float c2 = xm1 - 2.5f * x0 + 2.f * x1 - 0.5f * x2;
    const float c3 = 0.5f * (x2 - xm1) + 1.5f * (x0 - x1);
    return ((c3 * f + c2) * f + c1) * f + x0;
}

}  // namespace

void Mixer::PrepareTap(Tap& tap, uint64_t blockStart, int frames) {
    const uint64_t end = blockStart + static_cast<uint64_t>(frames);
    // The first voice on this tap in a block clears its stretch of the ring; later ones return
    // here and add to what is there.
    if (tap.writtenUntil >= end) return;
    const uint64_t ringStart = end > static_cast<uint64_t>(kTapFrames) ? end - kTapFrames : 0;
    // Also zeroes the gap since the tap was last written, but at most one ring's worth. With end
    // 10512 and writtenUntil 9000, positions 9000 to 10511 are cleared; had it stopped at 2000,
    // clearing would start at 6416. The mask works as a modulo because kTapFrames is a power of
    // two.
    for (uint64_t p = std::max(tap.writtenUntil, ringStart); p < end; ++p) tap.ring[p & (kTapFrames - 1)] = 0.f;
    tap.writtenUntil = end;
}

namespace {

// Positions and steps count source frames, while both deltas are added once per output frame,
// giving linear ramps of speed and gain across the block.
struct MixState {
    const float* samples;
    int64_t length;
    bool loop;
    double pos;
    double step;
    double stepDelta;
    float gain;
    float gainDelta;
};

// The voice's inner loop, specialised so that the per-sample work is only the interpolation and
// the adds. Returns the frames mixed; fewer than asked when a clip without loop ends.
template <int Channels, bool HasTap>
int MixVoice(MixState& m, float* out, float* tapRing, uint64_t tapStart, int frames) {
    const float* s = m.samples;
    const int64_t len = m.length;
    const double end = static_cast<double>(len);
    double pos = m.pos, step = m.step;
    float g = m.gain;
    for (int i = 0; i < frames; ++i) {
        // Added before use so the last frame lands on the target: from 0 to 1 over four frames
        // gives 0.25, 0.5, 0.75, 1.
        g += m.gainDelta;
        const int64_t j = static_cast<int64_t>(pos);
        const float f = static_cast<float>(pos - static_cast<double>(j));
        float l, r;
        // The interpolation reads frames j - 1 to j + 2. Only when all four lie inside the clip
        // can they be read directly; near the ends At wraps them or supplies silence.
        if (j >= 1 && j + 2 < len) [[likely]] {
            const float* p = s + (j - 1) * Channels;
            l = Hermite(p[0], p[Channels], p[2 * Channels], p[3 * Channels], f);
            r = Channels == 2 ? Hermite(p[1], p[Channels + 1], p[2 * Channels + 1], p[3 * Channels + 1], f) : l;
        } else {
            l = Hermite(At(s, Channels, 0, j - 1, len, m.loop), At(s, Channels, 0, j, len, m.loop),
                        At(s, Channels, 0, j + 1, len, m.loop), At(s, Channels, 0, j + 2, len, m.loop), f);
            r = Channels == 2 ? Hermite(At(s, Channels, Channels - 1, j - 1, len, m.loop), At(s, Channels, Channels - 1, j, len, m.loop),
                                        At(s, Channels, Channels - 1, j + 1, len, m.loop),
                                        At(s, Channels, Channels - 1, j + 2, len, m.loop), f)
                              : l;
        }
        out[2 * i] += l * g;
        out[2 * i + 1] += r * g;
        if constexpr (HasTap) tapRing[(tapStart + static_cast<uint64_t>(i)) & (Mixer::kTapFrames - 1)] += 0.5f * (l + r) * g;

        pos += step;
        step += m.stepDelta;
        if (pos >= end) [[unlikely]] {
            if (!m.loop) {
                m.pos = pos;
                // Frame i has already been mixed, so it counts.
                return i + 1;
            }
            // A remainder rather than one subtraction, since a fast step over a short clip can
            // pass the end several times: 250.5 in a clip of 100 frames becomes 50.5.
            pos = std::fmod(pos, end);
        }
    }
    m.pos = pos;
    return frames;
}

}  // namespace

void Mixer::RenderVoice(Voice& v, int frames, float pitch0, float pitch1) {
    const AudioClip& clip = *v.clip;
    // Source frames per output frame: a 44100 Hz clip in a 48000 Hz mixer at pitch 1 advances
    // 0.91875 frames each time.
    const double ratio = static_cast<double>(clip.SampleRate()) / sampleRate_ * v.pitch;
    // A stopping voice ramps to zero over this block and is marked finished below, so it ends
    // without a click.
    const float target = v.stopping ? 0.f : v.volume;
    // A fresh voice starts at its target gain; ramping from the stored one would soften its
    // attack.
    const float g0 = v.fresh ? target : v.gain;
    v.fresh = false;

    MixState m{clip.Samples().data(), clip.Frames(), v.loop, v.position, ratio * pitch0,
               (ratio * pitch1 - ratio * pitch0) / frames, g0, (target - g0) / static_cast<float>(frames)};
    float* buf = chains_[static_cast<size_t>(v.group)]->Buffer();
    Tap* tap = v.tap >= 0 ? taps_[static_cast<size_t>(v.tap)].get() : nullptr;
    int mixed;
    if (tap) {
        PrepareTap(*tap, rendered_, frames);
        mixed = clip.Channels() == 2 ? MixVoice<2, true>(m, buf, tap->ring.data(), rendered_, frames)
                                     : MixVoice<1, true>(m, buf, tap->ring.data(), rendered_, frames);
    } else {
        mixed = clip.Channels() == 2 ? MixVoice<2, false>(m, buf, nullptr, 0, frames)
                                     : MixVoice<1, false>(m, buf, nullptr, 0, frames);
    }
    v.position = m.pos;
    // Storing the exact target keeps rounding in the ramp from building up over blocks.
    v.gain = target;
    if (mixed < frames || v.stopping) v.finished = true;
}

// The steps depend on their order: settings, then pitch from the master down, then voices into
// cleared group buffers, then groups from the leaves up, and last the reverb and the master.
// frames must be at least 1, because the ramps and the meter divide by it, and must fit the block
// buffers.
void Mixer::RenderBlock(float* out, int frames) {
    // Returns before the blend position and the frame counter move, so a snapshot transition waits
    // during a pause as well.
    if (paused_) {
        std::fill(out, out + frames * 2, 0.f);
        return;
    }
    const size_t groups = layout_.groups.size();

    // Advanced first, so the values computed below are those for the end of this block.
    blendPos_ = std::min(blendPos_ + static_cast<uint64_t>(frames), blendLen_);
    for (size_t g = 0; g < groups; ++g) {
        targets_[g] = SnapshotValues(static_cast<int>(g));
        for (int p = 0; p < kGroupParamCount; ++p)
            if (const auto& o = overrides_[g][static_cast<size_t>(p)]) targets_[g].values[static_cast<size_t>(p)] = *o;
    }

    // Pitch settings of a group apply to everything routed through it.
    for (size_t g = 0; g < groups; ++g) {
        // Parents have lower indices, so their factors for this block are ready. The factors
        // multiply: a group at 1.5 under a parent at 2 plays its voices at 3 times the speed.
        float start = 1.f, end = 1.f;
        chains_[g]->PitchFactors(frames, targets_[g], start, end);
        const int parent = layout_.groups[g].parent;
        if (parent >= 0) {
            start *= pitchStart_[static_cast<size_t>(parent)];
            end *= pitchEnd_[static_cast<size_t>(parent)];
        }
        pitchStart_[g] = start;
        pitchEnd_[g] = end;
        chains_[g]->Clear(frames);
    }

    // Bit g set: something reached group g this block.
    uint64_t input = 0;
    for (auto& v : voices_) {
        if (!v.inUse || v.finished || v.paused) continue;
        RenderVoice(v, frames, pitchStart_[static_cast<size_t>(v.group)], pitchEnd_[static_cast<size_t>(v.group)]);
        input |= uint64_t{1} << (v.group & 63);
    }

    std::fill(reverbIn_.begin(), reverbIn_.begin() + frames, 0.f);
    bool sending = false;
    // Visits the last group down to 1, leaving out the master. Each group has thus received its
    // children's output before it is processed.
    for (size_t g = groups; g-- > 1;) {
        GroupChain& chain = *chains_[g];
        if (input & (uint64_t{1} << (g & 63)))
            chain.MarkInput();
        else
            chain.CountSilentBlock();
        const float send1 = DbToGain(targets_[g][GroupParam::ReverbSend]);
        // A silent fader (muted group) passes nothing on, so muting is exact silence.
        const bool faderShut = DbToGain(chain.Current()[GroupParam::Volume]) == 0.f &&
                               DbToGain(targets_[g][GroupParam::Volume]) == 0.f;
        // Both the current and the target gain must be zero, so a fade-out is still heard to its
        // end and a fade-in is not dropped. The send gain is moved along too, so the next audible
        // block does not ramp from an outdated value.
        if (chain.CanSkip() || faderShut) {
            MeterGroup(g, nullptr, frames);
            chain.Reset(targets_[g]);
            reverbSendGain_[g] = send1;
            continue;
        }
        chain.Process(frames, targets_[g]);
        const float* src = chain.Buffer();
        MeterGroup(g, src, frames);
        const size_t parent = static_cast<size_t>(layout_.groups[g].parent);
        float* dst = chains_[parent]->Buffer();
        for (int i = 0; i < frames * 2; ++i) dst[i] += src[i];
        // The parent is visited later in this loop, or as the master below, and will see this bit.
        input |= uint64_t{1} << (parent & 63);

        const float send0 = reverbSendGain_[g];
        if (send0 > 0.f || send1 > 0.f) {
            const float ds = (send1 - send0) / static_cast<float>(frames);
            for (int i = 0; i < frames; ++i)
                reverbIn_[static_cast<size_t>(i)] += 0.5f * (src[2 * i] + src[2 * i + 1]) * (send0 + ds * static_cast<float>(i + 1));
            sending = true;
        }
        reverbSendGain_[g] = send1;
    }

    GroupChain& master = *chains_[0];
    // Rearmed by every block that sends: 192000 frames at 48000 Hz. The countdown runs only in
    // blocks without a send.
    if (sending) reverbTailFrames_ = static_cast<int>(kReverbTailSeconds * static_cast<float>(sampleRate_));
    if (reverbTailFrames_ > 0) {
        reverb_->Process(reverbIn_.data(), master.Buffer(), frames);
        if (!sending) reverbTailFrames_ -= frames;
        // Empties the reverb once the tail has run out, so the next send does not start on old
        // remains.
        if (reverbTailFrames_ <= 0) reverb_->Clear();
        // The reverb return was added to the master's buffer, so the master has input even if no
        // group played.
        input |= 1;
    }
    if (input & 1)
        master.MarkInput();
    else
        master.CountSilentBlock();
    if (master.CanSkip()) {
        master.Reset(targets_[0]);
        std::fill(out, out + frames * 2, 0.f);
        MeterGroup(0, nullptr, frames);
    } else {
        master.Process(frames, targets_[0]);
        const float* m = master.Buffer();
        for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(m[i], -1.f, 1.f);
        // Metered after clamping, so the master's level cannot rise above 0 dBFS, unlike that of
        // the other groups.
        MeterGroup(0, out, frames);
    }
    rendered_ += static_cast<uint64_t>(frames);
}

void Mixer::MeterGroup(size_t group, const float* stereo, int frames) {
    double sum = 0;
    if (stereo)
        for (int i = 0; i < frames * 2; ++i) sum += double(stereo[i]) * stereo[i];
    const float block = float(sum / (2.0 * frames));
    // The share of the old average that survives this block: 512 frames at 48000 Hz keep about
    // 0.965. A null buffer counts as silence, so the level decays instead of dropping at once.
    const float keep = std::exp(-float(frames) / (0.3f * float(sampleRate_)));
    std::atomic<float>& ms = meanSquare_[group];
    // Load and store are separate steps, which works as long as one thread writes; readers only
    // need a whole float.
    ms.store(ms.load(std::memory_order_relaxed) * keep + block * (1.f - keep), std::memory_order_relaxed);
}

float Mixer::GroupLevelDb(int group) const {
    if (group < 0 || static_cast<size_t>(group) >= chains_.size()) return -120.f;
    const float ms = meanSquare_[static_cast<size_t>(group)].load(std::memory_order_relaxed);
    // A mean square is already a power, hence 10 and not 20: a full-scale sine has 0.5, about -3
    // dB. The threshold equals -120 dB and keeps zero away from the logarithm.
    return ms <= 1e-12f ? -120.f : std::max(-120.f, 10.f * std::log10(ms));
}

}  // namespace engine::audio
