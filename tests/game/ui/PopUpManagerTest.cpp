/*
 * Drives the shell's pop-ups through the static show calls and taps on their buttons, then reads
 * them back as Describe's "title | message | button" text, active objects and playing sounds. Open
 * must run first in a test, because the scene builder is what sets manager. It also swaps the ad
 * service and the energy potion for counters. An ad request pays nothing by itself: its callbacks
 * are parked until the test calls them, so the state in between can be checked.
 */
#include <string>
#include <vector>

#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/AutoRotate.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"

namespace shelltest {
namespace {

constexpr const char* kOk = "PopUpCanvas/PopUp/Frame/Panel/OkButton";
constexpr const char* kClose = "PopUpCanvas/PopUp/Frame/Panel/CloseButton";

// The hooks installed by Open capture this fixture. ShellFixture::Clean nulls both of them in
// SetUp and TearDown, so neither can be called after its test is gone.
struct PopUps : ShellFixture {
    PopUpManager* manager = nullptr;
    int potions = 0;  // energy potions the tired offer gave
    int adRequests = 0;
    // The callbacks of the latest ad request. Both are empty before the first one, hence the
    // ASSERT on adRequests ahead of the calls.
    PopUpManager::Action pendingReward, pendingEnd;

    // The pieces that pop-ups touch: the bank, the pop-up canvas and the energy potion.
    void Open(bool withBank = true, DesiredOrientation orientation = DesiredOrientation::Portrait) {
        // An empty list gives "Test" index 0, the one loaded below.
        SceneManager::ClearBuildList();
        SceneManager::Register("Test", [&, withBank, orientation](Scene&) {
            GameObject::Create("AutoRotate").AddComponent<AutoRotate>().desiredOrientation = orientation;
            if (withBank) {
                auto& bank = GameObject::Create("Bank").AddComponent<PlayerSoundBank>();
                bank.sounds = {{Tone("Forbidden")}, {Tone("levelUp")}};
            }
            ShellContent content;
            // The two scales differ, so a pop-up sized for the wrong orientation shows: the
            // landscape test expects 0.5, not 1.25.
            content.popUpHorizontalScale = 0.5f;
            content.popUpVerticalScale = 1.25f;
            manager = &BuildPopUpCanvas(content);
        });
        SceneManager::LoadSceneImmediate(0);
        Frame();
        PopUpManager::rewardedAds = [this](PopUpManager::Action reward, PopUpManager::Action end) {
            ++adRequests;
            pendingReward = std::move(reward);
            pendingEnd = std::move(end);
        };
        PopUpManager::energyPotion = [this] { ++potions; };
    }
    static void SetGodMode(bool on) { Prefs::SetInt("GDMDVAR", on ? 1 : 0); }
    // A missing object and a hidden one both read as false.
    static bool Shown(const char* path) {
        GameObject* g = SceneManager::activeScene().Find(path);
        return g && g->activeInHierarchy();
    }
    // The 20 frames are a third of a second. A failed ASSERT returns from this helper alone; the
    // calling test goes on with its next line.
    static void Tap(const char* path) {
        Frames(20);  // the card has opened
        GameObject* g = GameObject::Find(path);
        ASSERT_NE(g, nullptr) << path << " is not showing";
        auto r = ui::UiAutomation::Tap(*g);
        ASSERT_TRUE(r.ok) << r.message;
    }
    // False as well for a name the bank does not have. It goes through the bank's instance, so it
    // belongs in tests that call Open with a bank.
    bool Playing(const char* sound) {
        for (const SoundPlace& p : PlayerSoundBank::instance()->soundPlaces)
            if (p.name() == sound) return p.source->IsPlaying();
        return false;
    }
};

TEST_F(PopUps, ReadyMadePopUpsReadExactlyWithGodModeOnAndOff) {
    struct Case {
        const char* name;
        bool god;
        void (*show)();
        const char* expected;
        bool adLook;  // also: the close button shows
    };
    // God mode takes away the ad offer: the question leaves the message, the button falls back to
    // Ok and the close button goes. The connection error looks plain even with god mode off.
    const Case cases[] = {
        {"tired", false, PopUpManager::ShowTiredPopUp,
         "POFO CANSADO! | Pofo esta cansado! Quieres ver un anuncio por POCION DE ENERGIA? | VER ANUNCIO!", true},
        {"tired", true, PopUpManager::ShowTiredPopUp, "POFO CANSADO! | Pofo esta cansado! | Ok", false},
        {"coins", false, [] { PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money); },
         "MONEDAS INSUFICIENTES! | No tienes suficientes MONEDAS! Quieres ver un anuncio por 100 MONEDAS? | VER ANUNCIO!",
         true},
        {"coins", true, [] { PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money); },
         "MONEDAS INSUFICIENTES! | No tienes suficientes MONEDAS! | Ok", false},
        {"tickets", false, [] { PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Tickets); },
         "TICKETS INSUFICIENTES! | No tienes suficientes TICKETS! Quieres ver un anuncio por 1 TICKET? | VER ANUNCIO!", true},
        {"tickets", true, [] { PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Tickets); },
         "TICKETS INSUFICIENTES! | No tienes suficientes TICKETS! | Ok", false},
        {"internet", false, PopUpManager::ShowNotInternetPopUp,
         "ERROR DE CONEXIÓN! | No tienes conexión a internet! | Ok", false},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.god ? " god" : ""));
        // A pop-up that is not forced is dropped while another one shows, so the previous case has
        // to go first.
        manager->Hide();
        SetGodMode(c.god);
        c.show();
        EXPECT_EQ(manager->Describe(), c.expected);
        // No frame runs inside the loop: text and buttons must be right as soon as the show call
        // returns.
        EXPECT_EQ(Shown(kClose), c.adLook);
        EXPECT_EQ(Shown("PopUpCanvas/PopUp/Frame/Panel/OkButton/Ad"), c.adLook);
        EXPECT_EQ(Shown("PopUpCanvas/PopUp/Frame/Panel/OkButton/Normal"), !c.adLook);
        // Every label of the main button carries the text, whichever look shows.
        for (ui::Text* t : manager->buttonText) EXPECT_EQ(t->text(), manager->Describe().substr(manager->Describe().rfind("| ") + 2));
        EXPECT_TRUE(Playing("Forbidden"));
    }
}

