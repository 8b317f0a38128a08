// The voice-repeat panel over the fake microphone: permission, the delayed start, the voice of
// the state, the speak button it holds and gives back.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "PetFixture.h"
#include "engine/platform/Microphone.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/pet/MicrophoneRepeat.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/pet/SayNashe.h"
#include "game/pet/SpeechRepeater.h"

namespace pettest {
namespace {

using engine::MicPermission;
using engine::Microphone;
using pofo::MicrophoneRepeat;
using pofo::SayNashe;

// A second of 220 Hz "speech" between two stretches of quiet room.
std::vector<float> Phrase(float voiced = 1.f) {
    // With the default the buffer lasts 2.5 s: half a second of silence, the tone from sample
    // 24000 up to 72000, then a second of silence, so the voice has a clear start and end.
    std::vector<float> s(size_t(48000 * (0.5f + voiced + 1.f)), 0.f);
    for (size_t i = 24000; i < size_t(48000 * (0.5f + voiced)); ++i) s[i] = 0.4f * std::sin(i * 2 * 3.14159265f * 220 / 48000);
    return s;
}

// Sets up the voice panel, closed, beside a pet, a speak button and a music object. The microphone
// is static state shared between tests, so it is reset both before and after each one.
struct Voice : PetFixture {
    MicrophoneRepeat* repeat = nullptr;
    engine::ui::Button* speak = nullptr;
    GameObject* music = nullptr;
    pofo::PlayerEating* eating = nullptr;

