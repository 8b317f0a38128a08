#pragma once
// Where the online services live and the scene data they need, from content/settings.json,
// each value overridable with `pofo --set NAME=VALUE`. Every address defaults to the local
// back end on 127.0.0.1:8787.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace pofo {

struct OnlineSettings {
    std::string backendUrl = "http://127.0.0.1:8787";   // analytics: backendUrl + "/Interact/" + event
    std::string gameDataUrl = "http://127.0.0.1:8787";  // configuration and yield reports
    std::string codesUrl = "http://127.0.0.1:8787/codes/PofoCodes.csv";
    std::string probeUrl = "http://127.0.0.1:8787/probe";
    // Base addresses of the four country services, in the order they are asked; each
    // service appends its own path.
    std::array<std::string, 4> countryServiceUrls = {
        "http://127.0.0.1:8787/geo/1", "http://127.0.0.1:8787/geo/2",
        "http://127.0.0.1:8787/geo/3", "http://127.0.0.1:8787/geo/4"};
    std::string gameTag = "Pofo";
    // The chat's identification value (an unsigned 64-bit number as text), shared with the
    // back end; empty: the chat cannot be used.
    std::string chatIdentification;
    double chatTimeoutSeconds = 20.0;            // one chat exchange
    double voiceDownloadTimeoutSeconds = 60.0;   // the voice-model download
    // PEM file of the authorities trusted for https, for a back end with a private one;
    // empty: the system's certificate store.
    std::string caFile;

    std::string bundleVer = "1";  // this build's version number, compared with "CurrentVer"
    std::string androidLink = "https://play.google.com/store/apps/details?id=com.pofo.game";
    std::string adsAppId = "pofo-desktop-app";
    std::string interstitialId = "pofo-interstitial";
    std::string rewardedId = "pofo-rewarded";
    double adLoadSeconds = 1.0;
    double adCardSeconds = 5.0;
    bool adsFailLoad = false;
    bool adsFailShow = false;

    struct Loaded;
    // Reads `file`, then applies `overrides`. Problems are collected, each naming the file
    // (or "--set") and the key; the value concerned keeps its default.
    static Loaded Load(const std::filesystem::path& file, const std::map<std::string, std::string>& overrides);

    // The settings of this launch: content/settings.json with the app's --set overrides,
    // read on first use (errors are logged). Tests install their own.
    static const OnlineSettings& Current();
    static void SetCurrent(const OnlineSettings& settings);
    static void Reset();  // read again on next use (a new launch)
};

struct OnlineSettings::Loaded {
    OnlineSettings settings;
    std::vector<std::string> errors;
};

// `base` + `path` with exactly one slash between them.
std::string JoinUrl(const std::string& base, const std::string& path);

}  // namespace pofo
