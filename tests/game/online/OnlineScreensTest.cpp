// The online features' screens, built by their real builders: the code panel's field and
// OK button driving the code logic, the ad loading panel's cancel button from the tenth
// second, the language buttons relabelling every label, and the debug-console object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/DebugConsole.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiAutomation.h"
#include "game/ads/AdsManagement.h"
#include "game/ads/LoadingAdBanner.h"
#include "game/ads/LoadingAdPanel.h"
#include "game/core/EconomySystem.h"
#include "game/home/hud/HudPlugins.h"
#include "game/home/hud/SettingsPanel.h"
#include "game/online/CodePanel.h"
#include "game/online/InGameDebugConsole.h"
#include "game/online/OnlineSettings.h"
#include "game/online/PofoCodeAsk.h"
#include "game/online/RequestCodes.h"
#include "game/ui/ShellContent.h"
#include "game/ui/localization/LocalizationSystem.h"
#include "game/ui/PopUpManager.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::GameObject;
using engine::Prefs;
using engine::ui::UiAutomation;
using namespace pofo;

namespace {

class OnlineScreens : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        UiAutomation::Cancel();
        engine::Tweens::KillAll();
        engine::Input::Reset();
        engine::Screen::Reset();
        engine::ui::EventSystem::Reset();
        LocalizationSystem::Reset();  // reads the game's own table
        EconomySystem::ResetSlots();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>().rectTransform();
    }
    void TearDown() override {
        PopUpManager::rewardedAds = nullptr;
        UiAutomation::Cancel();
        engine::DebugConsole::SetVisible(false);
        OnlineTest::TearDown();
        LocalizationSystem::Reset();
    }

    // The ad service with the drawn loading panel, connected to the shell's rewarded-ad hook
    // as the scenes connect it; the SDK never starts (no configuration).
    LoadingAdBanner& AddAds() {
        PopUpManager::rewardedAds = AdsManagement::ShowRewardedAd;
        auto& object = GameObject::Create("AdsManagement");
        auto& panel = GameObject::Create("LoadingAdPanel", &object.transform());
        panel.SetActive(false);
        auto& banner = panel.AddComponent<LoadingAdBanner>();
        DressLoadingAdPanel(banner);
        object.AddComponent<AdsManagement>().loadingCanvas = &banner;
        return banner;
    }

    static GameObject& At(const std::string& path) {
        GameObject* g = GameObject::Find(path);
        EXPECT_NE(g, nullptr) << path << " is not showing";
        return *g;
    }
    static bool Tap(const std::string& path) {
        GameObject* g = GameObject::Find(path);
        return g && UiAutomation::Tap(*g).ok;
    }
    static std::string TextAt(const std::string& path) {
        GameObject* g = engine::SceneManager::activeScene().Find(path);
        if (!g) g = engine::SceneManager::dontDestroyOnLoadScene().Find(path);
        auto text = g ? UiAutomation::TextOf(*g) : std::nullopt;
        return text ? *text : "<no label at " + path + ">";
    }

    GameObject* canvas = nullptr;
};

constexpr const char* kField = "Canvas/CodePanel/Card/Field";
constexpr const char* kOk = "Canvas/CodePanel/Card/OkButton";

