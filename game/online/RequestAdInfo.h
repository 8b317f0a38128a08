#pragma once
// The remote configuration: a key → value table of strings filled once per launch from the
// game-data host — the configuration file GameTag + "/AdData.csv", the worldwide yield
// report and, once the country is known, the country's yield report. Until the load has
// completed every lookup answers absent. When it completes, "PlayerEnteredGame" is sent.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "game/online/Service.h"

namespace pofo {

class RequestAdInfo : public Service<RequestAdInfo> {
public:
    std::map<std::string, std::string> adInfo;
    std::vector<std::string> adKeys;  // house-ad ids still on the server; nothing fills it
    bool initialized = false;
    std::string GameTag;

    // True and the value when loaded and present.
    bool RequestValue(std::string_view key, std::string& result) const;
    bool HasAdKey(std::string_view key) const;
    // The instance is there and loaded.
    static bool Ready() { return instance() && instance()->initialized; }

    void Awake() override;
    void Start() override;

    // Table builders, one per file; false (with the reason in `error`) stops the load.
    bool AddConfiguration(const std::string& text, std::string& error);
    void AddWorldReport(const std::string& text);
    void AddCountryReport(const std::string& text, const std::string& country);

    // Lines of a text file (LF or CR LF) split at commas, no quoting.
    static std::vector<std::vector<std::string>> ReadRecords(const std::string& text);

private:
    engine::Routine Load();
};

}  // namespace pofo
