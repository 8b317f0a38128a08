// The tuning keys of the tap and tilt games' content files, and the shipped files themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/MinigameTuning.h"

namespace {

TEST(TapTuning, KeysOutOfRangeOrNotNumbersAreNamedAndKeepTheirDefaults) {
    // The process id keeps test runs going on at the same time from sharing one file.
    const auto file = std::filesystem::temp_directory_path() / ("tap-tuning-" + std::to_string(::getpid()) + ".json");
    // The unnamed stream closes at the end of this statement, so the text is on disk before
    // LoadTuning reads it.
    std::ofstream(file) << R"({"jumpForce": "high", "gravity": 5, "horizontalSpeed": 7, "other": 1})";
    float jump = 5, gravity = -20, speed = 5, missing = 3;
    std::vector<std::string> errors;
    // Each row gives key, target, lowest and highest value. The string and the 5 above -1 are
    // rejected, while 7 fits 1 to 20; a row without a key in the file, or a key without a row,
    // adds no error.
    pofo::LoadTuning(file, {{"jumpForce", &jump, 1, 20}, {"gravity", &gravity, -80, -1}, {"horizontalSpeed", &speed, 1, 20},
                            {"missing", &missing, 0, 10}},
                     errors);
    std::filesystem::remove(file);
    // Stops here on a wrong count, because the next lines index both entries.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find(": jumpForce: "), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find(": gravity: not a number from -80.00 to -1.00"), std::string::npos) << errors[1];
    EXPECT_EQ(jump, 5);
    EXPECT_EQ(gravity, -20);
    EXPECT_EQ(speed, 7);
    EXPECT_EQ(missing, 3);
    // The list still holds the two earlier errors, so back() must be a newly added one to match.
    pofo::LoadTuning("minigames/no-such-game.json", {}, errors);
    EXPECT_NE(errors.back().find("missing"), std::string::npos);
}

TEST(TapTuning, TheShippedGameFilesLoadCleanWithTheirRatios) {
    struct Case {
        const char* file;
        int id;
        float ratio;
    } cases[] = {{"minigames/ball.json", 1, 2.f},  {"minigames/space.json", 2, 2.f}, {"minigames/flappy.json", 3, 2.f},
                 {"minigames/climb.json", 4, 3.f}, {"minigames/cyber.json", 5, 2.f}, {"minigames/food.json", 7, 3.f},
                 {"minigames/helix.json", 9, 3.f}};
    for (const Case& c : cases) {
        // A fresh list for each file keeps one file's errors from failing the next.
        std::vector<std::string> errors;
        const pofo::MinigameSettings s = pofo::MinigameSettings::Load(c.file, c.id, errors);
        EXPECT_TRUE(errors.empty()) << c.file << ": " << (errors.empty() ? "" : errors[0]);
        EXPECT_EQ(s.scoreMoneyRatio, c.ratio) << c.file;
    }
}

}  // namespace
