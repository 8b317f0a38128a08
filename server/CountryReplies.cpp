/*
 * Builds the request paths and JSON answers of four geolocation services from values the caller
 * passes in. The country is taken as given and the address is at most echoed, so no lookup happens
 * here. A service number outside 1 to 4 gives an empty string from both the path and the reply
 * function.
 */
#include "server/CountryReplies.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace pofo_server {
namespace {

std::string_view countryName(std::string_view code) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 10> names{{
        {"AR", "Argentina"}, {"CL", "Chile"}, {"CO", "Colombia"}, {"ES", "Spain"}, {"MX", "Mexico"},
        {"PE", "Peru"}, {"US", "United States"}, {"UY", "Uruguay"}, {"VE", "Venezuela"}, {"EC", "Ecuador"},
    }};
    for (const auto& [c, name] : names)
        if (c == code) return name;
    // Codes outside the table still work: "BR" is passed on as the code, with "Unknown" as its
    // name.
    return "Unknown";
}

}  // namespace

bool IsCountryCode(std::string_view code) {
    // Checks the form only: "ZZ" passes, while "us" and "USA" do not.
    return code.size() == 2 && code[0] >= 'A' && code[0] <= 'Z' && code[1] >= 'A' && code[1] <= 'Z';
}

std::string CountryServicePath(int service) {
    switch (service) {
        case 1: return "/geo/1/";
        case 2: return "/geo/2/api/json";
        case 3: return "/geo/3/";
        case 4: return "/geo/4/json";
    }
    return {};
}

std::string CountryReply(int service, std::string_view countryCode, std::string_view remoteAddress) {
    std::string code(countryCode), ip(remoteAddress), name(countryName(countryCode));
    // ordered_json keeps members in the order they are added, whereas plain nlohmann::json would
    // sort them by name.
    nlohmann::ordered_json reply;
    switch (service) {
        case 1:
            reply["country"] = code;
            break;
        case 2:
            // Carries a "country" member too, holding the name: the game must read countryCode.
            reply["status"] = "success";
            reply["country"] = name;
            reply["countryCode"] = code;
            reply["query"] = ip;
            break;
        case 3:
            reply["ip"] = ip;
            reply["country_code"] = code;
            reply["country_name"] = name;
            break;
        case 4:
            reply["ip"] = ip;
            reply["success"] = true;
            reply["country"] = name;
            reply["country_code"] = code;
            break;
        default:
            return {};
    }
    return reply.dump();
}

}  // namespace pofo_server
