// The online features' screens in the real game, headless, against the real local back end:
// a code redeemed once through the code panel, the blocking update pop-up over the start-up
// screen, the news badge and the language choice across launches, the no-internet notice
// of the code button, and the ad loading panel's cancel button.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "HeadlessRun.h"
#include "LocalServer.h"

namespace {

// The code, update and connection notices all come up in this one pop-up, so the same path
// confirms whichever is showing.
const char* kPopUpOk = "PopUpCanvas/PopUp/Frame/Panel/OkButton";
// Begins with a space because it is appended directly to the server's arguments. The fixed
// language is what lets the tests compare whole Spanish texts.
const std::string kSpanish = " --set systemLanguage=es --clock 2025-06-15T10:00:00";

// Maps each data file's path on the server to its content. A test passes the configuration it
// needs and by default gets one code, ABC, worth 500 coins.
std::map<std::string, std::string> GameData(const std::string& config, const std::string& codes = "ABC,0,500\n") {
    return {{"Pofo/AdData.csv", config}, {"codes/PofoCodes.csv", codes}};
}

// True if part occurs anywhere in text; the checks for whole lines therefore include the
// indentation and the line break.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(OnlineScreensScenario, ACodeTypedIntoThePanelIsRedeemedOnce) {
    std::string dir = TempDir("codes");
    LocalServer server;
    ASSERT_TRUE(server.Start(TempDir("codes-server"),
                             GameData("TestAds-Android,1\nCurrentVer,1\nShowDebugConsole-Android,1\n")));
    // The code is typed in lower case with spaces around it and still counts as ABC. The coins
    // arrive after the ad has finished: 50 + 500 = 550. The repeated press and the reopened panel
    // must both be refused. The panel still holds the code, so the last attempt needs no typing.
    // Each new pop-up gets 0.3 s before it is tapped.
    auto r = RunPofo(dir, std::string(R"(
frames 2
settle 10
advance 5
# a fresh data folder first asks for the pet's name
type Canvas/NameAsk/Panel/Card/Field Pofo
frames 1
tap Canvas/NameAsk/Panel/Card/OkButton
console tree
tap Canvas/TopBar/SettingsButton
tap Canvas/Settings/Panel/CodesButton
expect popup == none
type Canvas/CodePanel/Card/Field " abc "
frames 1
tap Canvas/CodePanel/Card/OkButton
expect popup == CÓDIGO ENCONTRADO! | Canjea 500 monedas ahora! | CANJEAR!
advance 0.3
tap )") + kPopUpOk + R"(
advance 2
console ad finish
frames 3
expect money == 550
expect pref get redeemedABC == redeemedABC=1
# the confirmation is still up: pressing it again pays nothing
expect popup == CÓDIGO ENCONTRADO! | Canjea 500 monedas ahora! | CANJEAR!
tap )" + kPopUpOk + R"(
expect popup == CÓDIGO INVÁLIDO! | El código ABC ya ha sido utilizado! | OK
advance 0.3
tap )" + kPopUpOk + R"(
expect popup == none
tap Canvas/TopBar/SettingsButton
tap Canvas/Settings/Panel/CodesButton
tap Canvas/CodePanel/Card/OkButton
expect popup == CÓDIGO INVÁLIDO! | El código ABC ya ha sido utilizado! | OK
advance 0.3
tap )" + kPopUpOk + R"(
expect popup == none
expect money == 550
)", server.SetArgs() + kSpanish);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The remote switch opened the debug console.
    EXPECT_TRUE(Has(r.out, "  DebugUtility/DebugConsole [active]\n")) << r.out;
    EXPECT_TRUE(Has(r.err, "Showing debug console"));
    // Stopping the server is part of the test: it has to exit with 0 after serving the game.
    EXPECT_EQ(server.Stop(), 0);
}

TEST(OnlineScreensScenario, AnOutdatedBuildIsBlockedEvenDuringTheLoadingScreen) {
    std::string dir = TempDir("outdated");
    LocalServer server;
    ASSERT_TRUE(server.Start(TempDir("outdated-server"), GameData("CurrentVer,42\n")));
    // Title, message and button label, joined the way the popup check prints them. The text is
    // compared three times, so it is kept in one place.
    const std::string blocked =
        "VERSION ANTIGUA! | Por favor actualiza la aplicación para poder seguir jugando. | Actualizar";
    // The server asks for version 42 and the build is 41. The pop-up is checked at 1.2 s, during
    // loading, again after loading has passed, and once more after its button was pressed, since
    // pressing it must not let the player through.
    auto r = RunPofo(dir, std::string(R"(
frames 2
settle 10
advance 1.2
console loading
expect popup == )") + blocked + R"(
advance 6
expect loading == passed
expect popup == )" + blocked + R"(
advance 0.3
tap )" + kPopUpOk + R"(
advance 1
expect popup == )" + blocked + R"(
console tree
)", server.SetArgs() + kSpanish + " --set bundleVer=41");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // rfind with position 0 can match only at the very start, so this is a test for a prefix. The
    // loading line comes first because the expect lines before it print nothing.
    EXPECT_EQ(r.out.rfind("showing ", 0), 0u) << r.out;  // the pop-up came up over the start-up screen
    // With the close button hidden, the one button left leads to the store page and not into the
    // game.
    EXPECT_TRUE(Has(r.out, "PopUpCanvas/PopUp/Frame/Panel/CloseButton [inactive]\n")) << r.out;
    EXPECT_TRUE(Has(r.err, "Open the store page: https://play.google.com/store/apps/details?id=com.pofo.game"));
    EXPECT_EQ(server.Stop(), 0);
}

TEST(OnlineScreensScenario, TheNewsBadgeAndTheLanguageChoiceLastAcrossLaunches) {
    std::string dir = TempDir("news");
    LocalServer server;
    ASSERT_TRUE(server.Start(TempDir("news-server"), GameData("CurrentVer,42\n")));
    // Build and server agree on 42, so the update pop-up stays away. Both launches use these same
    // arguments, and the system language stays Spanish in the second.
    const std::string args = server.SetArgs() + kSpanish + " --set bundleVer=42";
    // A new player (no pet name): only the badge shows, until the news are opened.
    auto first = RunPofo(dir, R"(
frames 2
settle 10
advance 5
# a fresh data folder first asks for the pet's name
type Canvas/NameAsk/Panel/Card/Field Pofo
frames 1
tap Canvas/NameAsk/Panel/Card/OkButton
expect popup == none
console tree
tap Canvas/NewsButton
advance 2
expect pref get NewsVersion == NewsVersion=42
expect text Canvas/News/Card/Title == NOVEDADES
tap Canvas/News/Card/OkButton
tap Canvas/TopBar/SettingsButton
frames 1
expect text Canvas/Settings/Panel/MusicRow/Label == Silenciar música
tap Canvas/Settings/Panel/LanguageRow/English
expect text Canvas/Settings/Panel/MusicRow/Label == Mute music
expect text Canvas/Settings/Panel/Title == SETTINGS
expect text Canvas/News/Card/Title == NEWS
expect pref get PlayerLang == PlayerLang=1
quit
)", args);
    // The second launch reads what this one saved, so there is no point in going on if it failed.
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_TRUE(Has(first.out, "  Canvas/NewsButton/Badge [active]\n")) << first.out;
    // The news check ran during start-up, before the name was typed, so the game still counted as
    // a new player's.
    EXPECT_TRUE(Has(first.err, "Is a new player, so do not display news"));

    // The same data folder as before. The saved PlayerLang=1 must win over the Spanish system
    // language, so the title is the English one although the arguments have not changed.
    auto second = RunPofo(dir, R"(
frames 2
settle 10
advance 5
expect pref get PlayerLang == PlayerLang=1
expect text Canvas/Settings/Panel/Title == SETTINGS
expect text Canvas/Settings/Panel/Version == Version 42
console tree
)", args);
    EXPECT_EQ(second.exitCode, 0) << second.err;
    // The first launch saved NewsVersion=42 when the news were opened. That equals the current
    // version, so neither the badge nor the news panel shows.
    EXPECT_TRUE(Has(second.out, "  Canvas/NewsButton/Badge [inactive]\n")) << second.out;
    EXPECT_TRUE(Has(second.out, "  Canvas/News [inactive]\n"));
    EXPECT_TRUE(Has(second.err, "News version is up to date"));
    EXPECT_EQ(server.Stop(), 0);
}

TEST(OnlineScreensScenario, WithoutTheCodesTheCodeButtonSaysThereIsNoConnection) {
    std::string dir = TempDir("nocodes");
    // No server is started and no server arguments are passed, so the game has no codes when the
    // button is tapped.
    auto r = RunPofo(dir, R"(
advance 5
# a fresh data folder first asks for the pet's name
type Canvas/NameAsk/Panel/Card/Field Pofo
frames 1
tap Canvas/NameAsk/Panel/Card/OkButton
tap Canvas/TopBar/SettingsButton
tap Canvas/Settings/Panel/CodesButton
expect popup == ERROR DE CONEXIÓN! | No tienes conexión a internet! | Ok
console tree
)", kSpanish);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The notice takes the place of the code panel, which must not open behind it.
    EXPECT_TRUE(Has(r.out, "  Canvas/CodePanel [inactive]\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "  Canvas/Settings [active]\n"));  // the notice shows over the settings
}

TEST(OnlineScreensScenario, TheAdLoadingPanelOffersCancelFromTheTenthSecond) {
    std::string dir = TempDir("adpanel");
    LocalServer server;
    ASSERT_TRUE(server.Start(TempDir("adpanel-server"), GameData("TestAds-Android,1\nCurrentVer,1\n")));
    // The ad is made to fail, so the loading panel stays up. The first look is at 9.5 s, when
    // Cancel is still hidden; the tap comes at 10.2 s, just after it is due to appear.
    auto r = RunPofo(dir, R"(
frames 2
settle 10
advance 2
console ad rewarded
advance 9.5
console text AdsManagement/LoadingAdPanel/Card/Label
console tree all
advance 0.7
tap AdsManagement/LoadingAdPanel/Card/CancelButton
advance 3
console tree all
)", server.SetArgs() + kSpanish + " --set adsFailLoad=true");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The label's second line counts whole seconds, so 9.5 s shows as 9. It is the first thing the
    // script prints, hence the check at position 0.
    EXPECT_EQ(r.out.rfind("LOADING AD...\n9\n", 0), 0u) << r.out;
    size_t shown = r.out.find("  AdsManagement/LoadingAdPanel [active]\n");
    size_t cancelHidden = r.out.find("      AdsManagement/LoadingAdPanel/Card/CancelButton [inactive]\n");
    size_t hidden = r.out.find("  AdsManagement/LoadingAdPanel [inactive]\n");
    ASSERT_NE(shown, std::string::npos) << r.out;
    EXPECT_NE(cancelHidden, std::string::npos);
    // Must be found before the comparison below: npos is the largest size_t, so a missing line
    // would pass as coming later.
    ASSERT_NE(hidden, std::string::npos);
    // The trees are printed in order, so this shows the panel open in the first and closed after
    // the tap on Cancel.
    EXPECT_LT(shown, hidden);
    // Cancelling calls neither callback.
    EXPECT_FALSE(Has(r.out, "ad reward"));
    EXPECT_FALSE(Has(r.out, "ad end"));
    EXPECT_EQ(server.Stop(), 0);
}

}  // namespace
