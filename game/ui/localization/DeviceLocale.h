#pragma once
// The device's system language and region code. The `systemLanguage` and `region` settings
// (`pofo --set systemLanguage=fr`) win; otherwise the process locale (LC_ALL, LC_MESSAGES,
// LANG, e.g. "es_AR.UTF-8") is read.
// NOTE: a platform service; it moves behind engine/platform once that piece exists.
#include <optional>
#include <string>

namespace pofo {

class DeviceLocale {
public:
    // Lower-case ISO 639 code ("es", "fr"); empty when unknown.
    static std::string SystemLanguage();
    // Upper-case region code ("ES", "GB"); empty when unknown.
    static std::string RegionCode();
    static bool IsSpanish() { return SystemLanguage() == "es"; }

    // For tests: fixed answers; nullopt goes back to the settings and the environment.
    static void Override(std::optional<std::string> language, std::optional<std::string> region);

    // "es_AR.UTF-8" → {"es", "AR"}; "C" and "POSIX" → {"", ""}.
    static std::pair<std::string, std::string> ParseLocaleName(const std::string& name);
};

}  // namespace pofo
