/*
 * Keeps the voices, group settings, snapshot blend and taps that game calls change and Render
 * reads, with one lock between them so that a change falls between Render calls. Voices live in a
 * fixed set of slots reached through handles whose generation exposes stale ones. Stopping a voice
 * only sets flags; StartVoice later reclaims finished slots and lets their clips go outside the
 * lock. A group parameter comes from the running snapshot blend unless an override set by name
 * replaces it. Taps are rings addressed by the running count of rendered frames.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/audio/Dsp.h"
#include "engine/audio/GroupChain.h"
#include "engine/audio/Reverb.h"
#include "engine/audio/detail/MixerVoice.h"
#include "engine/core/Log.h"

namespace engine::audio {
namespace {

// Render block: parameters move per block, so this bounds how coarse automation gets.
constexpr int kBlockFrames = 256;

float LerpParam(GroupParam p, float a, float b, float t) {
    switch (p) {
        case GroupParam::LowPass:
        case GroupParam::HighPass:
            // From 1000 to 4000 Hz the halfway value is 1000 * 4^0.5 = 2000, one octave from each
            // end. It divides by a, so a cutoff must not be 0.
            return a * std::pow(b / a, t);  // cutoffs move evenly in octaves
        case GroupParam::CrushBits:
            return t < 0.5f ? a : b;  // bit depth cannot fade; switch halfway
        default:
            return a + (b - a) * t;
    }
}

}  // namespace

Mixer::Mixer(MixerLayout layout, MixerSettings settings)
    : layout_(std::move(layout)), sampleRate_(settings.sampleRate), lock_(&ownLock_) {
    // Checked before anything is sized, since the code below indexes snapshots[0] for each group.
    // Where asserts are compiled out, a bad layout is logged and replaced by the default one.
    const std::string problem = layout_.Validate();
    assert(problem.empty() && "Mixer: invalid layout; check MixerLayout::Validate() before constructing");
    if (!problem.empty()) {
        Log::Error("Mixer: invalid layout (" + problem + "); using the default layout");
        layout_ = MixerLayout::Default();
    }
    assert(settings.maxVoices > 0 && settings.sampleRate > 0);

    // At least one slot exists even if asserts are off, which StartVoice depends on when it has to
    // steal one.
    voices_.resize(static_cast<size_t>(std::max(settings.maxVoices, 1)));
    const size_t groups = layout_.groups.size();
    for (size_t g = 0; g < groups; ++g) {
        // Each chain's buffer holds exactly one render block, so no block may be longer than
        // kBlockFrames.
        chains_.push_back(std::make_unique<GroupChain>(kBlockFrames, static_cast<float>(sampleRate_)));
        chains_.back()->Reset(layout_.snapshots[0].groups[g]);
    }
    meanSquare_ = std::make_unique<std::atomic<float>[]>(groups);
    for (size_t g = 0; g < groups; ++g) meanSquare_[g].store(0.f);
    reverb_ = std::make_unique<Reverb>(sampleRate_);
    reverbIn_.assign(kBlockFrames, 0.f);
    reverbSendGain_.assign(groups, 0.f);
    blendFrom_ = layout_.snapshots[0].groups;
    overrides_.resize(groups);
    targets_.resize(groups);
    pitchStart_.assign(groups, 1.f);
    pitchEnd_.assign(groups, 1.f);
}

Mixer::~Mixer() = default;

// Null goes back to the mixer's own lock. The pointer itself is read without protection by every
// guard, so swap it only while no other thread is using the mixer.
void Mixer::SetLock(AudioLock* lock) { lock_ = lock ? lock : &ownLock_; }

// --- parameters and snapshots -------------------------------------------------------------

GroupParams Mixer::SnapshotValues(int group) const {
    const auto& to = layout_.snapshots[static_cast<size_t>(blendTo_)].groups[static_cast<size_t>(group)];
    // Also covers a blend of length 0, which would otherwise divide by zero below.
    if (blendPos_ >= blendLen_) return to;
    const auto& from = blendFrom_[static_cast<size_t>(group)];
    const float t = static_cast<float>(static_cast<double>(blendPos_) / static_cast<double>(blendLen_));
    GroupParams out;
    for (int p = 0; p < kGroupParamCount; ++p)
        out.values[static_cast<size_t>(p)] =
            LerpParam(static_cast<GroupParam>(p), from.values[static_cast<size_t>(p)], to.values[static_cast<size_t>(p)], t);
    return out;
}

// Expects the caller to hold the lock. An override hides the snapshot value but the blend runs on
// underneath, so clearing it lands on wherever the blend is by then.
float Mixer::EffectiveValue(int group, GroupParam p) const {
    const auto& o = overrides_[static_cast<size_t>(group)][static_cast<size_t>(p)];
    return o ? *o : SnapshotValues(group)[p];
}

bool Mixer::SetFloat(std::string_view name, float value) {
    const ExposedParam* e = layout_.FindExposed(name);
    if (!e) {
        Log::Warning("Mixer: no exposed parameter named " + std::string(name));
        return false;
    }
    float lo = 0, hi = 0;
    GroupParamRange(e->param, lo, hi);
    // NaN would pass through std::clamp unchanged, as its comparisons are all false, and then stay
    // as the override.
    if (!std::isfinite(value)) return false;
    AudioLockGuard guard(*lock_);
    overrides_[static_cast<size_t>(e->group)][static_cast<size_t>(e->param)] = std::clamp(value, lo, hi);
    return true;
}

bool Mixer::GetFloat(std::string_view name, float& value) const {
    const ExposedParam* e = layout_.FindExposed(name);
    if (!e) return false;
    AudioLockGuard guard(*lock_);
    value = EffectiveValue(e->group, e->param);
    return true;
}

bool Mixer::ClearFloat(std::string_view name) {
    const ExposedParam* e = layout_.FindExposed(name);
    if (!e) return false;
    AudioLockGuard guard(*lock_);
    overrides_[static_cast<size_t>(e->group)][static_cast<size_t>(e->param)].reset();
    return true;
}

bool Mixer::TransitionTo(int snapshot, float seconds) {
    if (snapshot < 0 || snapshot >= SnapshotCount()) return false;
    AudioLockGuard guard(*lock_);
    // Captures the present blend before its fields change, so a transition begun during another
    // starts without a jump: halfway from 0 to -20 dB the new one starts at -10. Overrides are
    // left out and keep applying on top.
    std::vector<GroupParams> now(layout_.groups.size());
    for (size_t g = 0; g < now.size(); ++g) now[g] = SnapshotValues(static_cast<int>(g));
    blendFrom_ = std::move(now);
    blendTo_ = snapshot;
    blendPos_ = 0;
    // Counted in output frames: 0.5 s at 48000 Hz is 24000. Zero or negative seconds give length
    // 0, which counts as already complete.
    blendLen_ = seconds > 0.f ? static_cast<uint64_t>(static_cast<double>(seconds) * sampleRate_) : 0;
    return true;
}

int Mixer::TargetSnapshot() const {
    AudioLockGuard guard(*lock_);
    return blendTo_;
}

float Mixer::TransitionProgress() const {
    AudioLockGuard guard(*lock_);
    if (blendLen_ == 0 || blendPos_ >= blendLen_) return 1.f;
    return static_cast<float>(static_cast<double>(blendPos_) / static_cast<double>(blendLen_));
}

void Mixer::SetPaused(bool paused) {
    AudioLockGuard guard(*lock_);
    paused_ = paused;
}

void Mixer::StopAll() {
    AudioLockGuard guard(*lock_);
    // Only flags the voices; their slots stay in use until they are finished and a later
    // StartVoice collects them.
    for (auto& v : voices_)
        if (v.inUse && !v.finished) v.stopping = true;
}

uint64_t Mixer::RenderedFrames() const {
    AudioLockGuard guard(*lock_);
    return rendered_;
}

// --- voices --------------------------------------------------------------------------------

Mixer::Voice* Mixer::Resolve(VoiceHandle h) {
    if (h.index < 0 || h.index >= static_cast<int>(voices_.size())) return nullptr;
    Voice& v = voices_[static_cast<size_t>(h.index)];
    // A handle with generation 5 stops matching once its slot is reused as generation 6, so late
    // calls on an ended voice do nothing. The pointer is good only while the caller holds the
    // lock.
    return v.inUse && v.generation == h.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Resolve(VoiceHandle h) const { return const_cast<Mixer*>(this)->Resolve(h); }

VoiceHandle Mixer::StartVoice(const VoiceStart& start) {
    // An empty clip yields a default handle, and AudioSource tests Valid() before it keeps a
    // one-shot.
    if (!start.clip || start.clip->Frames() == 0) return {};
    // Clips are dropped and the log written after the lock, on this (game) thread.
    ClipPtr released;
    std::vector<ClipPtr> finishedClips;
    bool stole = false;
    VoiceHandle handle;
    {
        AudioLockGuard guard(*lock_);
        Voice* slot = nullptr;
        // The loop goes on after finding a free slot, so each start collects every finished voice
        // and no clip is held longer than needed.
        for (auto& v : voices_) {
            if (v.inUse && v.finished) {
                v.inUse = false;
                finishedClips.push_back(std::move(v.clip));
            }
            if (!slot && !v.inUse) slot = &v;
        }
        if (!slot) {
            // Steal the oldest voice, one-shots first: a looping music voice should survive a burst.
            Voice* oldest = nullptr;
            // The first pass looks only at one-shots, the second at all voices; the lowest order
            // started first. With a music voice of order 3 and one-shots 7 and 9, the one-shot 7
            // goes. No slot is free here and there is at least one, so a voice is always found.
            for (int pass = 0; pass < 2 && !oldest; ++pass)
                for (auto& v : voices_)
                    if ((pass == 1 || v.oneShot) && (!oldest || v.order < oldest->order)) oldest = &v;
            slot = oldest;
            // Moved out before the slot is reset, so that this reference is dropped after the lock
            // is released.
            released = std::move(slot->clip);
            stole = true;
        }

        // Read before the reset wipes it. The increase is what cuts off handles to the slot's
        // former voice, including one just stolen.
        const uint32_t generation = slot->generation + 1;
        *slot = Voice{};
        slot->generation = generation;
        slot->inUse = true;
        slot->oneShot = start.oneShot;
        slot->clip = start.clip;
        slot->volume = std::clamp(start.volume, 0.f, 1.f);
        slot->pitch = std::clamp(start.pitch, 0.01f, 8.f);
        slot->loop = start.loop;
        slot->group = std::clamp(start.group, 0, static_cast<int>(layout_.groups.size()) - 1);
        // A tap that is out of range or already released does not stop the voice from playing; it
        // just feeds no tap.
        const bool tapOk = start.tap >= 0 && start.tap < static_cast<int>(taps_.size()) && taps_[static_cast<size_t>(start.tap)]->inUse;
        slot->tap = tapOk ? start.tap : -1;
        // Position counts the clip's own frames, not output frames: 1.5 s into a 44100 Hz clip is
        // frame 66150. A start beyond the end is held at the clip's length.
        const double startFrame = std::max(0.0, start.startTime) * start.clip->SampleRate();
        slot->position = std::min(startFrame, static_cast<double>(start.clip->Frames()));
        slot->order = ++startCounter_;
        handle = {static_cast<int>(slot - voices_.data()), generation};
    }
    if (stole) Log::Warning("Mixer: out of voices; stopped the oldest to play " + start.clip->Name());
    return handle;
}

// The voice reports as not alive from here on, though it may keep its slot for a fade.
// AudioSource::Play can therefore start the next voice straight away.
void Mixer::StopVoice(VoiceHandle h) {
    AudioLockGuard guard(*lock_);
    if (Voice* v = Resolve(h)) {
        if (v->paused) v->finished = true;  // nothing is sounding: no fade needed
        v->stopping = true;
    }
}

void Mixer::SetVoicePaused(VoiceHandle h, bool paused) {
    AudioLockGuard guard(*lock_);
    if (Voice* v = Resolve(h)) v->paused = paused;
}

void Mixer::SetVoiceVolume(VoiceHandle h, float volume) {
    AudioLockGuard guard(*lock_);
    if (Voice* v = Resolve(h)) v->volume = std::clamp(volume, 0.f, 1.f);
}

void Mixer::SetVoicePitch(VoiceHandle h, float pitch) {
    AudioLockGuard guard(*lock_);
    if (Voice* v = Resolve(h)) v->pitch = std::clamp(pitch, 0.01f, 8.f);
}

void Mixer::SetVoiceLoop(VoiceHandle h, bool loop) {
    AudioLockGuard guard(*lock_);
    if (Voice* v = Resolve(h)) v->loop = loop;
}

void Mixer::SetVoiceGroup(VoiceHandle h, int group) {
    AudioLockGuard guard(*lock_);
    if (Voice* v = Resolve(h)) v->group = std::clamp(group, 0, static_cast<int>(layout_.groups.size()) - 1);
}

void Mixer::SetVoiceTime(VoiceHandle h, double seconds) {
    AudioLockGuard guard(*lock_);
    if (Voice* v = Resolve(h)) {
        const double frames = static_cast<double>(v->clip->Frames());
        v->position = std::clamp(seconds * v->clip->SampleRate(), 0.0, frames);
    }
}

// Paused voices count as alive, unlike in IsVoicePlaying; AudioSource::Time needs this to keep
// reporting the position during a pause.
bool Mixer::IsVoiceAlive(VoiceHandle h) const {
    AudioLockGuard guard(*lock_);
    const Voice* v = Resolve(h);
    return v && !v->finished && !v->stopping;
}

bool Mixer::IsVoicePlaying(VoiceHandle h) const {
    AudioLockGuard guard(*lock_);
    const Voice* v = Resolve(h);
    return v && !v->finished && !v->stopping && !v->paused;
}

double Mixer::VoiceTime(VoiceHandle h) const {
    AudioLockGuard guard(*lock_);
    const Voice* v = Resolve(h);
    if (!v || v->finished || v->stopping) return 0.0;
    return v->position / v->clip->SampleRate();
}

int Mixer::PlayingVoiceCount() const {
    AudioLockGuard guard(*lock_);
    int n = 0;
    for (const auto& v : voices_) n += v.inUse && !v.finished && !v.stopping && !v.paused;
    return n;
}

// --- taps ----------------------------------------------------------------------------------

int Mixer::CreateTap() {
    auto fresh = std::make_unique<Tap>();  // allocated before taking the lock
    AudioLockGuard guard(*lock_);
    for (size_t i = 0; i < taps_.size(); ++i)
        if (!taps_[i]->inUse) {
            // Wipes what the former owner played. With writtenUntil at 0, ReadTap gives zeros
            // until something is written for the new owner.
            std::fill(taps_[i]->ring.begin(), taps_[i]->ring.end(), 0.f);
            taps_[i]->writtenUntil = 0;
            taps_[i]->inUse = true;
            return static_cast<int>(i);
        }
    fresh->inUse = true;
    taps_.push_back(std::move(fresh));
    return static_cast<int>(taps_.size()) - 1;
}

void Mixer::ReleaseTap(int tap) {
    AudioLockGuard guard(*lock_);
    if (tap < 0 || tap >= static_cast<int>(taps_.size())) return;
    taps_[static_cast<size_t>(tap)]->inUse = false;
    // Stopped voices may still be fading. Left attached, they would write into the ring of the
    // next source to be given this index.
    for (auto& v : voices_)
        if (v.tap == tap) v.tap = -1;
}

void Mixer::ReadTap(int tap, std::span<float> out) const {
    // Filled first so that an invalid tap, and frames skipped below, read as silence.
    std::fill(out.begin(), out.end(), 0.f);
    AudioLockGuard guard(*lock_);
    if (tap < 0 || tap >= static_cast<int>(taps_.size()) || !taps_[static_cast<size_t>(tap)]->inUse) return;
    const Tap& t = *taps_[static_cast<size_t>(tap)];
    const size_t n = std::min(out.size(), static_cast<size_t>(kTapFrames));
    // A request longer than kTapFrames is filled at its end, leaving zeros in front, so the newest
    // sample is always last.
    const size_t offset = out.size() - n;
    // With 1000 frames rendered and n = 256, this covers frames 744 to 999. Early on it is
    // negative, and those positions are skipped.
    const int64_t first = static_cast<int64_t>(rendered_) - static_cast<int64_t>(n);
    for (size_t k = 0; k < n; ++k) {
        const int64_t p = first + static_cast<int64_t>(k);
        // Frames at or past writtenUntil got no output from this source, so the ring holds older
        // samples there: with writtenUntil at 900, frames 900 to 999 stay zero.
        if (p < 0 || static_cast<uint64_t>(p) >= t.writtenUntil) continue;
        // The mask stands in for a modulo, which holds only while kTapFrames is a power of two.
        out[offset + k] = t.ring[static_cast<size_t>(p) & (kTapFrames - 1)];
    }
}

// --- render --------------------------------------------------------------------------------

void Mixer::Render(float* out, int frames) {
    AudioLockGuard guard(*lock_);
    RenderLocked(out, frames);
}

// The caller must already hold the lock. A request is cut to the size of the group buffers: 600
// frames become blocks of 256, 256 and 88, and out moves on two floats per frame.
void Mixer::RenderLocked(float* out, int frames) {
    DenormalGuard denormals;
    while (frames > 0) {
        const int n = std::min(frames, kBlockFrames);
        RenderBlock(out, n);
        out += n * 2;
        frames -= n;
    }
}

}  // namespace engine::audio