TEST_F(PopUps, OneAtATimeForcedOnesReplaceAndTheRewardNoticeTakesOverTheTiredOffer) {
    Open();
    SetGodMode(false);
    PopUpManager::ShowTiredPopUp();
    // A level-up notice (not forced) while the tired offer shows is dropped, and not kept.
    PopUpManager::ShowSimplePopUp("SUBISTE DE NIVEL!", "Ahora estás en el nivel 2!", "OK!", "levelUp", false);
    EXPECT_EQ(manager->Describe().substr(0, 13), "POFO CANSADO!");
    EXPECT_EQ(adRequests, 0);

    Tap(kOk);
    ASSERT_EQ(adRequests, 1);
    EXPECT_EQ(manager->Describe().substr(0, 13), "POFO CANSADO!");  // stays until the reward comes
    EXPECT_EQ(potions, 0);
    // The reward gives the potion and puts its own notice in place of the offer that is still on
    // screen. pendingEnd is not called here, so the change is the reward's doing alone.
    pendingReward();
    EXPECT_EQ(potions, 1);
    EXPECT_EQ(manager->Describe(), "ENERGIA OBTENIDA! | Pofo ya no esta cansado! | Ok");
    EXPECT_FALSE(Shown(kClose));
    EXPECT_TRUE(Playing("levelUp"));
    // The tired offer's actions went with it: Ok only closes.
    Tap(kOk);
    EXPECT_EQ(manager->Describe(), "none");
    EXPECT_EQ(adRequests, 1);
    // Half a second of game time, in which a queued pop-up would get its chance to appear.
    Frames(30);
    EXPECT_EQ(manager->Describe(), "none");  // nothing was queued

    // With no potion installed the lost reward is logged, never dropped in silence.
    PopUpManager::energyPotion = nullptr;
    PopUpManager::ShowTiredPopUp();
    Tap(kOk);
    ASSERT_EQ(adRequests, 2);
    LogCapture log;
    pendingReward();
    EXPECT_TRUE(log.Contains("No energy potion installed"));
    EXPECT_EQ(potions, 1);
}

TEST_F(PopUps, GodModeTiredOkClosesWithoutEnergyOrAd) {
    Open();
    SetGodMode(true);
    PopUpManager::ShowTiredPopUp();
    EXPECT_FALSE(Shown(kClose));
    Tap(kOk);
    EXPECT_EQ(manager->Describe(), "none");
    EXPECT_EQ(potions, 0);
    EXPECT_EQ(adRequests, 0);
}

