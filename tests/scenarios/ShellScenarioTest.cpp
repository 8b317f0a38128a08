// The interface shell in the real game, headless: the start-up screen, the level-up notice,
// the ready-made pop-ups with god mode, the mute switches across a restart and the sound bank.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "HeadlessRun.h"

namespace {

// Drives the start-up screen, pop-ups, settings and touch commands through scripted runs under one
// fixed clock. The scripts compare the exact texts, switches and volumes while the game runs, and
// the tests then check the exit code. Where the output itself matters, they search it for exact
// lines: the object tree, a logged sound name or the message for a refused command. A `restart`
// inside a script, or a second run on the same folder, goes on with the data stored so far.
const char* kClock = "--clock 2025-06-15T10:00:00";
const char* kOk = "PopUpCanvas/PopUp/Frame/Panel/OkButton";
// Turns an offer down: after this tap the coins still stand at 50.
const char* kClose = "PopUpCanvas/PopUp/Frame/Panel/CloseButton";

TEST(ShellScenario, LoadingScreenThenTheHouseWithItsLevelUpNotice) {
    auto dir = TempDir("start");
    // A fresh folder starts with 50 coins, so adding 7 and later 70 gives 57 and then 127. The
    // badge already reads 2 behind the start-up screen although no notice appears. Experience is
    // put back to 0 before the 70 coins so that they lead to exactly level 11.
    auto r = RunPofo(dir, std::string(R"(
advance 0.5
expect loading == showing 0.10
expect popup == none
screenshot )") + dir + R"(/loading.png
# a level-up during the start-up screen is held back, and so never announced
console money add 7
advance 0.55
expect text LoadingCanvas/Screen/Progress == CARGANDO...
expect text Canvas/TopBar/LevelBadge == 2
advance 3
expect loading == passed
expect popup == none
expect text Canvas/TopBar/Coins/Amount == 57
screenshot )" + dir + R"(/house.png
console pref set-int pofoTotalExp 0
console money add 70
advance 0.3
expect popup == SUBISTE DE NIVEL! | Ahora estás en el nivel 11! | OK!
expect text Canvas/TopBar/LevelBadge == 11
expect text Canvas/TopBar/Coins/Amount == 127
tap )" + kOk + R"(
expect popup == none
# the first scene entered again: no screen
console scene load House
advance 0.1
expect loading == passed
)", kClock);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(IsPng(dir + "/loading.png"));
    EXPECT_TRUE(IsPng(dir + "/house.png"));
    // The tree lists the hidden screen after the re-entry.
    auto tree = RunPofo(dir, "advance 5\nconsole scene load House\nadvance 0.1\nconsole tree\n", kClock);
    // Each step down the tree indents by two spaces: Screen lies one below its root and gets two,
    // Energy lies two below and gets four. The line break at the end keeps a longer line from
    // matching.
    EXPECT_NE(tree.out.find("  LoadingCanvas/Screen [inactive]\n"), std::string::npos) << tree.out;
    EXPECT_NE(tree.out.find("    Canvas/StatusBars/Energy [active]\n"), std::string::npos);
}

TEST(ShellScenario, ReadyMadePopUpsWithGodModeOnAndOff) {
    auto dir = TempDir("popups");
    // The std::string is needed here, since a literal and kOk are both plain pointers and cannot
    // be added. With GDMDVAR at 1 the pop-ups only inform and close with Ok; at 0 the same
    // requests offer an advert instead.
    auto r = RunPofo(dir, std::string(R"(
advance 5
console pref set-int GDMDVAR 1
console popup tired
expect popup == POFO CANSADO! | Pofo esta cansado! | Ok
# one at a time: a second request is dropped
console popup coins
expect popup == POFO CANSADO! | Pofo esta cansado! | Ok
advance 0.3
tap )") + kOk + R"(
expect popup == none
console popup tickets
expect popup == TICKETS INSUFICIENTES! | No tienes suficientes TICKETS! | Ok
advance 0.3
tap )" + kOk + R"(
console pref set-int GDMDVAR 0
console popup coins
expect popup == MONEDAS INSUFICIENTES! | No tienes suficientes MONEDAS! Quieres ver un anuncio por 100 MONEDAS? | VER ANUNCIO!
advance 0.3
tap )" + kClose + R"(
expect popup == none
expect money == 50
console popup tired
expect popup == POFO CANSADO! | Pofo esta cansado! Quieres ver un anuncio por POCION DE ENERGIA? | VER ANUNCIO!
)", kClock);
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST(ShellScenario, MuteSwitchesSurviveARestartAndUnknownSoundsAreLogged) {
    auto dir = TempDir("mute");
    // Muting sets a volume to -80.0 and 0.0 is full level. The start-up screen mutes only the
    // master volume, so the stored music mute shows beside it and remains when the master comes
    // back.
    auto r = RunPofo(dir, R"(
advance 5
# a fresh data folder first asks for the pet's name
type Canvas/NameAsk/Panel/Card/Field Pofo
frames 1
tap Canvas/NameAsk/Panel/Card/OkButton
expect volume == MASTERVOLUME=0.0 MusicVolume=0.0 SFXVolume=0.0
tap Canvas/TopBar/SettingsButton
expect toggle Canvas/Settings/Panel/MusicRow/MusicMute == off
tap Canvas/Settings/Panel/MusicRow/MusicMute
expect volume == MASTERVOLUME=0.0 MusicVolume=-80.0 SFXVolume=0.0
tap Canvas/Settings/Panel/Done
quit
restart
advance 0.5
# the start-up screen mutes everything while it shows
expect volume == MASTERVOLUME=-80.0 MusicVolume=-80.0 SFXVolume=0.0
advance 5
expect volume == MASTERVOLUME=0.0 MusicVolume=-80.0 SFXVolume=0.0
expect pref get MusicMute == MusicMute=1
# a named Pofo's first visit of the day opens the daily roulette
tap Canvas/Roulette/Panel/Card/Close
tap Canvas/TopBar/SettingsButton
expect toggle Canvas/Settings/Panel/MusicRow/MusicMute == on
expect toggle Canvas/Settings/Panel/SfxRow/SfxMute == off
expect sound levelUp == played
expect sound Burp == not found
)", kClock);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // An unknown sound is logged but is no error: the run still ends with 0.
    EXPECT_NE(r.err.find("Sound not found: Burp"), std::string::npos) << r.err;
}

TEST(ShellScenario, TouchCommandsHoldMoveReleaseAndRefuseBadOrder) {
    auto dir = TempDir("touch");
    // A held finger moved freely, released; the last line has no finger left to lift.
    auto r = RunPofo(dir, R"(advance 4
touch down 540 960
advance 0.5
touch move 600 1200
touch move 10 1900
touch up
touch up
)", kClock);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("script.txt:7: touch up"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("no finger is down"), std::string::npos) << r.err;
    // An x of 1200 lies beyond the canvas width of 1080, so the touch is refused before any finger
    // is down.
    auto outside = RunPofo(dir, "touch down 1200 100\n", kClock);
    EXPECT_EQ(outside.exitCode, 1);
    EXPECT_NE(outside.err.find("outside the canvas (1080 x 1920)"), std::string::npos) << outside.err;
}

}  // namespace
