/*
 * Fills a table of remote settings from up to three downloads and answers lookups from it. Awake
 * claims the single instance and takes the game tag; Start then runs Load, which awaits the files
 * one after another and passes each text to its table builder, all of which split it with
 * ReadRecords. The configuration file is required, while a yield report that can't be fetched is
 * logged and skipped. The builders add entries without replacing any, so the order of loading
 * decides which value stays.
 */
#include "game/online/RequestAdInfo.h"

#include "engine/core/Log.h"
#include "game/core/Extensions.h"
#include "game/online/OnlineSettings.h"
#include "game/online/OrveniAnalytics.h"
#include "game/online/RequestServerInfo.h"
#include "game/online/RequestUserCountry.h"

using engine::Log;

namespace pofo {
namespace {

constexpr int kEcpmLength = 5;
constexpr const char* kPlatform = "ANDROID";

}  // namespace

bool RequestAdInfo::RequestValue(std::string_view key, std::string& result) const {
    if (!initialized) return false;
    auto it = adInfo.find(std::string(key));
    if (it == adInfo.end()) return false;
    result = it->second;
    return true;
}

bool RequestAdInfo::HasAdKey(std::string_view key) const {
    if (!initialized) return false;
    for (auto& k : adKeys)
        if (k == key) return true;
    return false;
}

std::vector<std::vector<std::string>> RequestAdInfo::ReadRecords(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    size_t start = 0;
    // The bound includes text.size(), so a final line break yields one more record holding a
    // single empty field: "a,b\r\n" gives {a, b} and then {""}. Empty text gives that one record
    // too.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        size_t f = 0;
        for (;;) {
            size_t comma = line.find(',', f);
            fields.push_back(line.substr(f, comma == std::string::npos ? std::string::npos : comma - f));
            if (comma == std::string::npos) break;
            f = comma + 1;
        }
        records.push_back(std::move(fields));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return records;
}

bool RequestAdInfo::AddConfiguration(const std::string& text, std::string& error) {
    for (auto& fields : ReadRecords(text)) {
        // A blank line or one without a comma has a single field and is passed over; fields after
        // the second are ignored.
        if (fields.size() < 2) continue;
        // Rows before a repeated key stay in adInfo, but Load then ends without raising
        // initialized, so lookups still answer absent.
        if (!adInfo.emplace(fields[0], fields[1]).second) {
            error = "the key \"" + fields[0] + "\" occurs twice in the configuration file";
            return false;
        }
    }
    return true;
}

void RequestAdInfo::AddWorldReport(const std::string& text) {
    for (auto& f : ReadRecords(text)) {
        if (f.size() < 6 || f[0] != GameTag || f[1] != kPlatform) continue;
        // try_emplace keeps an existing entry, so a value from the configuration file or an
        // earlier row wins over this one.
        adInfo.try_emplace(f[2] + "_ecpm", Extensions::Truncate(f[3], kEcpmLength));
    }
}

void RequestAdInfo::AddCountryReport(const std::string& text, const std::string& country) {
    for (auto& f : ReadRecords(text)) {
        if (f.size() < 7 || f[0] != GameTag || f[1] != kPlatform || f[2] != country) continue;
        // With "banner" in f[3] and the country "ES" the key is "banner_ES_ecpm", so it sits
        // beside the worldwide "banner_ecpm".
        adInfo.try_emplace(f[3] + "_" + country + "_ecpm", Extensions::Truncate(f[4], kEcpmLength));
    }
}

void RequestAdInfo::Awake() {
    if (!ClaimInstance()) return;
    GameTag = OnlineSettings::Current().gameTag;
}

void RequestAdInfo::Start() {
    if (isDuplicate()) return;
    engine::StartRoutine(this, Load());
}

engine::Routine RequestAdInfo::Load() {
    const std::string host = OnlineSettings::Current().gameDataUrl;

    RequestServerInfo config;
    co_await config.RequestInfoFromWeb(JoinUrl(host, GameTag + "/AdData.csv"), -1);
    if (!config.success) {
        Log::Error("Failed to get info");
        co_return;
    }
    if (std::string error; !AddConfiguration(config.data, error)) {
        Log::Error("Configuration not loaded: " + error);
        co_return;
    }

    RequestServerInfo world;
    co_await world.RequestInfoFromWeb(JoinUrl(host, "furdata/cpm_report.csv"), -1);
    if (world.success) {
        Log::Info("Successfully got ecpm info");
        AddWorldReport(world.data);
    } else {
        Log::Error("Failed to get ecpm info");
    }

    co_await RequestUserCountry::RequestCountry();
    // An unknown country only skips the country report; the load still completes.
    if (auto [known, country] = RequestUserCountry::GetCountryCode(); known) {
        if (!adInfo.emplace("country", country).second) {
            Log::Error("Configuration not loaded: the configuration file has a key \"country\"");
            co_return;
        }
        RequestServerInfo countryReport;
        co_await countryReport.RequestInfoFromWeb(JoinUrl(host, "furdata/country_cpm_report.csv"), -1);
        if (countryReport.success) {
            Log::Info("Successfully got country ecpm info");
            AddCountryReport(countryReport.data, country);
        } else {
            Log::Error("Failed to get ecpm info");
        }
    }

    // Raised only once the table is complete, because Ready and both lookups go by it, and before
    // the call below, so that lookups made from there on are answered.
    initialized = true;
    OrveniAnalytics::Instance()->PlayerEnteredGame();
}

}  // namespace pofo
