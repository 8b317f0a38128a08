/*
 * Answers language and region from three sources in turn: the override, the app setting, then the
 * environment. Nothing is cached, so a change in a source shows at the next call. Letter case is
 * normalized on the way out, whichever source answered.
 */
#include "game/ui/localization/DeviceLocale.h"

#include <cctype>
#include <cstdlib>

#include "engine/app/App.h"

namespace pofo {
namespace {

std::optional<std::string>& LanguageOverride() {
    static std::optional<std::string> v;
    return v;
}
std::optional<std::string>& RegionOverride() {
    static std::optional<std::string> v;
    return v;
}

std::string EnvironmentLocale() {
    // A variable that is set but empty counts as unset, and the next name is tried.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

std::optional<std::string> AppSetting(const char* name) {
    if (auto* app = engine::App::current()) return app->Setting(name);
    return std::nullopt;
}

std::string Lower(std::string s) {
    // The cast is needed because tolower is undefined for negative char values.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
std::string Upper(std::string s) {
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::pair<std::string, std::string> DeviceLocale::ParseLocaleName(const std::string& name) {
    // Drops the encoding and modifier, so "de_DE@euro" becomes "de_DE"; a name with neither is
    // kept whole.
    std::string base = name.substr(0, name.find_first_of(".@"));
    if (base == "C" || base == "POSIX") return {};
    size_t sep = base.find_first_of("_-");
    std::string language = Lower(base.substr(0, sep));
    std::string region = sep == std::string::npos ? "" : Upper(base.substr(sep + 1));
    return {language, region};
}

std::string DeviceLocale::SystemLanguage() {
    if (LanguageOverride()) return Lower(*LanguageOverride());
    // A setting that is present but empty still wins and gives an empty language; the environment
    // is read only when there is no setting.
    if (auto v = AppSetting("systemLanguage")) return Lower(*v);
    return ParseLocaleName(EnvironmentLocale()).first;
}

std::string DeviceLocale::RegionCode() {
    if (RegionOverride()) return Upper(*RegionOverride());
    if (auto v = AppSetting("region")) return Upper(*v);
    return ParseLocaleName(EnvironmentLocale()).second;
}

void DeviceLocale::Override(std::optional<std::string> language, std::optional<std::string> region) {
    LanguageOverride() = std::move(language);
    RegionOverride() = std::move(region);
}

}  // namespace pofo