TEST_F(OnlineScreens, TheCodePanelTypesIntoTheCodeLogicAndOkFollowsTheText) {
    http->Respond(kCodesUrl, engine::FakeReply::Status(200, "ABC,0,500\n"));
    GameObject::Create("RequestCodes").AddComponent<RequestCodes>();
    AddAds();
    auto& ask = GameObject::Create("PofoCodeAsk").AddComponent<PofoCodeAsk>();
    BuildCodePanel(*canvas, ask);
    Frames(3);
    ASSERT_TRUE(RequestCodes::Ready());

    ask.OpenCodesMenu();
    Frames(1);
    auto* ok = At(kOk).GetComponent<engine::ui::Button>();
    EXPECT_FALSE(ok->IsInteractable());  // nothing typed yet
    ASSERT_TRUE(UiAutomation::TypeText(At(kField), " abc ").ok);
    Frames(1);
    EXPECT_TRUE(ok->IsInteractable());

    const int money = EconomySystem::GetCurrentMoney();
    ASSERT_TRUE(Tap(kOk));
    ASSERT_NE(notices->Last(), nullptr);
    EXPECT_EQ(notices->Last()->title, "CÓDIGO ENCONTRADO!");
    EXPECT_EQ(notices->Last()->message, "Canjea 500 monedas ahora!");
    EXPECT_EQ(GameObject::Find("Canvas/CodePanel"), nullptr);  // hidden once the code is found
    const pofo::NoticeParameters found = *notices->Last();
    EconomySystem::AddSkippers(2);  // the redemption pays at once, spending one
    found.buttonAction();
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 500);
    EXPECT_TRUE(Prefs::HasKey("redeemedABC"));
    // The confirmation stays up after the reward (it has a close button); pressing it
    // again pays nothing more and says the code is used, replacing it.
    found.buttonAction();
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), money + 500);
    EXPECT_EQ(EconomySystem::GetCurrentSkippers(), 1);
    EXPECT_EQ(notices->Last()->message, "El código ABC ya ha sido utilizado!");
    EXPECT_TRUE(notices->Last()->forceChange);

    // The field keeps the entry: the same code again is refused, and the panel stays.
    ask.OpenCodesMenu();
    Frames(1);
    ASSERT_TRUE(Tap(kOk));
    EXPECT_EQ(notices->Last()->message, "El código ABC ya ha sido utilizado!");
    EXPECT_NE(GameObject::Find("Canvas/CodePanel"), nullptr);

    // A long entry is cut to fifteen characters while the panel shows.
    auto* field = At(kField).GetComponent<engine::ui::InputField>();
    field->SetText("");
    ASSERT_TRUE(UiAutomation::TypeText(At(kField), "ABCDEFGHIJKLMNOPQRST").ok);
    Frames(1);
    EXPECT_EQ(field->text(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(TextAt(std::string(kField) + "/Text"), "ABCDEFGHIJKLMNO");
}

TEST_F(OnlineScreens, TheLoadingPanelOffersCancelFromTheTenthSecondAndCancellingCallsNothing) {
    InternetChecker::IsConnected = true;
    LoadingAdBanner& banner = AddAds();
    Frames(1);
    std::vector<std::string> calls;
    AdsManagement::ShowRewardedAd([&] { calls.push_back("reward"); }, [&] { calls.push_back("end"); });
    Frames(1);
    const std::string label = "AdsManagement/LoadingAdPanel/Card/Label";
    const std::string cancel = "AdsManagement/LoadingAdPanel/Card/CancelButton";
    ASSERT_TRUE(banner.shown());
    EXPECT_EQ(TextAt(label), "LOADING AD...\n0");
    EXPECT_EQ(engine::Time::timeScale(), 0.f);

    Seconds(9.5);
    EXPECT_EQ(TextAt(label), "LOADING AD...\n9");
    EXPECT_FALSE(Tap(cancel));  // not shown yet
    Seconds(0.6);
    EXPECT_EQ(TextAt(label), "LOADING AD...\n10");
    ASSERT_TRUE(Tap(cancel));
    EXPECT_FALSE(banner.shown());
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    Seconds(2);
    EXPECT_TRUE(calls.empty());

    // Shown again, the count and the button start over.
    AdsManagement::ShowRewardedAd(nullptr, nullptr);
    Frames(1);
    EXPECT_EQ(TextAt(label), "LOADING AD...\n0");
    EXPECT_FALSE(Tap(cancel));
}

TEST_F(OnlineScreens, ALanguageButtonRelabelsEveryLabelAndIsStored) {
    DeviceLocale::Override("es", "ES");
    auto& gear = engine::ui::CreateUiObject("Gear", *canvas).gameObject();
    gear.AddComponent<engine::ui::Button>();
    auto& ask = GameObject::Create("PofoCodeAsk").AddComponent<PofoCodeAsk>();
    HudPlugins plugins;
    plugins.version = OnlineSettings::Current().bundleVer;
    BuildSettingsPanel(*canvas, ShellContent{}, gear, plugins);
    BuildCodePanel(*canvas, ask);  // hidden: its labels have not started yet
    gear.GetComponent<engine::ui::Button>()->onClick.Invoke();
    Frames(1);
    const std::string panel = "Canvas/Settings/Panel";
    EXPECT_EQ(TextAt(panel + "/Title"), "AJUSTES");
    EXPECT_EQ(TextAt(panel + "/Version"), "Versión 1");

    ASSERT_TRUE(Tap(panel + "/LanguageRow/English"));
    EXPECT_EQ(Prefs::GetInt("PlayerLang", -1), 1);
    // The hidden panel's labels translate when it first shows; from then on they follow.
    engine::SceneManager::activeScene().Find("Canvas/CodePanel")->SetActive(true);
    Frames(1);
    struct Case {
        std::string path, english, spanish;
    };
    const Case labels[] = {
        {panel + "/Title", "SETTINGS", "AJUSTES"},
        {panel + "/MusicRow/Label", "Mute music", "Silenciar música"},
        {panel + "/LanguageRow/Label", "Language", "Idioma"},
        {panel + "/CodesButton/Label", "CODES", "CÓDIGOS"},
        {panel + "/Done", "DONE", "LISTO"},
        {panel + "/Version", "Version 1", "Versión 1"},
        {"Canvas/CodePanel/Card/Title", "ENTER A CODE", "INTRODUCE UN CÓDIGO"},
        {"Canvas/CodePanel/Card/Field/Placeholder", "Code...", "Código..."},
    };
    for (const Case& c : labels) EXPECT_EQ(TextAt(c.path), c.english) << c.path;

    ASSERT_TRUE(Tap("Canvas/CodePanel/Card/CloseButton"));
    ASSERT_TRUE(Tap(panel + "/LanguageRow/Spanish"));
    EXPECT_EQ(Prefs::GetInt("PlayerLang", -1), 0);
    for (const Case& c : labels) EXPECT_EQ(TextAt(c.path), c.spanish) << c.path;
}

// The settings' codes button runs what the scene plugged in, and the settings close only
// when the code panel took the screen.
TEST_F(OnlineScreens, TheCodesButtonRunsThePluggedOpenerAndClosesTheSettingsOnlyWhenAPanelShows) {
    struct Case {
        const char* name;
        int plugged;  // -1 none, 0 the opener says no panel shows, 1 it shows
        bool settingsStay;
    };
    const Case cases[] = {{"panel shown", 1, false}, {"no panel", 0, true}, {"nothing plugged", -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& root = GameObject::Create(std::string("Hud") + c.name);
        root.AddComponent<engine::ui::Canvas>().rectTransform();
        auto& gear = engine::ui::CreateUiObject("Gear", root).gameObject();
        gear.AddComponent<engine::ui::Button>();
        int opened = 0;
        HudPlugins plugins;
        if (c.plugged >= 0) plugins.openCodes = [&] {
            ++opened;
            return c.plugged == 1;
        };
        BuildSettingsPanel(root, ShellContent{}, gear, plugins);
        gear.GetComponent<engine::ui::Button>()->onClick.Invoke();
        Frames(1);
        engine::Transform* settings = root.transform().Find("Settings");
        engine::Transform* codes = root.transform().Find("Settings/Panel/CodesButton");
        ASSERT_TRUE(settings && codes);
        ASSERT_TRUE(settings->gameObject().activeSelf());
        engine::LogCapture log;
        ASSERT_TRUE(UiAutomation::Tap(codes->gameObject()).ok);
        EXPECT_EQ(opened, c.plugged >= 0 ? 1 : 0);
        EXPECT_EQ(settings->gameObject().activeSelf(), c.settingsStay);
        EXPECT_EQ(log.Contains("No code panel in this scene"), c.plugged < 0);
        GameObject::DestroyImmediate(&root);
    }
}

TEST_F(OnlineScreens, TheDebugConsoleObjectIsShownExactlyWhenTheConsoleIs) {
    engine::DebugConsole::SetVisible(false);
    auto& parent = GameObject::Create("DebugUtility");
    GameObject& console = InGameDebugConsole::Create(parent);
    EXPECT_FALSE(console.activeSelf());
    console.SetActive(true);  // what the remote switch does
    EXPECT_TRUE(engine::DebugConsole::visible());
    Frames(2);
    EXPECT_TRUE(console.activeSelf());

    engine::DebugConsole::SetVisible(false);  // the player closes it
    Frames(1);
    EXPECT_FALSE(console.activeSelf());

    // Opened before the scene was built: the new object starts shown.
    engine::DebugConsole::SetVisible(true);
    EXPECT_TRUE(InGameDebugConsole::Create(parent).activeSelf());
}

}  // namespace
