#pragma once
// Which addresses the game may reach: https anywhere; plain http only on this machine (the
// local back end), because everything else would travel unencrypted.
#include <string>
#include <string_view>

namespace engine {

// True for "localhost", 127.0.0.0/8 in dotted-quad form, and ::1.
bool IsLoopbackHost(std::string_view host);

// Empty when `url` may be requested; otherwise the reason, naming the URL. Parsed with curl's
// own URL parser so the host checked is the host curl connects to.
std::string CheckUrl(std::string_view url);

}  // namespace engine
