/*
 * Sends numbered samples through the ring between two threads, then checks how the detector cuts
 * synthesized signals into phrases. The detector tests build a signal with voice_signals::Make and
 * mostly hand it to Detect, which feeds it in blocks, drains the events after each block and
 * returns the tally as an Outcome. Expected lengths follow from the settings in seconds and the
 * 48000 Hz rate, with small tolerances because the detector works in frames.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/platform/SampleRing.h"
#include "engine/platform/VoiceActivityDetector.h"
#include "VoiceSignals.h"

using namespace engine;
using voice_signals::Burst;

namespace {

TEST(SampleRing, ConcurrentProducerLosesNothingInOrder) {
    SampleRing ring(1024);
    constexpr uint32_t kTotal = 2'000'000;  // exact in float below 2^24
    std::thread producer([&] {
        float chunk[301];
        uint32_t next = 0;
        size_t size = 1;
        while (next < kTotal) {
            // Sizes run 2, 3 and on to 300, then 1 again, so they stay within chunk.
            size = size % 300 + 1;  // uneven chunks cross the wrap point everywhere
            // Trimming the last chunk stops the count exactly at kTotal, the number the reading
            // loop waits for.
            size_t n = std::min<size_t>(size, kTotal - next);
            for (size_t i = 0; i < n; ++i) chunk[i] = float(next + i);
            size_t done = 0;
            while (done < n) {
                // Write may take only part of the chunk; resuming at chunk + done keeps the
                // samples in order.
                done += ring.Write(chunk + done, n - done);
                if (done < n) std::this_thread::yield();
            }
            next += uint32_t(n);
        }
    });
    std::vector<float> got;
    got.reserve(kTotal);
    float buf[257];
    while (got.size() < kTotal) {
        // Asks for 1 to 257 samples, at most what buf holds, in sizes unrelated to the writer's.
        size_t n = ring.Read(buf, 1 + got.size() % 257);
        got.insert(got.end(), buf, buf + n);
        if (n == 0) std::this_thread::yield();
    }
    // Joined before the first ASSERT, since leaving the test with a joinable thread would
    // terminate the program.
    producer.join();
    ASSERT_EQ(got.size(), kTotal);
    for (uint32_t i = 0; i < kTotal; ++i)
        if (got[i] != float(i)) FAIL() << "sample " << i << " is " << got[i];
    EXPECT_EQ(ring.Available(), 0u);
    // The producer retried every partial write; a caller that does not loses the overflow,
    // counted.
    EXPECT_GT(ring.dropped(), 0u);
}

TEST(SampleRing, FullRingKeepsTheOldestAndCountsTheRest) {
    SampleRing ring(6);  // rounds to 8
    ASSERT_EQ(ring.capacity(), 8u);
    std::vector<float> in{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Ten samples meet eight free places: 1 to 8 go in, 9 and 10 are counted as dropped.
    EXPECT_EQ(ring.Write(in.data(), in.size()), 8u);
    EXPECT_EQ(ring.dropped(), 2u);
    float out[10];
    ASSERT_EQ(ring.Read(out, 10), 8u);
    EXPECT_EQ(out[0], 1);
    EXPECT_EQ(out[7], 8);
    ring.Write(in.data(), 3);
    ring.Discard();
    EXPECT_EQ(ring.Available(), 0u);
}

struct Outcome {
    int started = 0, ended = 0;
    std::vector<VoicePhrase> phrases;
};

// Nothing flushes the detector at the end, so a signal needs enough quiet after its last burst for
// the phrase to close. Otherwise started and ended would differ.
Outcome Detect(const std::vector<float>& signal, VoiceActivitySettings settings = {}) {
    VoiceActivityDetector vad(settings);
    Outcome o;
    // Capture arrives in blocks that do not line up with the detector's frames.
    for (size_t i = 0; i < signal.size(); i += 777) {
        vad.Process(std::span<const float>(signal.data() + i, std::min<size_t>(777, signal.size() - i)));
        VoiceActivityEvent e;
        while (vad.Poll(e)) {
            if (e.kind == VoiceActivityEvent::Kind::Started) {
                ++o.started;
                continue;
            }
            ++o.ended;
            // An end can come without a phrase, so there may be fewer phrases than ends.
            if (e.phrase) o.phrases.push_back(std::move(*e.phrase));
        }
    }
    return o;
}

TEST(VoiceActivity, PhrasesFromSynthesizedSignals) {
    VoiceActivitySettings s;  // 0.25 s minimum, 0.6 s trailing silence, 0.2 s pre-roll, 0.1 s tail
    s.maxPhraseSeconds = 2.f;
    struct Case {
        const char* what;
        std::vector<float> signal;
        int phrases;
        float voiced;  // of the first phrase
        bool cut;
    } cases[] = {
        {"silence", voice_signals::Make(3, 0.f, {}), 0, 0, false},
        {"noise only", voice_signals::Make(3, 0.01f, {}), 0, 0, false},
        {"0.6 s burst in noise", voice_signals::Make(3, 0.01f, {{1.f, 0.6f}}), 1, 0.6f, false},
        {"burst under the minimum", voice_signals::Make(3, 0.01f, {{1.f, 0.15f}}), 0, 0, false},
        {"burst over the maximum", voice_signals::Make(6, 0.01f, {{1.f, 3.5f}}), 1, 1.7f, true},
        {"two bursts", voice_signals::Make(5, 0.01f, {{0.5f, 0.5f}, {2.5f, 1.f}}), 2, 0.5f, false},
        {"burst over loud noise", voice_signals::Make(4, 0.05f, {{2.f, 0.6f, 0.6f}}), 1, 0.6f, false},
        {"quiet burst under the absolute minimum", voice_signals::Make(3, 0.f, {{1.f, 0.6f, 0.002f}}), 0, 0, false},
    };
    for (Case& c : cases) {
        Outcome o = Detect(c.signal, s);
        ASSERT_EQ(int(o.phrases.size()), c.phrases) << c.what;
        EXPECT_EQ(o.started, o.ended) << c.what;  // every start has its end
        if (c.phrases == 0) continue;
        const VoicePhrase& p = o.phrases[0];
        EXPECT_EQ(p.cut, c.cut) << c.what;
        EXPECT_EQ(p.sampleRate, 48000) << c.what;
        if (c.cut) {
            EXPECT_EQ(p.samples.size(), size_t(2.f * 48000)) << c.what;
            // A cut phrase is exactly 2 s, or 96000 samples, pre-roll included. With 0.2 s of
            // pre-roll about 1.8 s is left for voice, hence the lower bound of 1.7.
            EXPECT_GT(p.voicedSeconds, c.voiced) << c.what;
            continue;
        }
        EXPECT_NEAR(p.voicedSeconds, c.voiced, 0.03f) << c.what;
        // For the 0.6 s burst this is 0.2 + 0.6 + 0.1 = 0.9 s: of the silence that closes the
        // phrase only the tail is kept.
        EXPECT_NEAR(p.length(), s.preRollSeconds + c.voiced + s.tailSeconds, 0.04f) << c.what;
    }
}

TEST(VoiceActivity, PreRollKeepsTheFirstSyllable) {
    VoiceActivitySettings s;
    auto signal = voice_signals::Make(3, 0.005f, {{1.f, 0.6f}});
    Outcome o = Detect(signal, s);
    ASSERT_EQ(o.phrases.size(), 1u);
    const auto& p = o.phrases[0].samples;
    // The phrase begins about pre-roll before the burst: quiet first, then the whole onset.
    const size_t onset = size_t(s.preRollSeconds * 48000);
    ASSERT_GT(p.size(), onset + 4800);
    // Stops 960 samples (20 ms) short of the expected onset, so a slightly early burst does not
    // count as noise.
    EXPECT_LT(voice_signals::Rms(p.data(), onset - 960), 0.01f);
    EXPECT_GT(voice_signals::Rms(p.data() + onset + 480, 480), 0.1f);
    // The first burst sample sits where the pre-roll ends (within one detector frame).
    size_t first = 0;
    while (first < p.size() && std::fabs(p[first]) < 0.05f) ++first;
    // Noise of RMS 0.005 peaks near 0.0087, so the first sample to reach 0.05 belongs to the tone.
    EXPECT_NEAR(double(first), double(onset), 480.0);
}

TEST(VoiceActivity, DiscardEndsAPhraseWithNothingAndNoiseThatStaysStopsCounting) {
    VoiceActivityDetector vad;
    auto burst = voice_signals::Make(1.5f, 0.01f, {{0.5f, 1.f}});
    // The burst runs from 0.5 s to the very end at 1.5 s, so the detector is still inside a phrase
    // when Discard comes.
    vad.Process(burst);
    ASSERT_TRUE(vad.talking());
    vad.Discard();
    VoiceActivityEvent e;
    int ends = 0;
    while (vad.Poll(e))
        if (e.kind == VoiceActivityEvent::Kind::Ended) {
            ++ends;
            EXPECT_FALSE(e.phrase);
        }
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(vad.talking());

    // A noise bed that jumps 20 dB and stays: at most one (cut) phrase, then quiet again.
    VoiceActivitySettings s;
    s.maxPhraseSeconds = 1.f;
    auto quiet = voice_signals::Make(1, 0.003f, {});
    auto loud = voice_signals::Make(8, 0.03f, {});
    quiet.insert(quiet.end(), loud.begin(), loud.end());
    Outcome o = Detect(quiet, s);
    EXPECT_LE(o.phrases.size(), 1u);
    // Detect keeps its detector to itself, so a second one hears the whole signal again to show
    // its final state.
    VoiceActivityDetector after(s);
    after.Process(quiet);
    EXPECT_FALSE(after.talking());
}

}  // namespace
