// The settings file and --set overrides: the shipped file, and errors naming file and key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/online/OnlineSettings.h"

using pofo::OnlineSettings;
namespace fs = std::filesystem;

namespace {

// Matches a part of a line, so a test can name the file and key without quoting the whole message.
bool AnyContains(const std::vector<std::string>& lines, const std::string& fragment) {
    for (auto& l : lines)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

fs::path WriteFile(const std::string& text) {
    // The process id keeps test programs running in parallel apart. Within one process the path is
    // the same on each call, so a later file overwrites an earlier one; the caller removes it.
    fs::path p = fs::temp_directory_path() / ("pofo-settings-" + std::to_string(::getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the text is on disk before Load
    // reads it.
    std::ofstream(p) << text;
    return p;
}

TEST(OnlineSettings, TheShippedFileLoadsCleanAndMatchesTheDefaults) {
    auto loaded = OnlineSettings::Load(fs::path(POFO_SOURCE_DIR) / "content/settings.json", {});
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(loaded.errors.empty()) << loaded.errors.front();
    const OnlineSettings& s = loaded.settings;
    const OnlineSettings d;
    EXPECT_EQ(s.backendUrl, d.backendUrl);
    EXPECT_EQ(s.gameDataUrl, d.gameDataUrl);
    EXPECT_EQ(s.codesUrl, d.codesUrl);
    EXPECT_EQ(s.probeUrl, d.probeUrl);
    EXPECT_EQ(s.countryServiceUrls, d.countryServiceUrls);
    EXPECT_EQ(s.gameTag, "Pofo");
    EXPECT_EQ(s.bundleVer, "1");
    // rfind with position 0 checks that the URL starts with the local address.
    for (const std::string& url : {s.backendUrl, s.gameDataUrl, s.codesUrl, s.probeUrl})
        EXPECT_EQ(url.rfind("http://127.0.0.1:8787", 0), 0u) << url;
}

TEST(OnlineSettings, OverridesWinAndBadValuesAreNamed) {
    // Each value here is wrong in its own way: wrong type, empty text, text for a number, an
    // unknown key, and two URLs where four are needed. Most other keys are absent, which is
    // reported as well.
    fs::path file = WriteFile(R"({"backendUrl": 7, "gameTag": "", "adLoadSeconds": "soon", "mystery": 1,
        "countryServiceUrls": "http://a,http://b"})");
    // An override replaces even a rejected file value: the four URLs here win over the file's two,
    // and the blank before the second is trimmed. A bad override such as -3 leaves the default of
    // 5.0.
    auto loaded = OnlineSettings::Load(file, {{"probeUrl", "http://127.0.0.1:9/p"},
                                              {"countryServiceUrls", "http://1, http://2,http://3,http://4"},
                                              {"adsFailLoad", "1"},
                                              {"adCardSeconds", "-3"},
                                              {"caFile", "/nonexistent/pofo-ca.pem"},
                                              {"somethingElse", "ignored"}});
    const OnlineSettings& s = loaded.settings;
    EXPECT_EQ(s.probeUrl, "http://127.0.0.1:9/p");
    EXPECT_EQ(s.countryServiceUrls[1], "http://2");
    EXPECT_TRUE(s.adsFailLoad);
    EXPECT_EQ(s.backendUrl, OnlineSettings().backendUrl) << "a bad value keeps the default";
    EXPECT_EQ(s.gameTag, "Pofo");
    EXPECT_EQ(s.adCardSeconds, 5.0);
    EXPECT_EQ(s.caFile, "") << "a missing CA file keeps the system store";
    // Errors from the file start with its path, those from overrides with --set, so the two
    // sources can be told apart.
    const std::string where = file.string() + ": key '";
    for (const std::string& e : {where + "backendUrl' must be a string", where + "gameTag' must not be empty",
                                 where + "adLoadSeconds' must be a number", where + "countryServiceUrls' must be four",
                                 where + "codesUrl' is missing", file.string() + ": unknown key 'mystery'",
                                 std::string("--set adCardSeconds: must be a number"),
                                 std::string("--set caFile: names no readable file: /nonexistent/pofo-ca.pem")})
        EXPECT_TRUE(AnyContains(loaded.errors, e)) << e;
    fs::remove(file);
}

TEST(OnlineSettings, AnUnreadableFileFallsBackToTheDefaults) {
    fs::path file = WriteFile("{ not json");
    auto loaded = OnlineSettings::Load(file, {});
    // A file that does not parse gives this single error, not one more for each missing key.
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_TRUE(AnyContains(loaded.errors, file.string() + ": not a JSON object"));
    EXPECT_EQ(loaded.settings.codesUrl, OnlineSettings().codesUrl);
    // Overrides still apply when there is no file to read.
    auto missing = OnlineSettings::Load(file.string() + ".absent", {{"gameTag", "Kuki"}});
    EXPECT_TRUE(AnyContains(missing.errors, "cannot be read"));
    EXPECT_EQ(missing.settings.gameTag, "Kuki");
    fs::remove(file);
}

TEST(OnlineSettings, JoinUrlPutsOneSlashBetween) {
    // The three calls cover a slash on the second part only, on both parts, and on neither.
    EXPECT_EQ(pofo::JoinUrl("http://h:1/geo/1", "/"), "http://h:1/geo/1/");
    EXPECT_EQ(pofo::JoinUrl("http://h:1/geo/2/", "/api/json"), "http://h:1/geo/2/api/json");
    EXPECT_EQ(pofo::JoinUrl("http://h:1", "Pofo/AdData.csv"), "http://h:1/Pofo/AdData.csv");
}

}  // namespace
