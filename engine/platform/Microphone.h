#pragma once
// The microphone as the game sees it: permission, listening, and recorded phrases from voice
// activity detection, with the events a speech repeater needs. Capture runs on the audio
// thread into a lock-free ring; detection and every event run on the main loop, once per
// frame, so handlers may touch game objects.
//
// Desktop permission: a capture device that opens is "granted", none is "denied". Headless
// runs (UseFakeDevice) capture from a fake device that plays queued WAV files at the frames'
// pace and silence otherwise.
//
// Pofo must not hear itself: while suppressed (SetSuppressed, or the SuppressWhile check,
// e.g. "is the repeater's source playing") captured audio is thrown away, a phrase in
// progress ends without a phrase, and on resuming the ring is flushed and a short hold lets
// the room's echo die down before listening again.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/platform/VoiceActivityDetector.h"

namespace engine {

class CaptureDevice;
class FakeCaptureDevice;

enum class MicPermission { Unknown, Granted, Denied };
const char* MicPermissionName(MicPermission p);  // "unknown", "granted", "denied"

class Microphone {
public:
    static constexpr int kSampleRate = 48000;

    // Headless runs and tests: capture from the fake device instead of SDL.
    static void UseFakeDevice(bool fake);
    static bool usingFakeDevice();
    // Replaces the device (tests); nullptr goes back to the default choice.
    static void SetDevice(std::unique_ptr<CaptureDevice> device);

    static MicPermission permission();
    // Asks once more: with a forced answer that answer, else granted when a capture device
    // opens (it is closed again unless listening). Logged; never throws.
    static MicPermission RequestPermission();
    // Forces the answer (console "mic permission granted|denied", tests); Unknown lifts it.
    // Forcing "denied" while listening stops listening.
    static void SetPermission(MicPermission forced);

    // Opens the device and starts detection; asks for the permission first when it is not
    // granted. False when denied or the device does not open.
    static bool StartListening();
    static void StopListening();
    static bool listening();
    // Inside a phrase right now.
    static bool talking();

    static void SetSuppressed(bool suppressed);
    // Checked every frame; suppressed while it returns true. The callable must stay valid
    // until replaced (pass nullptr to remove it).
    static void SuppressWhile(std::function<bool()> check);
    static bool suppressed();

    // Queues a WAV file as if said into the microphone. Switches to the fake device (reopened
    // at once when listening), so it also works in a windowed run. False with the reason
    // (naming the file) when the file cannot be read.
    static bool FeedWav(const std::string& path, std::string* error = nullptr);
    // The same for synthesized samples (tests).
    static void FeedSamples(const std::vector<float>& mono, int sampleRate);

    // A voice started, and ended with its phrase or with nothing (too short, suppressed or
    // stopped): every start is followed by exactly one end.
    static Event<>& onVoiceStarted();
    static Event<const VoicePhrase*>& onVoiceEnded();
    // The phrases detected and not yet taken, oldest first (for polling callers).
    static std::optional<VoicePhrase> TakePhrase();
    static audio::ClipPtr ToClip(const VoicePhrase& phrase, std::string name);

    static void SetSettings(const VoiceActivitySettings& settings);  // sample rate stays kSampleRate
    static const VoiceActivitySettings& settings();
    // Seconds of audio thrown away after suppression ends.
    static void SetResumeHold(float seconds);

    static std::string deviceName();
    static float levelDb();       // last analysed frame
    static float noiseFloorDb();
    static uint64_t droppedSamples();  // the ring was full (the main loop stalled)

    // Pulls captured audio through detection; runs by itself on the frame loop while
    // listening (tests may call it).
    static void Update(double seconds);
    // Stops and forgets everything (tests, restarts).
    static void Reset();
};

}  // namespace engine
