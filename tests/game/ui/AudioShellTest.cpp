/*
 * Checks the sound shell by rendering real output and measuring its loudness, next to the saved
 * preferences and mixer levels behind it. The sound tests first create a volume controller, then
 * sources in the Music or SFX group, then change volumes or mutes and render again to hear the
 * effect. The last three tests cover orientation, the frame rate cap and haptics, where a
 * component on a game object drives shared static state. Because many components act in Start or
 * at a scene change, those tests run frames between the change and the check.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Toggle.h"
#include "game/ui/AudioSettings.h"
#include "game/ui/AutoRotate.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/Vibration.h"
#include "game/ui/VolumeController.h"
#include "game/ui/VsyncManager.h"

namespace shelltest {
namespace {

struct Audio : ShellFixture {
    static VolumeController& Controller() {
        return GameObject::Create("VolumeController").AddComponent<VolumeController>();
    }
    // The loudest sample of a rendered tenth of a second, after a tenth that lets fader
    // changes glide in.
    float Peak() {
        output.Render(4800);
        auto block = output.Render(4800);
        // Starting at zero and taking absolute values means a silent block gives exactly 0, so
        // callers can compare with equality instead of a threshold.
        float peak = 0;
        for (float s : block) peak = std::max(peak, std::fabs(s));
        return peak;
    }
    // Looping keeps the source sounding however long a test renders. The mute test calls Peak ten
    // times at 0.2 seconds each, two seconds in all, so a silence there must come from a mute or a
    // volume and not from the clip running out.
    static SoundSource& Looping(const char* name, const char* group) {
        auto& s = GameObject::Create(name).AddComponent<SoundSource>();
        s.clip = Tone(name, 2.f);
        s.loop = true;
        s.outputGroup = group;
        s.Play();
        return s;
    }
};

TEST_F(Audio, SoundBankPlaysByNameAndLogsUnknownNames) {
    Controller();
    auto& bank = GameObject::Create("Bank").AddComponent<PlayerSoundBank>();
    auto first = Tone("Nom"), second = Tone("Nom");
    // Two clips share the name Nom so that the lookup has to choose, and NomEVIL begins with the
    // same letters to give it a near miss.
    bank.sounds = {{first, 0.5f}, {second}, {Tone("NomEVIL")}};
    // The list is filled after the component was added, so Awake is called by hand to build one
    // sound place per entry from it.
    bank.Awake();
    ASSERT_EQ(bank.soundPlaces.size(), 3u);
    EXPECT_EQ(bank.soundPlaces[0].source->gameObject().name(), "SoundPlace_Nom");

    // Capturing starts just before the lookups, so the count of one warning further down covers
    // the three PlaySound calls and nothing from the setup.
    LogCapture log;
    SoundPlace place = bank.PlaySound("Nom");
    EXPECT_EQ(place.clip, first);  // the first match
    EXPECT_TRUE(place.source->IsPlaying());
    EXPECT_FALSE(bank.soundPlaces[1].source->IsPlaying());
    // The pitch is checked as a range, within ten percent of normal, so the test does not depend
    // on the exact value a play uses.
    EXPECT_GE(place.source->pitch(), 0.9f);
    EXPECT_LE(place.source->pitch(), 1.1f);
    EXPECT_EQ(place.source->outputGroup, "SFX");
    EXPECT_GT(Peak(), 0.f);

    EXPECT_TRUE(bank.PlaySound("NomRAD").empty());
    EXPECT_TRUE(log.Contains("Sound not found: NomRAD"));
    EXPECT_TRUE(bank.PlaySound("").empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // the empty name is no request at all
}

TEST_F(Audio, MuteSwitchesAreSavedAndSilenceTheirGroup) {
    Controller();
    SoundSource& music = Looping("Song", "Music");
    SoundSource& sfx = Looping("Beep", "SFX");
    struct Case {
        bool muteMusic, muteSfx;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(::testing::Message() << "music " << c.muteMusic << " sfx " << c.muteSfx);
        VolumeController::MuteMusic(c.muteMusic, true);
        VolumeController::MuteSFX(c.muteSfx, true);
        // The default of -1 tells a missing key from a saved "off": false has to be written as 0,
        // not just left out.
        EXPECT_EQ(Prefs::GetInt("MusicMute", -1), c.muteMusic ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("SFXMute", -1), c.muteSfx ? 1 : 0);
        // One source is turned down so that the peak comes from the other group alone. The
        // comparison then works both ways: a muted group must be exactly silent and an unmuted one
        // must be heard.
        sfx.SetVolume(0);
        music.SetVolume(1);
        EXPECT_EQ(Peak() == 0.f, c.muteMusic);
        music.SetVolume(0);
        sfx.SetVolume(1);
        EXPECT_EQ(Peak() == 0.f, c.muteSfx);
    }
    // The master mute silences everything and is not saved.
    VolumeController::MuteMusic(false, true);
    // Both group mutes are lifted first, so the silence that follows can come from the master
    // alone. The SFX source is still at volume 1 from the last case, so both groups are sounding.
    VolumeController::MuteSFX(false, true);
    music.SetVolume(1);
    VolumeController::MuteAll(true);
    EXPECT_EQ(Peak(), 0.f);
    VolumeController::MuteAll(false);
    EXPECT_GT(Peak(), 0.f);
    EXPECT_FALSE(Prefs::HasKey("MASTERVOLUME"));
}

TEST_F(Audio, SavedMutesComeBackOnTheNextLaunchAndTheSettingsPanelShowsThem) {
    // The preference must be written before the controller exists, because the controller applies
    // the saved mutes as it starts.
    Prefs::SetInt("MusicMute", 1);
    Controller();
    float db = 0;
    ASSERT_TRUE(VolumeController::GetVolume("MusicVolume", db));
    EXPECT_EQ(db, -80.f);
    ASSERT_TRUE(VolumeController::GetVolume("SFXVolume", db));
    EXPECT_EQ(db, 0.f);
    EXPECT_EQ(Prefs::GetInt("SFXMute", -1), 0);  // applied with save: the key now exists

    GameObject& panel = GameObject::Create("Settings");
    // The panel stays inactive while its toggles are attached, so both fields are set by the time
    // activation makes it read the mutes and add its handlers.
    panel.SetActive(false);
    auto& settings = panel.AddComponent<AudioSettings>();
    settings.muteMusic = &GameObject::Create("MusicMute", &panel.transform()).AddComponent<ui::Toggle>();
    settings.muteSFX = &GameObject::Create("SfxMute", &panel.transform()).AddComponent<ui::Toggle>();
    panel.SetActive(true);
    EXPECT_TRUE(settings.muteMusic->isOn());
    EXPECT_FALSE(settings.muteSFX->isOn());

    // One switch change has to reach both places: the preference for the next launch and the mixer
    // level heard now.
    settings.muteSFX->SetIsOn(true);
    EXPECT_EQ(Prefs::GetInt("SFXMute", 0), 1);
    ASSERT_TRUE(VolumeController::GetVolume("SFXVolume", db));
    EXPECT_EQ(db, -80.f);
    // Shown again: still one handler per switch.
    panel.SetActive(false);
    panel.SetActive(true);
    EXPECT_EQ(settings.muteSFX->onValueChanged.Count(), 1u);
    EXPECT_EQ(settings.muteMusic->onValueChanged.Count(), 1u);
}

TEST_F(Audio, TheFirstControllerStaysAndAChangeIsAppliedAgainShortlyAfter) {
    VolumeController& first = Controller();
    VolumeController& second = Controller();
    // The frame lets the controllers settle before the check that the first one is registered and
    // has moved to the scene that survives loads.
    Frame();
    EXPECT_EQ(VolumeController::script(), &first);
    EXPECT_EQ(SceneManager::dontDestroyOnLoadScene().Find("VolumeController"), &first.gameObject());
    (void)second;

    VolumeController::MuteMusic(true, false);
    mixer->SetFloat("MusicVolume", 0);  // as if the mixer had not taken the first write
    Frames(2);
    float db = 0;
    VolumeController::GetVolume("MusicVolume", db);
    EXPECT_EQ(db, -80.f);
    // The key reads 0 and not -1 because the controller saved the unmuted state at start; the
    // unsaved mute leaves that value alone.
    EXPECT_EQ(Prefs::GetInt("MusicMute", -1), 0);  // not saved

    int before = mixer->TargetSnapshot();
    VolumeController::ActivateSnapshot(7, 1.f);  // no such snapshot: nothing happens
    EXPECT_EQ(mixer->TargetSnapshot(), before);
}

TEST_F(Audio, OrientationPolicies) {
    Orientation::WindowResized(540, 960);  // held in portrait
    auto& rotate = GameObject::Create("AutoRotate").AddComponent<AutoRotate>();
    rotate.desiredOrientation = DesiredOrientation::Landscape;
    Frame();  // Start
    EXPECT_EQ(Orientation::current(), ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(Orientation::allowed().portrait);
    // Landscape takes two frames. The first forces LandscapeLeft, turning the screen out of
    // portrait, and the second hands over to auto-rotation and marks the turn as finished.
    EXPECT_FALSE(rotate.hasFinished);
    Frame();
    EXPECT_EQ(Orientation::requested(), ScreenOrientation::AutoRotation);
    EXPECT_TRUE(rotate.hasFinished);
    EXPECT_FALSE(Orientation::allowed().portraitUpsideDown);

    // Called directly, RotateTowards takes effect at once, with no frame in between.
    rotate.RotateTowards(DesiredOrientation::Portrait);
    EXPECT_EQ(Orientation::current(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Orientation::allowed().landscapeLeft);
    rotate.RotateTowards(DesiredOrientation::Any);
    EXPECT_TRUE(rotate.hasFinished);
    EXPECT_TRUE(Orientation::allowed().portrait && Orientation::allowed().landscapeLeft &&
                Orientation::allowed().landscapeRight && !Orientation::allowed().portraitUpsideDown);
}

TEST_F(Audio, FrameRateCapFollowsTheSwitchAfterEverySceneLoad) {
    SceneManager::ClearBuildList();
    // This callback runs at each load of the scene, so the second load creates another manager
    // whose switch is off.
    SceneManager::Register("A", [](Scene&) { GameObject::Create("Vsync").AddComponent<VsyncManager>().vsyncOn = false; });
    SceneManager::LoadSceneImmediate(0);
    EXPECT_EQ(FrameRate::target(), -1);
    VsyncManager::Instance()->vsyncOn = true;
    // 30 is neither possible result, so the final 60 proves that the cap was applied again. It
    // also proves whose switch counted, since the new copy's "off" would give -1.
    FrameRate::SetTarget(30);
    SceneManager::LoadScene(0);  // its copy removes itself; the first applies again
    Frames(2);
    EXPECT_EQ(FrameRate::target(), 60);
}

TEST_F(Audio, HapticsOnWhileTheVibrationObjectIsEnabled) {
    // Haptics start switched off, so the true below can only come from the component being added.
    Haptics::SetEnabled(false);
    auto& vibration = GameObject::Create("Vibration").AddComponent<Vibration>();
    EXPECT_TRUE(Haptics::enabled());
    int pulses = Haptics::playCount();
    // The start value differs from the expected Medium, so a hook that was not called would fail
    // the check.
    HapticImpact last = HapticImpact::Light;
    Haptics::SetHook([&](HapticImpact i) { last = i; });
    Vibration::LightVibrate();
    EXPECT_EQ(Haptics::playCount(), pulses + 1);
    EXPECT_EQ(last, HapticImpact::Medium);
    vibration.gameObject().SetActive(false);
    EXPECT_FALSE(Haptics::enabled());
    // The hook refers to a local variable, so it has to be removed before this function returns.
    Haptics::SetHook(nullptr);
}

}  // namespace
}  // namespace shelltest
