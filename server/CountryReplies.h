#pragma once
// Local stand-ins for the four IP-geolocation services the game asks in turn. Each has its own
// base path; the game appends the service's own path to it:
//   service 1  base /geo/1   asks /geo/1/          answers {"country": CC}
//   service 2  base /geo/2   asks /geo/2/api/json  answers {..., "countryCode": CC, ...}
//   service 3  base /geo/3   asks /geo/3/          answers {..., "country_code": CC, ...}
//   service 4  base /geo/4   asks /geo/4/json      answers {..., "country_code": CC, ...}
#include <string>
#include <string_view>

namespace pofo_server {

// The request path of `service` (1..4), as the game builds it from the base path.
std::string CountryServicePath(int service);

// The JSON text `service` answers for a caller at `remoteAddress` in `countryCode`.
std::string CountryReply(int service, std::string_view countryCode, std::string_view remoteAddress);

// Two upper-case letters.
bool IsCountryCode(std::string_view code);

}  // namespace pofo_server