TEST_F(PopUps, NotEnoughCoinsCloseOnlyHidesAndTheAdPaysThenHides) {
    Open();
    SetGodMode(false);
    const int coins = EconomySystem::GetCurrentMoney();
    PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
    EXPECT_TRUE(Shown(kOk));
    EXPECT_TRUE(Shown(kClose));
    Tap(kClose);
    EXPECT_EQ(manager->Describe(), "none");
    EXPECT_EQ(adRequests, 0);
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), coins);

    PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
    Tap(kOk);
    ASSERT_EQ(adRequests, 1);
    EXPECT_NE(manager->Describe(), "none");  // the close button is shown, so Ok does not hide
    // Payment and hiding are two steps: the reward adds 100 coins, and the pop-up is expected gone
    // after the end callback.
    pendingReward();
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), coins + 100);
    pendingEnd();
    EXPECT_EQ(manager->Describe(), "none");

    // Tickets pay one ticket; an ad that cannot be served calls back nothing.
    PopUpManager::rewardedAds = nullptr;
    const int tickets = EconomySystem::GetCurrentTickets();
    PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Tickets);
    LogCapture log;
    Tap(kOk);
    EXPECT_TRUE(log.Contains("No ad service"));
    EXPECT_EQ(EconomySystem::GetCurrentTickets(), tickets);
    EXPECT_NE(manager->Describe(), "none");
}

TEST_F(PopUps, WithTheCloseButtonTheMainButtonNeverHides) {
    Open();
    int pressed = 0, closed = 0;
    PopUpParameters p;
    p.title = "T";
    p.message = "M";
    p.buttonText = "B";
    // Both flags are set to show which one wins: the close button keeps the pop-up open although
    // closeOnOk asks to hide it. The second tap can land only because the first left it standing,
    // hence 2 presses.
    p.closeOnOk = true;
    p.showCloseButton = true;
    p.buttonAction = [&] { ++pressed; };
    p.closeButtonAction = [&] { ++closed; };
    manager->ShowPopUp(p);
    Tap(kOk);
    Tap(kOk);
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(manager->Describe(), "T | M | B");
    Tap(kClose);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(manager->Describe(), "none");

    // Without it, closeOnOk hides before the action runs.
    p.showCloseButton = false;
    // Starts true, so an action that never runs fails the check as well.
    bool visibleInAction = true;
    p.buttonAction = [&] { visibleInAction = manager->visible(); };
    manager->ShowPopUp(p);
    Tap(kOk);
    EXPECT_FALSE(visibleInAction);
}

TEST_F(PopUps, HeldBackDuringTheLoadingScreenUnlessForced) {
    Open();
    auto& screen = GameObject::Create("Loading").AddComponent<FakeLoadingScreen>();
    Frame();
    ASSERT_FALSE(FakeLoadingScreen::hasPassedLoadingScreen());
    PopUpManager::ShowNotInternetPopUp();
    EXPECT_EQ(manager->Describe(), "none");
    PopUpManager::ShowSimplePopUp("ACTUALIZA!", "Hay una nueva versión.", "Ok", "", true);
    EXPECT_EQ(manager->Describe(), "ACTUALIZA! | Hay una nueva versión. | Ok");
    // The forced notice has to go, or the next pop-up would be dropped for being second, whatever
    // the loading screen does.
    manager->Hide();
    screen.CloseScreen();
    PopUpManager::ShowNotInternetPopUp();
    EXPECT_NE(manager->Describe(), "none");
}

TEST_F(PopUps, AMissingSoundNeverStopsThePopUp) {
    // Without a bank there is nothing to play the sound: the failure is logged and the pop-up
    // shows all the same.
    Open(false);
    LogCapture log;
    PopUpManager::ShowNotInternetPopUp();
    EXPECT_TRUE(log.Contains("No se pudo reproducir el sonido en popup"));
    EXPECT_NE(manager->Describe(), "none");
}

TEST_F(PopUps, PanelOpensWithABounceEvenWhileTheGameClockIsStopped) {
    Open(true, DesiredOrientation::Landscape);
    Time::SetTimeScale(0);
    PopUpManager::ShowNotInternetPopUp();
    // The panel starts at scale 0 and must have grown after 6 frames, 0.1 s, although the time
    // scale is 0. An animation on the game clock would stay at 0 here.
    EXPECT_EQ(manager->popUpRealPanel->localScale().x, 0.f);
    Frames(6);
    float mid = manager->popUpRealPanel->localScale().x;
    EXPECT_GT(mid, 0.f);
    // 26 frames in all, about 0.43 s, after which the bounce must have settled at its final size.
    Frames(20);
    // Landscape reference 1920 x 1080: max side / 1920 = 1, times the landscape scale.
    Vec3 s = manager->popUpRealPanel->localScale();
    EXPECT_FLOAT_EQ(s.x, 0.5f);
    EXPECT_FLOAT_EQ(s.y, 0.5f);
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace shelltest
