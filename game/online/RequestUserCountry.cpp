/*
 * Finds the player's country by asking up to four web services in turn and stores the answer in
 * the preferences. RequestCountry runs AskService for one index at a time, and ReadReply takes the
 * code out of the JSON. The stored preference also carries the result between them: a failed
 * attempt writes kNotSet, which lets the loop go on to the next service.
 */
#include "game/online/RequestUserCountry.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "game/online/OnlineSettings.h"
#include "game/online/RequestServerInfo.h"

using engine::Log;
using engine::Prefs;

namespace pofo {
namespace {

// The path is joined to the entry of countryServiceUrls with the same index, so kServices and that
// list must keep the same order.
struct ServiceShape {
    const char* path;
    const char* member;
};

// The four services in the order asked: their paths under each base and the member read.
constexpr ServiceShape kServices[4] = {
    {"/", "country"}, {"/api/json", "countryCode"}, {"/", "country_code"}, {"/json", "country_code"}};

bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter because std::tolower is undefined for negative char values, which bytes
    // outside ASCII can be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

std::string RequestUserCountry::country_code() { return Prefs::GetString("CC", kNotSet); }
void RequestUserCountry::set_country_code(std::string_view code) { Prefs::SetString("CC", code); }

std::pair<bool, std::string> RequestUserCountry::GetCountryCode() {
    std::string code = country_code();
    if (code == kNotSet) return {false, kNotSet};
    return {true, code};
}

std::string RequestUserCountry::ReadReply(const std::string& body, std::string_view member, std::string& error) {
    error.clear();
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(body);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return {};
    }
    // Valid JSON that is not an object gives "" with no error, so AskService reports it as a reply
    // without the member.
    if (!doc.is_object()) return {};
    for (auto& [name, value] : doc.items())
        if (SameNoCase(name, member) && value.is_string()) return value.get<std::string>();
    return {};
}

engine::Routine RequestUserCountry::AskService(int index) {
    const ServiceShape& shape = kServices[index];
    RequestServerInfo request;
    std::string url = JoinUrl(OnlineSettings::Current().countryServiceUrls[size_t(index)], shape.path);
    co_await request.RequestInfoFromWeb(url, kTimeoutSeconds);
    if (!request.success) {
        Log::Error("Failed to get info");
        set_country_code(kNotSet);
        co_return;
    }
    std::string error;
    std::string code = ReadReply(request.data, shape.member, error);
    if (!error.empty()) {
        Log::Error("Failed to parse JSON response: " + error);
        set_country_code(kNotSet);
    } else if (code.empty()) {
        // NOTE: a reply without the member counts as no answer, so the next service is asked.
        Log::Error(std::string("Country reply has no \"") + shape.member + "\"");
        set_country_code(kNotSet);
    } else {
        set_country_code(code);
    }
}

engine::Routine RequestUserCountry::RequestCountry() {
    if (country_code() != kNotSet) co_return;
    // The stored code is read again before each request: if the second service answers, the loop
    // ends with i at 2 and the last two are not asked.
    for (int i = 0; i < 4 && country_code() == kNotSet; ++i) co_await AskService(i);
}

}  // namespace pofo
