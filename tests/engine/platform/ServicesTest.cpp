/*
 * Checks four platform services: files in the data folder, opening links, haptic pulses and screen
 * orientation. Hooks stand in for the system and record what reaches them, and captured log lines
 * show what was done or refused. The services are static, so a hook set by one test stays until it
 * is removed, and the tests that set one take it out at their end. One test starts a real process
 * instead, using its own xdg-open script.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/OpenUrl.h"
#include "engine/platform/Orientation.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Gives an empty folder with the process id in its name. Leftovers under the same name are deleted
// first, and the caller removes the folder when done.
fs::path TempDir(const std::string& name) {
    fs::path p = fs::temp_directory_path() / ("pofo-platform-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

TEST(DataFolderTest, WholeFilesInsideTheFolderOnly) {
    fs::path dir = TempDir("data");
    DataFolder::SetPath(dir);
    EXPECT_FALSE(DataFolder::Exists("models/POFO.quvo"));
    EXPECT_EQ(DataFolder::Read("models/POFO.quvo"), std::nullopt);
    // The length is given because the text holds a zero byte: 3 + 1 + 6 = 10. Without it the
    // string would end after "voz", and the test would not show that binary data survives.
    std::string bytes("voz\0modelo", 10);
    // The folder starts empty, so Write has to create models as well.
    ASSERT_TRUE(DataFolder::Write("models/POFO.quvo", bytes));
    EXPECT_TRUE(fs::exists(dir / "models" / "POFO.quvo"));
    EXPECT_EQ(DataFolder::Read("models/POFO.quvo"), bytes);
    ASSERT_TRUE(DataFolder::Write("models/POFO.quvo", "v2"));  // replaced whole
    EXPECT_EQ(DataFolder::Read("models/POFO.quvo"), "v2");
    // No partial file may remain beside the finished one.
    EXPECT_FALSE(fs::exists(dir / "models" / "POFO.quvo.part"));
    EXPECT_TRUE(DataFolder::Delete("models/POFO.quvo"));
    EXPECT_TRUE(DataFolder::Delete("models/POFO.quvo"));  // already gone is fine
    EXPECT_FALSE(DataFolder::Exists("models/POFO.quvo"));

    LogCapture log;
    // One step up, a path whose a and first .. cancel out and leave ../escape, an absolute path,
    // and no name at all.
    for (const char* bad : {"../escape", "a/../../escape", "/etc/passwd", ""}) {
        EXPECT_EQ(DataFolder::Resolve(bad), std::nullopt) << bad;
        EXPECT_FALSE(DataFolder::Write(bad, "x")) << bad;
    }
    EXPECT_TRUE(log.Contains("refused file name '../escape'"));
    EXPECT_FALSE(fs::exists(dir.parent_path() / "escape"));
    fs::remove_all(dir);
}

TEST(DataFolderTest, DefaultFollowsXdgThenHome) {
    setenv("XDG_DATA_HOME", "/tmp/xdg-here", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/tmp/xdg-here/pofo"));
    // An empty XDG_DATA_HOME counts as not set, so the path is built from HOME.
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/jugador", 1);
    EXPECT_EQ(DataFolder::DefaultPath(), fs::path("/home/jugador/.local/share/pofo"));
    unsetenv("XDG_DATA_HOME");
}

TEST(OpenUrlTest, GoesThroughTheHookAndRefusesOddLinks) {
    std::vector<std::string> opened;
    // The hook takes the place of the launch, so its list shows that refused links never got that
    // far.
    UrlOpener::SetHook([&](const std::string& u) { opened.push_back(u); return true; });
    LogCapture log;
    EXPECT_TRUE(UrlOpener::Open("https://play.google.com/store/apps/details?id=com.pofo"));
    EXPECT_TRUE(UrlOpener::Open("market://details?id=com.pofo"));
    // These are refused for an empty text, a scheme that is not accepted, a leading dash that a
    // program could read as an option, a space or line break inside, or a missing scheme.
    for (const char* bad : {"", "file:///etc/passwd", "javascript:alert(1)", "-https://x", "https://a b",
                            "https://x\n--y", "no-scheme", ":nothing"})
        EXPECT_FALSE(UrlOpener::Open(bad)) << bad;
    EXPECT_EQ(opened, (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.pofo",
                                                "market://details?id=com.pofo"}));
    EXPECT_TRUE(log.Contains("Opening URL: https://play.google.com/store/apps/details?id=com.pofo"));
    EXPECT_TRUE(log.Contains("Refused to open URL: file:///etc/passwd"));
    UrlOpener::ClearHook();
}

TEST(OpenUrlTest, StartsXdgOpenWithTheLinkAsOneArgumentAndNoShell) {
    fs::path dir = TempDir("xdg");
    fs::path out = dir / "argv";
    {
        std::ofstream script(dir / "xdg-open");
        // The script records its argument count and first argument. It writes to a .tmp file and
        // then renames it, so the loop below never finds a half-written result.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    // The script's folder goes first so that it is found before an installed xdg-open; the old
    // entries stay because the script itself needs mv.
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // A shell would split this at & and ; and run the $(...) part, leaving a file named pwned.
    // Arriving as one unchanged argument shows that none took part.
    const std::string url = "https://pofo.test/a?b=1&c=$(touch${IFS}pwned);d='e'";
    EXPECT_TRUE(UrlOpener::Open(url));
    // Open can return before the script has finished, so this waits for the file, up to 200 × 10
    // ms = 2 s.
    for (int i = 0; i < 200 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);
    std::ifstream in(out);
    std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(got, "1|" + url);
    EXPECT_FALSE(fs::exists("pwned"));
    fs::remove_all(dir);
}

TEST(HapticsTest, PulsesAreLoggedOnlyWhileEnabled) {
    std::vector<HapticImpact> felt;
    Haptics::SetHook([&](HapticImpact i) { felt.push_back(i); });
    LogCapture log;
    Haptics::SetEnabled(true);
    Haptics::Play(HapticImpact::Medium);
    Haptics::SetEnabled(false);
    // While disabled, a pulse reaches neither the hook nor the log.
    Haptics::Play(HapticImpact::Heavy);
    Haptics::SetEnabled(true);
    EXPECT_EQ(felt, (std::vector<HapticImpact>{HapticImpact::Medium}));
    EXPECT_TRUE(log.Contains("Haptics: medium impact"));
    EXPECT_FALSE(log.Contains("heavy"));
    Haptics::SetHook(nullptr);
}

TEST(OrientationTest, FixedOrientationsShapeTheWindowAndTheCanvas) {
    Orientation::Reset();
    Screen::Reset();
    std::vector<bool> shaped;
    // Plays the part of the window: asked for a shape, it reports the new size back at once, while
    // the Set call is still running.
    Orientation::SetWindowShaper([&](bool landscape) {
        shaped.push_back(landscape);
        Orientation::WindowResized(landscape ? 960 : 540, landscape ? 540 : 960);
    });
    Orientation::WindowResized(540, 960);
    std::vector<ScreenOrientation> changes;
    int id = Orientation::onChanged().AddListener([&](ScreenOrientation o) { changes.push_back(o); });

    Orientation::Set(ScreenOrientation::LandscapeLeft);  // held in portrait: turns to landscape-left
    EXPECT_EQ(Orientation::current(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::canvasScaling().reference, CanvasScaling::kLandscape);
    // Both landscape directions need the same window shape, so the shaper is called for the first
    // landscape and for portrait only, though each of the three calls changes the orientation.
    Orientation::Set(ScreenOrientation::LandscapeRight);  // already landscape: no reshaping
    Orientation::Set(ScreenOrientation::Portrait);
    EXPECT_EQ(Screen::canvasScaling().reference, CanvasScaling::kPortrait);
    EXPECT_EQ(shaped, (std::vector<bool>{true, false}));

    // Automatic rotation follows the player's resizing, within what is allowed.
    Orientation::Set(ScreenOrientation::AutoRotation);
    // Wider than tall, so automatic rotation picks landscape without asking the shaper.
    Orientation::WindowResized(1200, 700);
    EXPECT_EQ(Orientation::current(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Orientation::device(), DeviceOrientation::LandscapeLeft);
    Orientation::allowed().landscapeLeft = false;
    Orientation::allowed().landscapeRight = false;
    // The flags are edited in place, so Set is called again to apply them; the window is still
    // landscape and the shaper is asked for portrait.
    Orientation::Set(ScreenOrientation::AutoRotation);  // landscape no longer allowed
    EXPECT_EQ(Orientation::current(), ScreenOrientation::Portrait);
    EXPECT_EQ(shaped.back(), false);
    EXPECT_EQ(changes, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight,
                                                       ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft,
                                                       ScreenOrientation::Portrait}));
    // The listener and the shaper refer to local lists, so both are removed before those go out of
    // scope.
    Orientation::onChanged().RemoveListener(id);
    Orientation::SetWindowShaper(nullptr);
    Orientation::Reset();
    Screen::Reset();
}

}  // namespace
