// House-ad clean-up: records and files go once the configuration has loaded; only plain ids
// inside the data folder ever lead to a deleted file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "game/ads/RequestMyAds.h"
#include "game/ads/RequestMyIcons.h"
#include "game/online/RequestAdInfo.h"
#include "tests/game/online/OnlineFixture.h"

using namespace onlinetest;
using engine::GameObject;
using engine::Prefs;
using namespace pofo;
namespace fs = std::filesystem;

namespace {

// Fixture with a scratch folder for each process. The data folder sits one level inside it, so a
// test can place a file outside the data folder and still have it cleaned up.
class HouseAds : public OnlineTest {
protected:
    void SetUp() override {
        OnlineTest::SetUp();
        root = fs::temp_directory_path() / ("pofo-houseads-" + std::to_string(::getpid()));
        // A process id can be reused, so leftovers from an earlier run under the same name are
        // removed first.
        fs::remove_all(root);
        data = root / "data";
        fs::create_directories(data);
    }
    void TearDown() override {
        // The world is torn down before the folder is deleted, so no component is left working on
        // files that are going away.
        OnlineTest::TearDown();
        fs::remove_all(root);
    }
    static void Touch(const fs::path& p) { std::ofstream(p) << "x"; }
    // The components read their stored records as they are added, before any frame, so a test must
    // write its Prefs entries before calling this.
    RequestMyAds& Open() {
        auto& object = GameObject::Create("HouseAds");
        object.AddComponent<RequestMyIcons>();
        auto& ads = object.AddComponent<RequestMyAds>();
        ads.dataFolder = data;
        return ads;
    }
    // Marks the configuration as loaded with no ad keys, so every recorded ad counts as gone from
    // the server.
    void LoadConfiguration() {
        auto& info = GameObject::Create("RequestAdInfo").AddComponent<RequestAdInfo>();
        info.SetEnabled(false);
        info.initialized = true;
    }
    fs::path root, data;
};

TEST_F(HouseAds, ADeviceWithoutRecordsIsLeftAlone) {
    Prefs::SetString("Other", "kept");
    engine::LogCapture log;
    Open();
    LoadConfiguration();
    Frames(3);
    EXPECT_FALSE(log.Contains("no longer exists"));
    // The unrelated key is the only one in the store, so the pass neither removed it nor added
    // records of its own.
    EXPECT_EQ(Prefs::store().Keys(), std::vector<std::string>{"Other"});
}

TEST_F(HouseAds, RecordsAndFilesGoOnceTheConfigurationLoads) {
    for (const char* f : {"kuki.mp4", "kuki.png", "mono.mp4"}) Touch(data / f);
    // A trailer record holds id, file path, link and caption separated by commas; an icon record
    // holds id, file path and caption key.
    Prefs::SetString("TRAILER0", "kuki," + (data / "kuki.mp4").string() + ",https://store/kuki,Kuki");
    Prefs::SetString("TRAILER1", "mono," + (data / "mono.mp4").string() + ",https://store/mono,Mono");
    Prefs::SetString("ICON0", "kuki," + (data / "kuki.png").string() + ",play_kuki");
    RequestMyAds& ads = Open();
    EXPECT_EQ(ads.adInfo.size(), 2u);
    EXPECT_EQ(ads.gameObject().GetComponent<RequestMyIcons>()->adInfo.at("kuki").captionKey, "play_kuki");
    // Running frames without a configuration must delete nothing, since an unloaded list cannot be
    // told from an empty one.
    Frames(5);
    EXPECT_TRUE(fs::exists(data / "kuki.mp4")) << "nothing before the configuration loads";

    engine::LogCapture log;
    LoadConfiguration();
    Frames(3);
    EXPECT_TRUE(log.Contains("Ad kuki no longer exists on server, deleting local data..."));
    EXPECT_TRUE(log.Contains("Ad mono no longer exists on server, deleting local data..."));
    EXPECT_TRUE(fs::is_empty(data));
    EXPECT_TRUE(ads.adInfo.empty());
    for (const char* key : {"TRAILER0", "TRAILER1", "ICON0"}) EXPECT_FALSE(Prefs::HasKey(key)) << key;

    // The next start finds nothing.
    RequestMyAds& next = Open();
    EXPECT_TRUE(next.adInfo.empty());
}

TEST_F(HouseAds, OnlyPlainIdsInsideTheDataFolderLeadToDeletion) {
    Touch(root / "precious.mp4");
    fs::create_directories(data / "sub");
    Touch(data / "sub" / "x.mp4");
    // Joined to the data folder, "../precious" would name the file outside it and "sub/x" the one
    // in the subfolder, so both files exist to show that neither is reached.
    const char* ids[] = {"../precious", "sub/x", "..", "a\\b", ""};
    int n = 0;
    for (const char* id : ids)
        Prefs::SetString("TRAILER" + std::to_string(n++), std::string(id) + "," + (root / "precious.mp4").string() + ",l,g");
    engine::LogCapture log;
    Open();
    LoadConfiguration();
    Frames(3);
    EXPECT_TRUE(fs::exists(root / "precious.mp4"));
    EXPECT_TRUE(fs::exists(data / "sub" / "x.mp4"));
    EXPECT_TRUE(log.Contains("'../precious' is not a plain file name"));
    EXPECT_FALSE(Prefs::HasKey("TRAILER0")) << "the records themselves are still removed";
    // Dots, dashes, underscores and digits are allowed within an id, but separators of either kind
    // and ".." are not.
    for (const char* id : {"kuki", "a.b", "x-1_2"}) EXPECT_TRUE(RequestMyAds::IsPlainFileName(id)) << id;
    for (const char* id : ids) EXPECT_FALSE(RequestMyAds::IsPlainFileName(id)) << id;
}

TEST_F(HouseAds, AdsStillListedOnTheServerStay) {
    Touch(data / "kuki.mp4");
    Touch(data / "mono.mp4");
    Prefs::SetString("TRAILER0", "kuki,p,l,g");
    Prefs::SetString("TRAILER1", "mono,p,l,g");
    Open();
    auto& info = GameObject::Create("RequestAdInfo").AddComponent<RequestAdInfo>();
    info.SetEnabled(false);
    // The listed keys are filled in before the flag is raised. Only mono is missing from them, so
    // its file and record go while kuki's record stays exactly as written.
    info.adKeys = {"kuki"};
    info.initialized = true;
    Frames(3);
    EXPECT_TRUE(fs::exists(data / "kuki.mp4"));
    EXPECT_FALSE(fs::exists(data / "mono.mp4"));
    EXPECT_EQ(Prefs::GetString("TRAILER0"), "kuki,p,l,g");
    EXPECT_FALSE(Prefs::HasKey("TRAILER1"));
}

}  // namespace
