#pragma once
// The device's language and region. On desktop they come from the locale environment
// (LC_ALL, then LC_MESSAGES, then LANG): "es_ES.UTF-8" is Spanish in region "ES".
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage {
    Unknown, Arabic, Basque, Catalan, Chinese, Czech, Danish, Dutch, English, Finnish, French,
    Galician, German, Greek, Hebrew, Hindi, Hungarian, Indonesian, Italian, Japanese, Korean,
    Norwegian, Polish, Portuguese, Romanian, Russian, Spanish, Swedish, Thai, Turkish, Ukrainian,
    Vietnamese,
};

struct Locale {
    std::string languageCode;  // ISO 639-1, lower case ("es"); empty when unknown
    std::string region;        // ISO 3166-1 upper case ("ES") or UN M.49 ("419"); may be empty
    SystemLanguage language = SystemLanguage::Unknown;
    bool operator==(const Locale&) const = default;
};

// "es_ES.UTF-8@euro", "pt-BR", "en", "C" ... Unparseable text gives an unknown locale.
Locale ParseLocale(std::string_view text);
// "Spanish", "English", "Unknown" ...
std::string_view LanguageName(SystemLanguage language);

class SystemLocale {
public:
    static Locale Current();
    static SystemLanguage language() { return Current().language; }
    static std::string region() { return Current().region; }
    // Replaces the environment's answer (tests, --set overrides); nullopt goes back to it.
    static void Override(std::optional<std::string> localeText);
};

}  // namespace engine
