#pragma once
// Opening a link (the store page) in the desktop's browser: xdg-open started directly, no
// shell in between, and logged. Tests and headless runs install a hook instead, which then
// receives every URL that would open.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener {
public:
    // The hook returns whether it handled the URL.
    using Hook = std::function<bool(const std::string& url)>;

    // False for a refused URL (only http, https, mailto and market links open) or when the
    // opener could not start.
    static bool Open(std::string_view url);
    static void SetHook(Hook hook);
    static void ClearHook() { SetHook(nullptr); }
    // The check Open applies, for callers that want to know first.
    static bool IsAllowed(std::string_view url);
};

}  // namespace engine
