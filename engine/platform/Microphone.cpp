/*
 * Moves captured samples from a device through a ring into the voice detector, and turns what it
 * finds into events and a queue of phrases. One process-wide state holds these parts, and the
 * static methods work on it from the main loop, while an SDL device fills the ring from its own
 * thread. StartListening opens the device and hooks Update into the frame loop; Update pumps,
 * reads and detects, then DrainEvents reports. Stopping and suppression discard the detector's
 * work before draining, so listeners hear how an open phrase ended.
 */
#include "engine/platform/Microphone.h"

#include <algorithm>
#include <deque>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/FakeCaptureDevice.h"
#include "engine/platform/SampleRing.h"
#include "engine/platform/SdlCaptureDevice.h"

namespace engine {
namespace {

constexpr size_t kMaxQueuedPhrases = 8;

// The device is opened at kSampleRate, so the detector must count time at that rate whatever a
// caller's settings say.
VoiceActivitySettings WithRate(VoiceActivitySettings s) {
    s.sampleRate = Microphone::kSampleRate;
    return s;
}

struct State {
    bool fake = false;
    std::unique_ptr<CaptureDevice> device;
    MicPermission permission = MicPermission::Unknown;
    std::optional<MicPermission> forced;
    bool listening = false;
    bool manualSuppressed = false;
    std::function<bool()> check;
    bool wasSuppressed = false;
    float resumeHold = 0.25f;
    double holdLeft = 0;
    SampleRing ring{size_t(1) << 18};  // about 5 s: room for a long stall of the game loop
    VoiceActivitySettings settings = WithRate({});
    // Built from settings, which therefore has to stay declared above it.
    VoiceActivityDetector vad{settings};
    std::deque<VoicePhrase> phrases;
    std::vector<float> scratch = std::vector<float>(4096);
    bool installed = false;
    Event<> started;
    Event<const VoicePhrase*> ended;
};

// Never destroyed: at exit the display may already be gone (an X server that died), and
// closing a window or device then can block forever. The system reclaims them.
State& S() {
    static State& s = *new State;
    return s;
}

// Creates the device on first need without opening it, so even asking for its name settles which
// kind is in use until the next switch.
CaptureDevice& Device() {
    State& s = S();
    if (!s.device) {
        if (s.fake)
            s.device = std::make_unique<FakeCaptureDevice>();
        else
            s.device = std::make_unique<SdlCaptureDevice>();
    }
    return *s.device;
}

bool CurrentlySuppressed() {
    State& s = S();
    return s.manualSuppressed || (s.check && s.check());
}

void DrainEvents() {
    State& s = S();
    VoiceActivityEvent e;
    while (s.vad.Poll(e)) {
        if (e.kind == VoiceActivityEvent::Kind::Started) {
            s.started.Invoke();
            continue;
        }
        if (!e.phrase) {
            s.ended.Invoke(nullptr);
            continue;
        }
        // A game that only uses the events takes no phrases, so a ninth pushes out the oldest and
        // the queue stays bounded.
        if (s.phrases.size() >= kMaxQueuedPhrases) s.phrases.pop_front();
        s.phrases.push_back(*e.phrase);
        // The phrase is queued before the event, so a handler may already call TakePhrase. The
        // pointer leads into the event being drained: handlers copy what they want to keep.
        s.ended.Invoke(&*e.phrase);
    }
}

bool OpenDevice() {
    State& s = S();
    // Samples left from an earlier session would otherwise be heard as new speech.
    s.ring.Discard();
    return Device().Open(Microphone::kSampleRate, s.ring);
}

// With nullptr the slot stays empty and Device() picks the default when next asked, here at once
// if listening. The old device closes first, so two never write into the ring together.
void SwitchDevice(std::unique_ptr<CaptureDevice> next) {
    State& s = S();
    const bool wasListening = s.listening;
    if (s.device) s.device->Close();
    s.device = std::move(next);
    if (wasListening && !OpenDevice()) Microphone::StopListening();
}

}  // namespace

const char* MicPermissionName(MicPermission p) {
    switch (p) {
        case MicPermission::Granted: return "granted";
        case MicPermission::Denied: return "denied";
        case MicPermission::Unknown: break;
    }
    return "unknown";
}

void Microphone::UseFakeDevice(bool fake) {
    if (S().fake == fake && S().device) return;
    S().fake = fake;
    SwitchDevice(nullptr);
}

// Asks the device itself instead of the fake flag, because SetDevice can install either kind
// without touching the flag.
bool Microphone::usingFakeDevice() { return dynamic_cast<FakeCaptureDevice*>(&Device()) != nullptr; }

void Microphone::SetDevice(std::unique_ptr<CaptureDevice> device) { SwitchDevice(std::move(device)); }

MicPermission Microphone::permission() { return S().forced.value_or(S().permission); }

MicPermission Microphone::RequestPermission() {
    State& s = S();
    if (s.forced) {
        Log::Info(std::string("Microphone: permission ") + MicPermissionName(*s.forced) + " (forced)");
        return *s.forced;
    }
    // Listening shows that the device opened, and the trial open and close below would cut off the
    // running capture.
    if (s.listening) return s.permission = MicPermission::Granted;
    const bool opened = OpenDevice();
    Device().Close();
    s.permission = opened ? MicPermission::Granted : MicPermission::Denied;
    Log::Info(std::string("Microphone: permission ") + MicPermissionName(s.permission));
    return s.permission;
}

void Microphone::SetPermission(MicPermission forced) {
    if (forced == MicPermission::Unknown)
        S().forced.reset();
    else
        S().forced = forced;
    // Looks at the resulting answer, not the argument: lifting a forced "granted" also stops
    // listening if the last real answer was "denied".
    if (permission() == MicPermission::Denied) StopListening();
}

bool Microphone::StartListening() {
    State& s = S();
    if (s.listening) return true;
    // Only "granted" skips the question, so an earlier denial is tried again on each start and a
    // microphone plugged in since then is found.
    if (permission() != MicPermission::Granted && RequestPermission() != MicPermission::Granted) return false;
    if (!OpenDevice()) {
        if (!s.forced) s.permission = MicPermission::Denied;
        return false;
    }
    if (!s.installed) {
        s.installed = true;
        World::onUpdate().AddListener([] { Update(Time::unscaledDeltaTime()); });
    }
    // Suppression is sampled now so that the first Update does not take the starting state for a
    // switch and begin a hold.
    s.vad.Reset();
    s.wasSuppressed = CurrentlySuppressed();
    s.holdLeft = 0;
    s.listening = true;
    return true;
}

void Microphone::StopListening() {
    State& s = S();
    if (!s.listening) return;
    // Cleared first, so a handler that calls StopListening again during the drain returns at once.
    // The device closes before the ring is emptied, or its thread could still add samples
    // afterwards.
    s.listening = false;
    if (s.device) s.device->Close();
    s.ring.Discard();
    s.vad.Discard();
    DrainEvents();
}

bool Microphone::listening() { return S().listening; }
bool Microphone::talking() { return S().listening && S().vad.talking(); }

void Microphone::SetSuppressed(bool suppressed) { S().manualSuppressed = suppressed; }
void Microphone::SuppressWhile(std::function<bool()> check) { S().check = std::move(check); }
bool Microphone::suppressed() { return CurrentlySuppressed(); }

bool Microphone::FeedWav(const std::string& path, std::string* error) {
    if (!usingFakeDevice()) UseFakeDevice(true);
    auto* fake = static_cast<FakeCaptureDevice*>(&Device());
    std::string why;
    if (!fake->QueueWav(path, &why)) {
        Log::Warning("Microphone: cannot feed '" + path + "': " + why);
        if (error) *error = why;
        return false;
    }
    return true;
}

void Microphone::FeedSamples(const std::vector<float>& mono, int sampleRate) {
    if (!usingFakeDevice()) UseFakeDevice(true);
    static_cast<FakeCaptureDevice*>(&Device())->Queue(mono, sampleRate);
}

Event<>& Microphone::onVoiceStarted() { return S().started; }
Event<const VoicePhrase*>& Microphone::onVoiceEnded() { return S().ended; }

std::optional<VoicePhrase> Microphone::TakePhrase() {
    State& s = S();
    if (s.phrases.empty()) return std::nullopt;
    VoicePhrase p = std::move(s.phrases.front());
    s.phrases.pop_front();
    return p;
}

audio::ClipPtr Microphone::ToClip(const VoicePhrase& phrase, std::string name) {
    if (phrase.samples.empty()) return nullptr;
    return audio::MakeClip(std::move(name), 1, phrase.sampleRate, phrase.samples);
}

void Microphone::SetSettings(const VoiceActivitySettings& settings) {
    State& s = S();
    // Replacing the detector would lose the end of a phrase in progress, so that end is delivered
    // first. When not listening, StopListening has already done this.
    if (s.listening) {
        s.vad.Discard();
        DrainEvents();
    }
    s.settings = WithRate(settings);
    s.vad = VoiceActivityDetector(s.settings);
}

const VoiceActivitySettings& Microphone::settings() { return S().settings; }
void Microphone::SetResumeHold(float seconds) { S().resumeHold = std::max(0.f, seconds); }

std::string Microphone::deviceName() { return Device().Name(); }
float Microphone::levelDb() { return S().vad.levelDb(); }
float Microphone::noiseFloorDb() { return S().vad.noiseFloorDb(); }
uint64_t Microphone::droppedSamples() { return S().ring.dropped(); }

void Microphone::Update(double seconds) {
    State& s = S();
    if (!s.listening) return;
    // The fake device produces this frame's samples here, so they are read below in the same
    // frame.
    Device().Pump(seconds);
    const bool suppressed = CurrentlySuppressed();
    if (suppressed != s.wasSuppressed) {
        s.wasSuppressed = suppressed;
        // Either way the audio on each side of the switch does not belong together.
        s.vad.Discard();
        s.ring.Discard();
        if (!suppressed) s.holdLeft = s.resumeHold;
    }
    if (suppressed) {
        // Emptied every frame, or a long suppression would fill the ring and be counted as dropped
        // samples.
        s.ring.Discard();
    } else {
        size_t n;
        // Reads until the ring is empty, so a stall is caught up within one frame: one second is
        // 48000 samples, or 12 reads of up to 4096.
        while ((n = s.ring.Read(s.scratch.data(), s.scratch.size())) > 0) {
            size_t skip = 0;
            if (s.holdLeft > 0) {
                // The hold counts samples, not frame time. 0.25 s is 12000 samples: two full
                // blocks of 4096 are skipped, then 3808 of the third, whose last 288 reach the
                // detector. Adding 0.5 rounds, so floating-point error does not cost a sample.
                skip = std::min(n, size_t(s.holdLeft * kSampleRate + 0.5));
                s.holdLeft = std::max(0.0, s.holdLeft - double(skip) / kSampleRate);
                if (skip == n) continue;
            }
            s.vad.Process(std::span<const float>(s.scratch.data() + skip, n - skip));
        }
    }
    DrainEvents();
}

// Leaves installed set, because the frame listener stays registered; clearing it would add a
// second one at the next start and pump twice per frame.
void Microphone::Reset() {
    State& s = S();
    // Listeners first: their owners may be gone already, and stopping ends a phrase.
    s.started.RemoveAllListeners();
    s.ended.RemoveAllListeners();
    StopListening();
    s.device.reset();
    s.fake = false;
    s.permission = MicPermission::Unknown;
    s.forced.reset();
    s.manualSuppressed = false;
    s.check = nullptr;
    s.wasSuppressed = false;
    s.resumeHold = 0.25f;
    s.holdLeft = 0;
    s.phrases.clear();
    s.settings = WithRate({});
    s.vad = VoiceActivityDetector(s.settings);
}

}  // namespace engine
