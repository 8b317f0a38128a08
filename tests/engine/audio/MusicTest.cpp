// The step-sequencer music format: note names, pattern rows and holds, errors, and the loop.
#include <gtest/gtest.h>

#include "AudioTestUtil.h"
#include "engine/audio/MusicSong.h"

using namespace audiotest;

namespace {

// Pitches follow equal temperament around A4 = 440 Hz, each semitone multiplying by the twelfth
// root of two. C4 lies nine semitones below A4, so 440 * 2^(-9/12) gives 261.626. C#4 and Db4 are
// two spellings of one key and must give the same frequency.
TEST(MusicNotes, NamesGiveEqualTemperedFrequencies) {
    const struct {
        const char* name;
        float hz;
    } good[] = {{"A4", 440.f}, {"C4", 261.626f}, {"A0", 27.5f}, {"C#4", 277.183f}, {"Db4", 277.183f}, {"B3", 246.942f}, {"G8", 6271.93f}};
    for (const auto& g : good) {
        float hz = 0;
        EXPECT_TRUE(NoteFrequency(g.name, hz)) << g.name;
        EXPECT_NEAR(hz, g.hz, 0.01f) << g.name;
    }
    // Each name breaks the syntax in its own way: a letter past G, a missing octave, a lower-case
    // letter, an octave too high (G8 above is still accepted), an accidental without an octave, an
    // unknown accidental, a second digit, and nothing at all.
    for (const char* bad : {"H4", "C", "c4", "C9", "C#", "Cx4", "C44", ""}) {
        float hz = 0;
        EXPECT_FALSE(NoteFrequency(bad, hz)) << bad;
    }
}

// A JSON fragment without outer braces, so it can be spliced into a larger document. Tests below
// rely on the drum's "hold": false and its pan of -1.
const char* kInstruments = R"("instruments": {
    "lead": {"layers": [{"wave": "sine", "frequency": 440, "envelope": {"attack": 0.001, "decay": 0.01}}]},
    "drum": {"hold": false, "pan": -1, "layers": [{"wave": "noise", "envelope": {"attack": 0, "sustain": 0.01, "decay": 0.05}}]}
  })";

// Patterns and order are pasted in as raw JSON, so callers can pass broken ones. The tempo is
// fixed at 120, which makes a sixteenth step 60 / 120 / 4 = 0.125 seconds.
std::string Song(const std::string& patterns, const std::string& order = R"(["A"])") {
    return std::string("{\"tempo\": 120, ") + kInstruments + ", \"patterns\": " + patterns + ", \"order\": " + order + "}";
}

// The bar sign takes no step, so the lead row of A fills steps 0 to 7 and B adds 8 and 9. A4
// starts at 6, is held at 7, and the hold that opens B extends it over 8, giving length 3.
TEST(MusicSong, RowsHoldsAndRepeatsBecomeNotes) {
    std::vector<std::string> errors;
    const auto song = ParseMusicSong(Song(R"({"A": {"lead": "C4 - - . E4+G4 | . A4! -", "drum": "x X"}, "B": {"lead": "- C5"}})",
                                          R"(["A", "B"])"),
                                     "s", "s.json", errors);
    // The streamed message is evaluated only when the assertion fails, so a clean parse never
    // indexes the empty error list.
    ASSERT_TRUE(song) << errors[0];
    EXPECT_EQ(song->totalSteps, 10);
    const MusicPart* lead = nullptr;
    const MusicPart* drum = nullptr;
    // The conditional picks which pointer is assigned, so a part that is not "lead" lands in drum.
    // Both pointers refer into song->parts and stay valid only while song lives.
    for (const auto& p : song->parts) (p.instrument == "lead" ? lead : drum) = &p;
    ASSERT_TRUE(lead && drum);
    ASSERT_EQ(lead->notes.size(), 4u);
    EXPECT_EQ(lead->notes[0].step, 0);
    EXPECT_EQ(lead->notes[0].length, 3);
    EXPECT_EQ(lead->notes[1].frequencies.size(), 2u) << "E4+G4 is a chord";
    EXPECT_EQ(lead->notes[2].step, 6);
    EXPECT_EQ(lead->notes[2].length, 3) << "a hold carries a note into the next pattern";
    EXPECT_FLOAT_EQ(lead->notes[2].velocity, 1.f) << "! accents";
    EXPECT_EQ(lead->notes[3].step, 9);
    // "x X" has two steps and pattern A has eight, so it plays four times. B has no drum row and
    // adds none.
    ASSERT_EQ(drum->notes.size(), 8u) << "a short row repeats to fill its pattern";
    EXPECT_TRUE(drum->notes[0].frequencies.empty());
    EXPECT_LT(drum->notes[0].velocity, drum->notes[1].velocity);
}

