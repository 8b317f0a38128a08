#pragma once
// A minigame's scene data, from content/minigames/<file>.json, checked at load: a payout
// ratio that is not a positive number, or an empty song list, is logged and the default kept.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

struct MinigameSettings {
    int id = 0;
    std::string title;             // shown on the start menu; defaults to the id's name
    float scoreMoneyRatio = 1.f;   // coins = ceil(score / ratio)
    std::vector<std::string> songs = {"MinigameArcade", "MinigameBouncy", "MinigameSunny"};
    bool landscape = false;
    bool showScore = true;         // the in-game score label
    bool pauseButton = true;
    int powerupSeconds = 5;

    // Problems go to `errors` as "file: key: what"; the defaults stand for those keys.
    static MinigameSettings Load(const std::filesystem::path& relative, int id, std::vector<std::string>& errors);
    // The same, errors logged.
    static MinigameSettings Load(const std::filesystem::path& relative, int id);
};

}  // namespace pofo
