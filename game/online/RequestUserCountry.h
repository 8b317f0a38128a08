#pragma once
// The player's two-letter country code, asked once from IP-geolocation services in a fixed
// order (5 s each) until one answers, then kept in "CC" for good.
#include <string>
#include <string_view>
#include <utility>

#include "engine/routine/Routine.h"

namespace pofo {

class RequestUserCountry {
public:
    static constexpr const char* kNotSet = "NOT_SET";
    static constexpr int kTimeoutSeconds = 5;

    // Ends when a code is known or all four services have been tried; with a stored code it
    // asks nothing.
    static engine::Routine RequestCountry();
    // (true, code) when "CC" holds a code, else (false, "NOT_SET").
    static std::pair<bool, std::string> GetCountryCode();

    static std::string country_code();  // "CC"; absent reads "NOT_SET"
    static void set_country_code(std::string_view code);

    // The code in a service's reply: the member named `member` (any case), or "" when the
    // reply lacks it. Throws nothing; `error` gets the reader's message for non-JSON.
    static std::string ReadReply(const std::string& body, std::string_view member, std::string& error);

private:
    static engine::Routine AskService(int index);
};

}  // namespace pofo