struct BadSong {
    std::string json;
    const char* message;
};

class MusicErrors : public testing::TestWithParam<BadSong> {};

TEST_P(MusicErrors, NameTheFileAndTheKey) {
    std::vector<std::string> errors;
    EXPECT_FALSE(ParseMusicSong(GetParam().json, "s", "music/s.json", errors));
    ASSERT_FALSE(errors.empty());
    // rfind with position 0 can match only at the very start, so this tests that the error begins
    // with the file name.
    EXPECT_EQ(errors[0].rfind("music/s.json: ", 0), 0u) << errors[0];
    EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// A short row must fit its pattern a whole number of times, and 3 steps do not divide 4. Positions
// in messages differ in base: order[1] is the second entry counted from zero, while step 2 is the
// second step counted from one.
INSTANTIATE_TEST_SUITE_P(
    Music, MusicErrors,
    testing::Values(BadSong{Song(R"({"A": {"lead": "C4 . .", "drum": "x . . ."}})"), "key \"patterns.A.lead\": has 3 steps"},
                    BadSong{Song(R"({"A": {"bass": "C2"}})"), "key \"patterns.A.bass\": not an instrument"},
                    BadSong{Song(R"({"A": {"lead": "C4 Q4"}})"), "key \"patterns.A.lead\": step 2: \"Q4\" is not a step"},
                    BadSong{Song(R"({"A": {"lead": ""}})"), "key \"patterns.A.lead\": empty row"},
                    BadSong{Song(R"({"A": {"lead": "C4"}})", R"(["A", "Z"])"), "key \"order[1]\""},
                    BadSong{Song(R"({"A": {"lead": "C4"}})", "[]"), "key \"order\": empty"},
                    BadSong{std::string(R"({"tempo": 500, )") + kInstruments + R"(, "patterns": {"A": {"lead": "C4"}}, "order": ["A"]})",
                            "key \"tempo\""},
                    BadSong{R"({"patterns": {}, "order": []})", "key \"instruments\": missing"}));

TEST(MusicSong, RendersAStereoLoopOfExactLength) {
    std::vector<std::string> errors;
    const auto song = ParseMusicSong(Song(R"({"A": {"lead": "A4 . . . . . . .", "drum": ". . x ."}})"), "loop", "loop.json", errors);
    ASSERT_TRUE(song) << errors[0];
    const auto clip = RenderMusicSong(*song);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frames(), 48000) << "8 sixteenth steps at 120 BPM are one second";
    EXPECT_NEAR(clip->Peak(), song->peak, 1e-4f);
    // The drum sits hard left: its steps (2 and 6) leave the right channel silent.
    const auto& s = clip->Samples();
    // Step 2 starts at frame 2 * 0.125 * 48000 = 12000, and the extra 100 frames move past the
    // onset of the noise. Samples are interleaved, so frame f has its left value at 2f and its
    // right at 2f + 1.
    const size_t drumAt = static_cast<size_t>(2 * 0.125 * 48000) + 100;
    EXPECT_GT(std::fabs(s[2 * drumAt]), 1e-3f);
    // Exact zero also needs the lead note from step 0 to have died away by now.
    EXPECT_EQ(s[2 * drumAt + 1], 0.f);
}

// A4 starts on step 7, at 0.875 s of a one-second loop, leaving 0.125 s before the end. Its 0.5 s
// decay cannot fit there and has to be mixed in from frame 0.
TEST(MusicSong, NotesRingingPastTheEndContinueAtTheStart) {
    std::vector<std::string> errors;
    const auto song = ParseMusicSong(
        std::string(R"({"tempo": 120, "instruments": {"pad": {"layers": [{"wave": "sine", "frequency": 440,
            "envelope": {"attack": 0.001, "sustain": 0.1, "decay": 0.5}}]}},
            "patterns": {"A": {"pad": ". . . . . . . A4"}}, "order": ["A"]})"),
        "wrap", "wrap.json", errors);
    ASSERT_TRUE(song) << errors[0];
    const auto clip = RenderMusicSong(*song);
    const auto& s = clip->Samples();
    // The only note starts on the last step; its release is heard at the top of the loop.
    EXPECT_GT(Rms(std::span(s).first(4800), 2), 0.05f);
    // Index size - 2 is the left sample of the last frame, compared with the left sample of the
    // first one, because playback goes from one straight to the other.
    EXPECT_LT(std::fabs(s[0] - s[s.size() - 2]), 0.05f) << "no jump where the loop joins";
}

}  // namespace
