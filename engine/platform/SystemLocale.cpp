/*
 * Turns locale text such as "pt-BR" into a language code, a region and an enum value, and decides
 * which text to read. Current tries the override first, then three environment variables, and
 * hands the first text it accepts to ParseLocale. Nothing is cached, so a new override shows at
 * the next call.
 */
#include "engine/platform/SystemLocale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

// Has an entry for each enumerator but Unknown. A language added to the enum needs a row here and
// a larger array size.
constexpr std::array<std::pair<std::string_view, SystemLanguage>, 31> kCodes{{
    {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},     {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},    {"fi", SystemLanguage::Finnish},
    {"fr", SystemLanguage::French},     {"gl", SystemLanguage::Galician},   {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"hi", SystemLanguage::Hindi},
    {"hu", SystemLanguage::Hungarian},  {"id", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"nb", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese},
}};

// Indexed by the enumerator's value, so the order must match SystemLanguage exactly; a name out of
// place shifts what LanguageName returns.
constexpr std::array<std::string_view, 32> kNames{
    "Unknown",  "Arabic",    "Basque",     "Catalan", "Chinese",  "Czech",    "Danish",     "Dutch",
    "English",  "Finnish",   "French",     "Galician", "German",  "Greek",    "Hebrew",     "Hindi",
    "Hungarian", "Indonesian", "Italian",  "Japanese", "Korean",  "Norwegian", "Polish",    "Portuguese",
    "Romanian", "Russian",   "Spanish",    "Swedish", "Thai",     "Turkish",  "Ukrainian",  "Vietnamese",
};

// A function-local static is built on first use, so an override set during another file's static
// initialisation still works.
std::optional<std::string>& Overridden() {
    static std::optional<std::string> text;
    return text;
}

bool AllAlpha(std::string_view s) {
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

Locale ParseLocale(std::string_view text) {
    Locale out;
    // Drop the encoding and modifier: "es_ES.UTF-8@euro" → "es_ES".
    std::size_t cut = text.find_first_of(".@");
    if (cut != std::string_view::npos) text = text.substr(0, cut);
    // Only the first separator counts: "zh_Hant_TW" leaves "Hant_TW" as the region text, which
    // fails both region tests below, so the region stays empty.
    std::size_t sep = text.find_first_of("_-");
    std::string_view lang = text.substr(0, sep);
    std::string_view region = sep == std::string_view::npos ? std::string_view{} : text.substr(sep + 1);
    // "C" and "POSIX" name no language.
    if (lang.size() < 2 || lang.size() > 3 || !AllAlpha(lang)) return out;
    // The code is kept even when the table lacks it: "fil" gives languageCode "fil" with language
    // Unknown.
    for (char c : lang) out.languageCode.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    // Bokmål is "nb"; the older "no" and Nynorsk "nn" count as Norwegian too.
    if (out.languageCode == "no" || out.languageCode == "nn") out.language = SystemLanguage::Norwegian;
    for (auto [code, language] : kCodes)
        if (out.languageCode == code) out.language = language;
    // Two letters (ISO 3166) or three digits (UN M.49, "es_419" for Latin America).
    bool digits = region.size() == 3 && std::all_of(region.begin(), region.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
    if ((region.size() == 2 && AllAlpha(region)) || digits)
        for (char c : region) out.region.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return out;
}

std::string_view LanguageName(SystemLanguage language) {
    auto i = static_cast<std::size_t>(language);
    return i < kNames.size() ? kNames[i] : "Unknown";
}

Locale SystemLocale::Current() {
    // A set override wins even when it does not parse; the result is then an unknown locale, not
    // the environment's.
    if (Overridden()) return ParseLocale(*Overridden());
    // An empty variable counts as unset, but the first non-empty one is final: LC_ALL=C gives an
    // unknown locale even if LANG names Spanish.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(var); v && *v) return ParseLocale(v);
    return {};
}

void SystemLocale::Override(std::optional<std::string> text) { Overridden() = std::move(text); }

}  // namespace engine
