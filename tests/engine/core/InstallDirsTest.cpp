// Finding shipped files: beside an installed program, else in the checkout.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/InstallDirs.h"

namespace fs = std::filesystem;

TEST(InstallDirs, InstalledTreeWinsOverTheCheckoutOnlyWhenPresent) {
    fs::path root = fs::temp_directory_path() / ("pofo-install-dirs-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "usr" / "games");
    fs::create_directories(root / "build" / "app");
    fs::create_directories(root / "usr" / "share" / "pofo" / "content");
    const fs::path checkout = "/checkout/content";

    struct Case {
        fs::path exeDir;
        const char* name;
        fs::path expected;
    } cases[] = {
        // /usr/games/pofo reads /usr/share/pofo/content.
        {root / "usr" / "games", "content", root / "usr" / "share" / "pofo" / "content"},
        // An installed program whose folder is missing is told so by the error on that path,
        // not silently served the checkout's files.
        {root / "usr" / "games", "www-default", root / "usr" / "share" / "pofo" / "www-default"},
        // A build folder has no share/pofo next to it.
        {root / "build" / "app", "content", checkout},
        {fs::path(), "content", checkout},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ShippedDirFrom(c.exeDir, c.name, checkout), c.expected) << c.exeDir << " " << c.name;
    fs::remove_all(root);
}

TEST(InstallDirs, ExecutableDirIsThisTestsFolder) {
    fs::path dir = engine::ExecutableDir();
    ASSERT_FALSE(dir.empty());
    EXPECT_TRUE(fs::exists(dir / "pofo_core_tests"));
}