    void SetUp() override {
        PetFixture::SetUp();
        Microphone::Reset();
        Microphone::UseFakeDevice(true);
        Build([&] {
            eating = &GameObject::Create("Pofo").AddComponent<pofo::PlayerEating>();
            GameObject& button = GameObject::Create("SpeakButton");
            speak = &button.AddComponent<engine::ui::Button>();
            button.AddComponent<SayNashe>().button = speak;
            music = &GameObject::Create("Music");
            GameObject& panel = GameObject::Create("VoicePanel");
            GameObject& sw = GameObject::Create("Switch", &panel.transform());
            repeat = &panel.AddComponent<MicrophoneRepeat>();
            repeat->toggle = &sw.AddComponent<engine::ui::Toggle>();
            repeat->toggleText = &GameObject::Create("Label", &panel.transform()).AddComponent<engine::ui::Text>();
            repeat->musicAudioSource = music;
            // The panel gets its repeater from this factory, which creates it under the parent it
            // is handed. Tests reach the result later through repeat->repeater.
            repeat->repeaterTemplate = [](engine::Transform& parent) -> pofo::SpeechRepeater& {
                return GameObject::Create("Repeater", &parent).AddComponent<pofo::SpeechRepeater>();
            };
            // The panel starts closed so a test can choose the permission first and then call
            // Open.
            panel.SetActive(false);
        });
        Frame();
    }
    void TearDown() override {
        PetFixture::TearDown();
        Microphone::Reset();
    }
    // Frames with the audio they play, so voices end as they would on a device.
    bool Play(float seconds, const std::function<bool()>& until = [] { return false; }) {
        // The condition is tested before each frame, so one that already holds costs no time. 800
        // samples per frame are 1/60 s of sound at 48000.
        for (int f = 0; f < int(seconds * 60); ++f) {
            if (until()) return true;
            Frame();
            output.Render(800);
        }
        // The last frame may have met the condition, so it is asked once more before the wait
        // counts as failed.
        return until();
    }
    void Open() {
        repeat->gameObject().SetActive(true);
        Frame();
    }
};

TEST_F(Voice, DeniedPermissionShowsTheNoticeAndTheSwitchGoesBack) {
    std::vector<std::string> popups;
    Microphone::SetPermission(MicPermission::Denied);
    Open();
    EXPECT_FALSE(speak->interactable()) << "the open panel holds the speak button";
    // The second round shows that a refusal leaves nothing stuck: the switch can be turned on
    // again and falls back in the same way.
    for (int attempt = 0; attempt < 2; ++attempt) {
        repeat->toggle->SetIsOn(true);
        Frame();
        EXPECT_FALSE(repeat->toggle->isOn());
        EXPECT_EQ(repeat->toggleText->text(), "NO");
        EXPECT_EQ(repeat->toggleText->color, (engine::Color{1, 0, 0, 1}));
        EXPECT_FALSE(Microphone::listening());
        // The music gives way only to real listening, so a refused switch must leave it on.
        EXPECT_TRUE(music->activeSelf());
    }
}

TEST_F(Voice, GrantedListensAfterAMomentUnlessSwitchedOffMeanwhile) {
    Microphone::SetPermission(MicPermission::Granted);
    Open();
    repeat->toggle->SetIsOn(true);
    // The label and the music react inside the switch call, while the microphone waits for its
    // delay.
    EXPECT_EQ(repeat->toggleText->text(), "SI");
    EXPECT_FALSE(music->activeSelf());
    EXPECT_FALSE(Microphone::listening()) << "listening starts 0.2 s later";
    Seconds(0.3);
    EXPECT_TRUE(Microphone::listening());

    repeat->toggle->SetIsOn(false);
    EXPECT_FALSE(Microphone::listening());
    EXPECT_TRUE(music->activeSelf());
    // On and off happen with no frame between them, so the delayed start is still pending when the
    // switch is already off.
    repeat->toggle->SetIsOn(true);
    repeat->toggle->SetIsOn(false);
    Seconds(0.3);
    EXPECT_FALSE(Microphone::listening()) << "the delayed start rechecks the switch";
}

TEST_F(Voice, APhraseIsRepeatedOnceInTheVoiceOfTheState) {
    // Each state is paired with the output type its voice must use.
    const std::pair<pofo::PofoState, int> cases[] = {
        {pofo::PofoState::Normal, 0}, {pofo::PofoState::Evil, 1}, {pofo::PofoState::Radioactive, 2}};
    Microphone::SetPermission(MicPermission::Granted);
    Open();
    repeat->toggle->SetIsOn(true);
    Seconds(0.3);
    int expected = 0;
    for (auto [state, type] : cases) {
        pofo::PlayerStateAppereance::ChangePofoState(state);
        // The 2.5 s phrase is handed over in one go, and up to 4 s are then allowed for the pet to
        // begin repeating it.
        Microphone::FeedSamples(Phrase(), 48000);
        ASSERT_TRUE(Play(4, [&] { return eating->talking(); })) << "state " << int(state);
        ++expected;
        EXPECT_EQ(repeat->repeater->outputType, type);
        EXPECT_EQ(repeat->repeater->repeats(), expected);
        EXPECT_TRUE(repeat->repeater->playing());
        // While the repeat plays, the microphone must ignore input; otherwise the pet would record
        // its own voice and repeat it without end.
        EXPECT_TRUE(Microphone::suppressed()) << "Pofo does not hear itself";
        // The panel and the mouth each keep a talking flag, and both have to drop before the
        // repeat counts as over.
        EXPECT_TRUE(Play(5, [&] { return !repeat->talking && !eating->talking(); }));
        // Another 1.5 s gives a wrongly recorded echo time to turn into a second repeat, which the
        // count would show.
        Play(1.5);
        EXPECT_EQ(repeat->repeater->repeats(), expected) << "its own voice is never repeated";
    }
    // The end of a spoken line normally frees the speak button, but the open panel has its own
    // hold on it, so only closing the panel gives it back.
    EXPECT_FALSE(speak->interactable()) << "still held while the panel is open";
    repeat->gameObject().SetActive(false);
    Play(0.1);
    EXPECT_TRUE(speak->interactable());
    EXPECT_FALSE(Microphone::listening());
}

// A voice too short to keep ends without a clip: the button must not be left off for it.
TEST_F(Voice, AVoiceEndedWithoutClipGivesTheSpeakButtonBack) {
    Microphone::SetPermission(MicPermission::Granted);
    Open();
    repeat->toggle->SetIsOn(true);
    Seconds(0.3);
    // Closing the panel frees the button but does not destroy the repeater, so its events can
    // still reach the panel.
    repeat->gameObject().SetActive(false);
    Frame();
    ASSERT_TRUE(speak->interactable());
    // The panel closed: a voice start and an empty end arrive from a repeater still attached.
    repeat->repeater->onVoiceStarted.Invoke();
    EXPECT_FALSE(speak->interactable());
    // A null clip means there is nothing to play, so no spoken line will follow whose end could
    // free the button. The end event has to do it itself.
    repeat->repeater->onVoiceEnded.Invoke(nullptr);
    EXPECT_TRUE(speak->interactable());
    EXPECT_FALSE(repeat->talking);
}

}  // namespace
}  // namespace pettest
