/*
 * Resets the process-wide engine and game state around each test and puts recording fakes in place
 * of the network and the pop-ups. SetUp installs them, the test queues replies on http and builds
 * its objects, and Frames or Seconds then moves requests and world forward together. Results are
 * read back from the requests sent, the notices shown and the store. A derived SetUp has to call
 * this one before creating objects, because it clears the world and replaces the store. Nothing is
 * pumped during SetUp, so replies can still be chosen afterwards.
 */
#pragma once
// A headless world with the fake HTTP transport, an in-memory store and the default local
// addresses, for the online and ad tests. Frames pump HTTP as the app's loop does, and the
// fake's time limits run on the same simulated real time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ads/MobileAds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/FakeHttp.h"
#include "engine/net/Http.h"
#include "engine/store/Prefs.h"
#include "game/online/InternetChecker.h"
#include "game/online/Notices.h"
#include "game/online/OnlineSettings.h"
#include "game/ui/localization/DeviceLocale.h"

namespace onlinetest {

// Has to stay first: the addresses below are built from it during static initialisation, which
// runs from top to bottom.
inline const std::string kHost = "http://127.0.0.1:8787";
inline const std::string kConfigUrl = kHost + "/Pofo/AdData.csv";
inline const std::string kWorldUrl = kHost + "/furdata/cpm_report.csv";
inline const std::string kCountryUrl = kHost + "/furdata/country_cpm_report.csv";
inline const std::string kCodesUrl = kHost + "/codes/PofoCodes.csv";
inline const std::string kProbeUrl = kHost + "/probe";
// In the order the lookup asks them, so index 0 is service 1.
inline const std::string kGeoUrls[4] = {kHost + "/geo/1/", kHost + "/geo/2/api/json", kHost + "/geo/3/",
                                        kHost + "/geo/4/json"};
inline std::string EventUrl(const std::string& event) { return kHost + "/Interact/" + event; }

// Pop-ups as the pop-up manager would get them.
struct RecordingNotices : pofo::Notices {
    // Holds copies, so a test can run a notice's buttonAction long after it was shown.
    std::vector<pofo::NoticeParameters> shown;
    void ShowPopUp(const pofo::NoticeParameters& p) override { shown.push_back(p); }
    // Points into the vector, so a further pop-up can invalidate it. Copy the notice before
    // running an action that may show another one.
    const pofo::NoticeParameters* Last() const { return shown.empty() ? nullptr : &shown.back(); }
};

class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Clear();
        engine::Time::Reset();
        // A fixed seed makes random choices repeat from run to run.
        engine::Random::Seed(11);
        engine::Prefs::Install(engine::Store::InMemory());
        http = std::make_shared<engine::FakeHttp>();
        // Simulated time lets a five-second limit expire without the test waiting for it.
        http->SetClock([] { return engine::Time::realtimeSinceStartup(); });
        engine::Http::SetTransport(http);
        pofo::OnlineSettings::SetCurrent(pofo::OnlineSettings{});
        // Tests start offline; one that needs an ad to begin loading sets this to true itself.
        pofo::InternetChecker::IsConnected = false;
        engine::ads::MobileAds::Reset();
        notices = std::make_shared<RecordingNotices>();
        pofo::Notices::Install(notices);
        pofo::DeviceLocale::Override("es", "AR");
    }
    void TearDown() override {
        engine::World::Clear();
        // A test may end while the loading panel still holds the time scale at 0, which would stop
        // the next test's scaled time.
        engine::Time::SetTimeScale(1.f);
        engine::Http::SetTransport(std::make_shared<engine::FakeHttp>());
        pofo::Notices::Install(nullptr);
        pofo::DeviceLocale::Override(std::nullopt, std::nullopt);
        engine::ads::MobileAds::Reset();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Pumping comes before the frame, so a request started inside RunFrame is first pumped
            // on the next pass.
            engine::Http::Pump();
            engine::World::RunFrame(1.0 / 60);
        }
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 0.3 s gives 18 frames.
    static void Seconds(double s) { Frames(int(s * 60 + 0.5)); }

    // The game-data host's files as the local back end seeds them (country ES).
    void ServeGameData(const std::string& config = "TestAds-Android,1\nKelvoraAdsRating,T\nCurrentVer,1\n") {
        http->Respond(kConfigUrl, engine::FakeReply::Status(200, config));
        http->Respond(kWorldUrl, engine::FakeReply::Status(200, "Pofo,ANDROID,interstitial,6.48213,1,d\n"
                                                                  "Pofo,ANDROID,rewarded,11.90754,1,d\n"));
        http->Respond(kCountryUrl, engine::FakeReply::Status(200, "Pofo,ANDROID,ES,interstitial,7.10422,1,d\n"
                                                                    "Pofo,ANDROID,ES,rewarded,12.55109,1,d\n"));
        // Only the first service gets a reply, and its ES matches the country rows above.
        http->Respond(kGeoUrls[0], engine::FakeReply::Status(200, R"({"country":"ES"})"));
        http->Respond(kProbeUrl, engine::FakeReply::Status(200));
        for (const char* e : {"Welcome", "PlayerEnteredGame", "PlayerWatchedAd"})
            http->Respond(EventUrl(e), engine::FakeReply::Status(200, R"({"stored":1})"));
    }

    // URLs of the requests sent so far, in order.
    std::vector<std::string> SentUrls() const {
        std::vector<std::string> out;
        for (auto& r : http->Sent()) out.push_back(r.url);
        return out;
    }
    int CountSent(const std::string& url) const {
        int n = 0;
        // The comparison adds 1 for an exact match of the whole URL and 0 otherwise.
        for (auto& r : http->Sent()) n += r.url == url;
        return n;
    }

    std::shared_ptr<engine::FakeHttp> http;
    std::shared_ptr<RecordingNotices> notices;
};

}  // namespace onlinetest
