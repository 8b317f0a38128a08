/*
 * Downloads the list of redeem codes once and serves lookups by code. Awake claims the instance
 * and settles the address, Start runs Load, and Load passes the text to ReadCodes. The list is
 * taken whole or not at all: initialized is raised only after every line has been read.
 */
#include "game/online/RequestCodes.h"

#include "engine/core/Log.h"
#include "game/core/Extensions.h"
#include "game/online/OnlineSettings.h"
#include "game/online/RequestAdInfo.h"
#include "game/online/RequestServerInfo.h"

using engine::Log;

namespace pofo {

bool RequestCodes::RequestValue(std::string_view key, CodeData& code) const {
    if (!initialized) return false;
    auto it = codeInfo.find(std::string(key));
    if (it == codeInfo.end()) return false;
    code = it->second;
    return true;
}

bool RequestCodes::ReadCodes(const std::string& text, std::string& error) {
    int lineNumber = 0;
    for (auto& f : RequestAdInfo::ReadRecords(text)) {
        // Counted before blank records are skipped, so the number in an error matches the line in
        // the file.
        ++lineNumber;
        // A last line break leaves one empty record behind; it is not a code.
        if (f.size() == 1 && f[0].empty()) continue;
        std::string where = "line " + std::to_string(lineNumber);
        if (f.size() < 3) {
            error = where + " has fewer than three fields";
            return false;
        }
        auto type = Extensions::ToInt(f[1]);
        if (!type) {
            error = where + ": type '" + f[1] + "' is not an integer";
            return false;
        }
        if (!codeInfo.emplace(f[0], CodeData{f[0], CodeType(*type), f[2]}).second) {
            error = where + ": code '" + f[0] + "' is listed twice";
            return false;
        }
    }
    return true;
}

void RequestCodes::Awake() {
    if (!ClaimInstance()) return;
    // An address set in scene data takes precedence over the one in the settings.
    if (codesUrl.empty()) codesUrl = OnlineSettings::Current().codesUrl;
}

void RequestCodes::Start() {
    if (isDuplicate()) return;
    engine::StartRoutine(this, Load());
}

engine::Routine RequestCodes::Load() {
    RequestServerInfo request;
    co_await request.RequestInfoFromWeb(codesUrl, -1);
    if (!request.success) {
        Log::Error("Failed to get info");
        co_return;
    }
    if (std::string error; !ReadCodes(request.data, error)) {
        Log::Error("Codes not loaded: " + error);
        // ReadCodes has already stored the lines before the bad one; they are dropped so that no
        // partial list remains.
        codeInfo.clear();
        co_return;
    }
    initialized = true;
}

}  // namespace pofo
