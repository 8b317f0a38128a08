// Pofo's mouth and voice: Talk with its lip-sync and the drag switch, munching, the speak
// button and the feeding hook.
#include <cmath>
#include <string>
#include <vector>

#include "PetFixture.h"
#include "engine/ui/Button.h"
#include "game/pet/FoodEatMissionListener.h"
#include "game/pet/MouthMovement.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/pet/SayNashe.h"
#include "game/ui/PlayerSoundBank.h"

namespace pettest {
namespace {

using pofo::MouthEmotion;
using pofo::PlayerEating;
using pofo::SayNashe;

// A pet with an open, a closed and a talking mouth, and a speak button that stands apart from the
// pet. SayNashe ties that button to the pet's talking, so tests can check mouth, button and drag
// switch together.
struct Talk : PetFixture {
    PlayerEating* eating = nullptr;
    pofo::MouthMovement* movement = nullptr;
    GameObject *open = nullptr, *closed = nullptr, *happy = nullptr, *neutral = nullptr;
    SoundSource* voice = nullptr;
    engine::ui::Button* speak = nullptr;

    void SetUp() override {
        PetFixture::SetUp();
        Build([&] {
            GameObject& pet = GameObject::Create("Pofo");
            eating = &pet.AddComponent<PlayerEating>();
            open = &GameObject::Create("Open", &pet.transform());
            closed = &GameObject::Create("Closed", &pet.transform());
            GameObject& talking = GameObject::Create("Talking", &pet.transform());
            movement = &talking.AddComponent<pofo::MouthMovement>();
            happy = &GameObject::Create("Happy", &talking.transform());
            neutral = &GameObject::Create("Neutral", &talking.transform());
            movement->sprites = {{MouthEmotion::Happy, happy}, {MouthEmotion::Neutral, neutral}};
            // The talking mouth starts hidden as a whole. A sprite under it shows only when both
            // it and this parent are active, which is why the tests ask for activeInHierarchy on
            // the sprites.
            talking.SetActive(false);
            eating->mouthOpen = open;
            eating->mouthClosed = closed;
            eating->mouthMovement = movement;
            voice = &pet.AddComponent<SoundSource>();
            GameObject& button = GameObject::Create("SpeakButton");
            speak = &button.AddComponent<engine::ui::Button>();
            button.AddComponent<SayNashe>().button = speak;
        });
        Frame();
    }

