/*
 * Checks a link against a short list of schemes, logs it, and passes it to the installed hook or
 * else to xdg-open in a separate process. The hook replaces the launch, not the check.
 */
#include "engine/platform/OpenUrl.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <cerrno>
#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {
namespace {

UrlOpener::Hook& TheHook() {
    static UrlOpener::Hook hook;
    return hook;
}

constexpr std::array<std::string_view, 4> kSchemes{"http", "https", "mailto", "market"};

// Starts xdg-open in a grandchild, so nothing is left to reap.
bool Spawn(const std::string& url) {
    // The child exits at once and is reaped below. Success means that the second fork worked; a
    // missing xdg-open ends the grandchild with 127, which is not reported back.
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            const char* argv[] = {"xdg-open", url.c_str(), nullptr};
            execvp(argv[0], const_cast<char* const*>(argv));
            // Unlike exit, this skips the exit handlers and buffered output copied from the game.
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait, which is then simply repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    std::string scheme;
    for (char c : url.substr(0, colon)) scheme.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    bool known = false;
    for (auto s : kSchemes) known = known || scheme == s;
    if (!known) return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return false;
    // A link that reads as an option would reach xdg-open as one.
    return url.front() != '-';
}

bool UrlOpener::Open(std::string_view url) {
    std::string u(url);
    if (!IsAllowed(url)) {
        Log::Warning("Refused to open URL: " + u);
        return false;
    }
    Log::Info("Opening URL: " + u);
    if (TheHook()) return TheHook()(u);
    if (!Spawn(u)) {
        Log::Warning("Could not start xdg-open for " + u);
        return false;
    }
    return true;
}

void UrlOpener::SetHook(Hook hook) { TheHook() = std::move(hook); }

}  // namespace engine
