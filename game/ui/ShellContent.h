#pragma once
// Scene data of the interface shell, from content/ui/shell.json: god mode, the frame-rate
// switch, the pop-up's scales, the sound bank's sounds, the house music and the settings
// panel's label keys. A missing file or a bad key is logged (file and key) and the default
// kept.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

struct ShellContent {
    struct BankSound {
        std::string clip;
        float volume = 1.f;
    };

    bool godMode = false;
    bool vsyncOn = true;
    float popUpHorizontalScale = 0.75f;
    float popUpVerticalScale = 1.f;
    std::string music = "HouseTheme";
    std::vector<BankSound> soundBank;
    // The settings panel's labels, as keys of the localization table.
    std::string settingsTitleKey = "settings_title";
    std::string muteMusicKey = "settings_mute_music";
    std::string muteSfxKey = "settings_mute_sfx";
    std::string settingsDoneKey = "settings_done";
    std::string loadingTitle = "Pofo";

    // Reads `file`; problems go to `errors` as "file: key: what".
    static ShellContent Load(const std::filesystem::path& file, std::vector<std::string>& errors);
    // content/ui/shell.json, errors logged.
    static const ShellContent& Current();
};

}  // namespace pofo
