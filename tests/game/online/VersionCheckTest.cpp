// The version check's blocking pop-up and the news rules for new and updating players.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/online/CheckVersion.h"
#include "game/online/NewsCheckNewVer.h"
#include "game/online/RequestAdInfo.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::GameObject;
using engine::Prefs;
using namespace pofo;

namespace {

// Puts a loaded configuration in place by hand, adds CheckVersion or NewsCheckNewVer, and lets
// time run past the second they wait. "CurrentVer" is weighed against bundleVer in the one and
// against the stored "NewsVersion" in the other. The outcome shows in the recorded notices, the
// address passed to openUrl, the badge and button, and the preferences.
class Versions : public OnlineTest {
protected:
    // A loaded configuration with this "CurrentVer" (none when empty), online.
    void Configure(const std::string& currentVer) {
        auto& info = GameObject::Create("RequestAdInfo").AddComponent<RequestAdInfo>();
        if (!currentVer.empty()) info.adInfo["CurrentVer"] = currentVer;
        info.initialized = true;
        InternetChecker::IsConnected = true;
    }
    CheckVersion& AddCheck(const std::string& bundleVer) {
        auto& check = GameObject::Create("VersionCheck").AddComponent<CheckVersion>();
        // Filling the fields after AddComponent is early enough, because the check waits a second
        // before it compares.
        check.bundleVer = bundleVer;
        check.androidLink = "https://store.example/pofo";
        return check;
    }
    struct News {
        NewsCheckNewVer* check;
        GameObject* badge;
        GameObject* button;
    };
    News AddNews() {
        auto& object = GameObject::Create("News");
        auto& news = object.AddComponent<NewsCheckNewVer>();
        GameObject* badge = &GameObject::Create("Badge", &object.transform());
        GameObject* button = &GameObject::Create("OpenNews", &object.transform());
        // The badge starts visible and the button hidden, the reverse of what an updating player
        // should see, so both have to change for that test to pass.
        button->SetActive(false);
        news.notification = badge;
        news.openNewsButton = button;
        return {&news, badge, button};
    }
};

TEST_F(Versions, OnlyAnOlderBuildIsBlockedByAForcedPopUpToTheStore) {
    struct Case {
        const char* local;
        const char* remote;
        bool blocked;
    };
    // The versions are compared as whole numbers, and a text that is not one blocks nobody: "4x"
    // must not be read as 4, which would be older than 42.
    for (const Case& c : {Case{"41", "42", true}, Case{"42", "42", false}, Case{"43", "42", false},
                          Case{"4x", "42", false}, Case{"41", "v42", false}}) {
        SCOPED_TRACE(std::string(c.local) + " vs " + c.remote);
        TearDown();
        SetUp();
        Configure(c.remote);
        std::string opened;
        CheckVersion::openUrl = [&](const std::string& url) { opened = url; };
        AddCheck(c.local);
        // 0.9 and then 0.3 seconds bracket the wait: nothing may show before one second, and the
        // decision must have been made by 1.2.
        Seconds(0.9);
        EXPECT_TRUE(notices->shown.empty()) << "the check waits one second";
        Seconds(0.3);
        ASSERT_EQ(notices->shown.size(), c.blocked ? 1u : 0u);
        if (!c.blocked) continue;
        const NoticeParameters& p = notices->shown[0];
        EXPECT_EQ(p.title, "VERSION ANTIGUA!");
        EXPECT_EQ(p.message, "Por favor actualiza la aplicación para poder seguir jugando.");
        EXPECT_EQ(p.buttonText, "Actualizar");
        EXPECT_EQ(p.sfxName, "Forbidden");
        EXPECT_TRUE(p.forceChange);
        EXPECT_FALSE(p.showCloseButton);
        EXPECT_FALSE(p.closeOnOk);
        // Runs what the button would run. With no close button and closeOnOk off, the pop-up stays
        // up after the store has opened.
        p.buttonAction();
        EXPECT_EQ(opened, "https://store.example/pofo");
    }
    // The hook refers to a string local to the loop, so it must not outlive the test.
    CheckVersion::openUrl = nullptr;
}

TEST_F(Versions, NoResultOfflineOrWithoutAVersion) {
    engine::LogCapture log;
    Configure("");
    AddCheck("1");
    Seconds(2);
    EXPECT_TRUE(log.Contains("No version info"));

    TearDown();
    SetUp();
    Configure("42");
    InternetChecker::IsConnected = false;
    AddCheck("1");
    // Long enough for the check to give up while offline. Version 1 is older than 42, so a retry
    // after the connection returns would show up as a notice.
    Seconds(1.5);
    InternetChecker::IsConnected = true;  // no retry in this run
    Seconds(2);
    EXPECT_TRUE(log.Contains("No internet connection"));
    EXPECT_TRUE(notices->shown.empty());
}

TEST_F(Versions, ANewPlayerOnlySeesTheBadge) {
    Configure("42");
    News news = AddNews();
    // Hidden first, so that a visible badge proves the check turned it on.
    news.badge->SetActive(false);
    Seconds(2);
    EXPECT_TRUE(news.badge->activeSelf());
    EXPECT_FALSE(news.button->activeSelf());
    EXPECT_FALSE(Prefs::HasKey("NewsVersion"));
}

TEST_F(Versions, AnUpdatingPlayerGetsTheNewsOnceThenNothing) {
    // A stored name and an older news version set this player apart from the new one above, who
    // has neither.
    Prefs::SetString("playerName", "Pofo");
    Prefs::SetInt("NewsVersion", 41);
    Configure("42");
    News news = AddNews();
    engine::LogCapture log;
    Seconds(1.2);
    EXPECT_TRUE(log.Contains("Is a player who updated, so display news"));
    EXPECT_FALSE(news.badge->activeSelf());
    EXPECT_TRUE(news.button->activeSelf());
    Seconds(1.2);  // the news version is fetched again and stored
    EXPECT_EQ(Prefs::GetInt("NewsVersion"), 42);

    // The next start: up to date, badge hidden.
    news.badge->SetActive(true);
    // The first News object goes, badge and button with it, and a frame passes before the next one
    // stands in for a new start; the preferences stay.
    GameObject::Destroy(&news.check->gameObject());
    Frames(1);
    News next = AddNews();
    Seconds(1.2);
    EXPECT_TRUE(log.Contains("News version is up to date"));
    EXPECT_FALSE(next.badge->activeSelf());
    EXPECT_FALSE(next.button->activeSelf());
}

}  // namespace