    // Blocked and Free are not opposites: with just one of the two switches off, both return
    // false. A half-done block or release therefore fails whichever one a test expects. The drag
    // switch is static, so it covers every handle at once.
    bool Blocked() const { return !DragObject::allDragObjectsEnabled && !speak->interactable(); }
    bool Free() const { return DragObject::allDragObjectsEnabled && speak->interactable(); }
};

TEST_F(Talk, DragsAndTheSpeakButtonAreOffForClipLengthOverPitch) {
    struct Case {
        float seconds, pitch, expected;
    };
    // A higher pitch plays faster, so the line lasts seconds divided by pitch: 3.3 / 1.65 = 2 s,
    // and 1 / 0.5 = 2 s.
    for (Case c : {Case{3.3f, 1.65f, 2.f}, Case{0.5f, 1.f, 0.5f}, Case{1.f, 0.5f, 2.f}}) {
        int finished = 0;
        eating->Talk(voice, Tone("Line", c.seconds), MouthEmotion::Neutral, [&] { ++finished; }, c.pitch);
        EXPECT_TRUE(Blocked());
        EXPECT_STREQ(eating->MouthState(), "talking");
        EXPECT_TRUE(neutral->activeInHierarchy());
        EXPECT_FALSE(happy->activeInHierarchy());
        EXPECT_FALSE(open->activeSelf());
        EXPECT_FALSE(closed->activeSelf());
        // Until returns the time it waited, so the same call both waits for the callback and
        // measures the line.
        double took = Until([&] { return finished > 0; }, 10);
        EXPECT_NEAR(took, c.expected, 0.05) << c.seconds << " s at pitch " << c.pitch;
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(Free());
        EXPECT_TRUE(closed->activeSelf());
        EXPECT_FALSE(movement->talking());
        EXPECT_STREQ(eating->MouthState(), "closed");
    }
}

// A line that cannot play must not leave every handle off: it ends at once, callback included.
TEST_F(Talk, AMissingClipOrABadPitchEndsAtOnce) {
    const float nan = std::nanf("");
    struct Case {
        bool clip;
        float pitch;
    };
    // The first case lacks only the clip. The others have a clip but no usable length: dividing by
    // 0 gives infinity, -1 gives a negative time, NaN makes comparisons false and an infinite
    // pitch gives zero.
    for (Case c : {Case{false, 1.f}, Case{true, 0.f}, Case{true, -1.f}, Case{true, nan}, Case{true, INFINITY}}) {
        int finished = 0;
        eating->Talk(voice, c.clip ? Tone("Line") : nullptr, MouthEmotion::Happy, [&] { ++finished; }, c.pitch);
        // No frame has run since Talk, so the callback must have been called before Talk returned.
        EXPECT_EQ(finished, 1) << "clip " << c.clip << " pitch " << c.pitch;
        EXPECT_TRUE(Free());
        EXPECT_FALSE(eating->talking());
        EXPECT_TRUE(closed->activeSelf());
    }
}

TEST_F(Talk, ANewLineSupersedesTheRunningOneAndDisablingThePetFreesTheHandles) {
    std::vector<std::string> done;
    eating->Talk(voice, Tone("First", 2.f), MouthEmotion::Happy, [&] { done.push_back("first"); }, 1.f);
    Seconds(0.5);
    eating->Talk(voice, Tone("Second", 1.f), MouthEmotion::Neutral, [&] { done.push_back("second"); }, 1.f);
    // The first line had 1.5 s left, yet its callback has already run: starting a new line ends
    // the old one first. That ending must not leave the handles free, since the second line now
    // needs them blocked.
    EXPECT_EQ(done, std::vector<std::string>{"first"});
    EXPECT_TRUE(Blocked()) << "the second line still talks";
    double took = Until([&] { return done.size() == 2; }, 5);
    EXPECT_NEAR(took, 1.0, 0.05) << "the second line keeps its own length";
    EXPECT_TRUE(Free());

    eating->Talk(voice, Tone("Third", 3.f), MouthEmotion::Happy, [&] { done.push_back("third"); }, 1.f);
    // No frame runs between this and the check, so the release has to happen in the disabling
    // itself and cannot wait for a timer.
    eating->gameObject().SetActive(false);
    EXPECT_TRUE(Free());
    EXPECT_EQ(done.back(), "third");
    eating->gameObject().SetActive(true);
    // Four seconds outlast the 3 s clip, so a timer left over from the ended line would have fired
    // by now and added a fourth entry.
    Seconds(4);
    EXPECT_EQ(done.size(), 3u) << "the ended line never ends twice";
}

// The mouth opens with what the source outputs, and stays closed while it is silent.
TEST_F(Talk, LipSyncFollowsTheSourcesLoudness) {
    std::vector<float> samples(48000 * 2, 0.f);
    // The sign flips every 30 samples, so a full wave takes 60, which is 800 Hz at 48000 samples a
    // second.
    for (size_t i = 48000; i < samples.size(); ++i) samples[i] = (i / 30) % 2 ? 0.6f : -0.6f;  // silent, then loud
    audio::ClipPtr clip = audio::MakeClip("Half", 1, 48000, samples);
    voice->clip = clip;
    voice->Play();
    eating->Talk(voice, clip, MouthEmotion::Happy, nullptr, 1.f);
    float quiet = 0, loud = 0;
    for (int f = 0; f < 110; ++f) {
        Frame();
        // 800 samples are 1/60 s at 48000, which keeps the sound in step with the frames. The loud
        // half thus begins around frame 60, and the two windows below leave a gap around it so the
        // mouth's movement between states is not measured.
        output.Render(800);
        if (f > 10 && f < 50) quiet = std::max(quiet, movement->openness());
        if (f > 75) loud = std::max(loud, movement->openness());
    }
    EXPECT_LT(quiet, 0.05f);
    EXPECT_GT(loud, 0.4f);
    // 110 frames are about 1.83 s, so one more second passes the end of the 2 s clip.
    Seconds(1);
    EXPECT_FALSE(movement->talking());
}

TEST_F(Talk, MunchOpensTheMouthAndTheSpeakButtonOnlyWorksWithItClosed) {
    eating->OpenClose(true);
    EXPECT_TRUE(open->activeSelf());
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_FALSE(speak->interactable());
    eating->OpenClose(false);
    EXPECT_TRUE(speak->interactable());

    // Munch opens the mouth at once and closes it by itself after a third of a second; no
    // OpenClose(false) is needed.
    eating->Munch();
    EXPECT_STREQ(eating->MouthState(), "open");
    double took = Until([&] { return closed->activeSelf(); }, 2);
    EXPECT_NEAR(took, 1.0 / 3, 0.03);
}

TEST_F(Talk, TheSpeakButtonSaysTheCatchPhraseOfTheState) {
    auto& bank = GameObject::Create("Bank").AddComponent<pofo::PlayerSoundBank>();
    bank.sounds = {{Tone("Nashe", 0.4f)}, {Tone("NasheEVIL", 0.8f)}};
    // The clips are put in after AddComponent has returned, so Awake is called by hand once the
    // list is complete.
    bank.Awake();
    pofo::PlayerStateAppereance::ChangePofoState(pofo::PofoState::Evil);
    SayNashe::instance()->Talk();
    EXPECT_EQ(pofo::PlayerSoundBank::lastPlayed(), "NasheEVIL");
    EXPECT_TRUE(Blocked());
    // The two clips differ in length, so 0.8 s also confirms that the evil line was the one timed,
    // not the 0.4 s normal one.
    double took = Until([&] { return Free(); }, 3);
    EXPECT_NEAR(took, 0.8, 0.05);

    // A state whose line is missing from the bank must not lock the button.
    pofo::PlayerStateAppereance::ChangePofoState(pofo::PofoState::Radioactive);
    // The bank holds no clip for this state. The line has to end within the call, as no frame runs
    // before the check.
    SayNashe::instance()->Talk();
    EXPECT_TRUE(Free());
}

TEST_F(Talk, EatingAddsOneFoodQuestStepWhateverTheNutrition) {
    pofo::FoodEatMissionListener listener;
    // 0.35 and 2 both have to count as one step: the quest counts meals, not how filling they are.
    listener.CallMissionTracker(0.35f);
    listener.CallMissionTracker(2.f);
    EXPECT_EQ(pofo::HookCalls::Calls(),
              (std::vector<std::string>{"QuestTracker.AddProgressToQuest(EatFood,1,0)",
                                        "QuestTracker.AddProgressToQuest(EatFood,1,0)"}));
}

}  // namespace
}  // namespace pettest
