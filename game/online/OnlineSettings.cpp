/*
 * Loads the online settings and keeps one installed copy for the process. A table of fields links
 * each key to its type and to its place in an OnlineSettings. Load walks it first over the JSON
 * file, then over the --set overrides, and gathers the problems it finds as text instead of
 * stopping. Current does this on first use, logs the problems and hands the certificate file to
 * the HTTP layer.
 */
#include "game/online/OnlineSettings.h"

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/App.h"
#include "engine/app/Content.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace pofo {
namespace {

using Json = nlohmann::json;

// One settable value: parses text from --set, and JSON from the file.
struct Field {
    // `target` is untyped, so `kind` must name the real type behind it: a std::string for Text and
    // File, a double for Number, a bool for Flag, an array of four strings for FourUrls. A wrong
    // pairing compiles and then writes over the wrong memory.
    const char* name;
    enum class Kind { Text, Number, Flag, FourUrls, File } kind;
    void* target;
};

// The pointers lead into `s`, so the table must not be used after it is gone. A new setting needs
// a row here, or its key in the file is reported as unknown and its override is not applied.
std::vector<Field> Fields(OnlineSettings& s) {
    using K = Field::Kind;
    return {
        {"backendUrl", K::Text, &s.backendUrl},       {"gameDataUrl", K::Text, &s.gameDataUrl},
        {"codesUrl", K::Text, &s.codesUrl},           {"probeUrl", K::Text, &s.probeUrl},
        {"countryServiceUrls", K::FourUrls, &s.countryServiceUrls},
        {"gameTag", K::Text, &s.gameTag},             {"bundleVer", K::Text, &s.bundleVer},
        {"chatIdentification", K::Text, &s.chatIdentification},
        {"chatTimeoutSeconds", K::Number, &s.chatTimeoutSeconds},
        {"voiceDownloadTimeoutSeconds", K::Number, &s.voiceDownloadTimeoutSeconds},
        {"caFile", K::File, &s.caFile},
        {"androidLink", K::Text, &s.androidLink},     {"adsAppId", K::Text, &s.adsAppId},
        {"interstitialId", K::Text, &s.interstitialId}, {"rewardedId", K::Text, &s.rewardedId},
        {"adLoadSeconds", K::Number, &s.adLoadSeconds}, {"adCardSeconds", K::Number, &s.adCardSeconds},
        {"adsFailLoad", K::Flag, &s.adsFailLoad},     {"adsFailShow", K::Flag, &s.adsFailShow},
    };
}

std::string Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// Four comma-separated addresses, none empty.
std::optional<std::array<std::string, 4>> ParseFourUrls(std::string_view text) {
    // With "a, b,c,d" the parts are trimmed and n reaches 4 at the last one, where the loop ends.
    // A fifth part meets n == 4 before it is stored, which keeps the write inside the array.
    // "a,,b" fails on its empty part, "a,b" on the count after the loop.
    std::array<std::string, 4> out;
    size_t n = 0, start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string part = Trim(text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (part.empty() || n == 4) return std::nullopt;
        out[n++] = part;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (n != 4) return std::nullopt;
    return out;
}

// Applies `text` to `f`; returns what is wrong with it, or empty.
std::string ApplyText(const Field& f, const std::string& text) {
    switch (f.kind) {
        case Field::Kind::Text:
            if (text.empty()) return "must not be empty";
            *static_cast<std::string*>(f.target) = text;
            return {};
        case Field::Kind::Number: {
            double v = 0;
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // The whole text must be used up: "5s" parses as 5 but stops before the s, and is
            // refused.
            if (ec != std::errc() || p != text.data() + text.size() || v < 0) return "must be a number >= 0";
            *static_cast<double*>(f.target) = v;
            return {};
        }
        case Field::Kind::Flag:
            if (text == "1" || text == "true") *static_cast<bool*>(f.target) = true;
            else if (text == "0" || text == "false") *static_cast<bool*>(f.target) = false;
            else return "must be true, false, 1 or 0";
            return {};
        case Field::Kind::File: {
            // Empty keeps the default; a named file must be there, or https would fail later
            // with a less helpful error.
            std::error_code ec;
            if (!text.empty() && !std::filesystem::is_regular_file(text, ec)) return "names no readable file: " + text;
            *static_cast<std::string*>(f.target) = text;
            return {};
        }
        case Field::Kind::FourUrls: {
            auto urls = ParseFourUrls(text);
            if (!urls) return "must be four comma-separated addresses";
            *static_cast<std::array<std::string, 4>*>(f.target) = *urls;
            return {};
        }
    }
    return "unknown kind";
}

// Strings go through ApplyText and so obey the same rules as --set, while numbers and flags must
// have their own JSON type: 20 is taken, "20" in quotes is not.
std::string ApplyJson(const Field& f, const Json& v) {
    switch (f.kind) {
        case Field::Kind::Text:
        case Field::Kind::FourUrls:
        case Field::Kind::File:
            if (!v.is_string()) return "must be a string";
            return ApplyText(f, v.get<std::string>());
        case Field::Kind::Number:
            if (!v.is_number() || v.get<double>() < 0) return "must be a number >= 0";
            *static_cast<double*>(f.target) = v.get<double>();
            return {};
        case Field::Kind::Flag:
            if (!v.is_boolean()) return "must be true or false";
            *static_cast<bool*>(f.target) = v.get<bool>();
            return {};
    }
    return "unknown kind";
}

std::optional<OnlineSettings>& Installed() {
    static std::optional<OnlineSettings> current;
    return current;
}

}  // namespace

// With "host//" and "probe" the base is first cut to "host", then the missing slash is added:
// "host/probe". An empty path gives the cut base alone.
std::string JoinUrl(const std::string& base, const std::string& path) {
    std::string b = base;
    while (!b.empty() && b.back() == '/') b.pop_back();
    if (path.empty()) return b;
    return path.front() == '/' ? b + path : b + "/" + path;
}

OnlineSettings::Loaded OnlineSettings::Load(const std::filesystem::path& file,
                                            const std::map<std::string, std::string>& overrides) {
    Loaded out;
    std::vector<Field> fields = Fields(out.settings);
    const std::string where = file.string();
    std::ifstream in(file);
    if (!in) {
        out.errors.push_back(where + ": cannot be read; using the built-in defaults");
    } else {
        // With exceptions turned off, broken JSON comes back as a discarded value instead of a
        // throw.
        Json doc = Json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) {
            out.errors.push_back(where + ": not a JSON object; using the built-in defaults");
        } else {
            for (const Field& f : fields) {
                auto it = doc.find(f.name);
                if (it == doc.end()) {
                    out.errors.push_back(where + ": key '" + f.name + "' is missing");
                    continue;
                }
                if (std::string why = ApplyJson(f, *it); !why.empty())
                    out.errors.push_back(where + ": key '" + f.name + "' " + why);
            }
            for (auto& [key, value] : doc.items()) {
                // Keys that begin with "//" serve as comments in the file and pass without an
                // error.
                bool known = key.rfind("//", 0) == 0;
                for (const Field& f : fields) known = known || key == f.name;
                if (!known) out.errors.push_back(where + ": unknown key '" + key + "'");
            }
        }
    }
    // Overrides come last and win over the file. They apply even when the file could not be read,
    // and a refused one leaves the earlier value in place, because ApplyText checks before it
    // writes.
    for (const Field& f : fields) {
        auto it = overrides.find(f.name);
        if (it == overrides.end()) continue;
        if (std::string why = ApplyText(f, it->second); !why.empty())
            out.errors.push_back(std::string("--set ") + f.name + ": " + why);
    }
    return out;
}

const OnlineSettings& OnlineSettings::Current() {
    auto& current = Installed();
    if (!current) {
        std::map<std::string, std::string> overrides;
        if (auto* app = engine::App::current()) overrides = app->options().settings;
        Loaded loaded = Load(engine::ContentDir() / "settings.json", overrides);
        for (auto& e : loaded.errors) engine::Log::Error("Settings: " + e);
        current = std::move(loaded.settings);
        engine::Http::SetCaFile(current->caFile);
    }
    return *current;
}

void OnlineSettings::SetCurrent(const OnlineSettings& settings) {
    Installed() = settings;
    // Current skips this step once a copy is installed, so it has to happen here.
    engine::Http::SetCaFile(settings.caFile);
}
// Destroys the installed copy, so a reference taken from Current before this must not be used
// after it.
void OnlineSettings::Reset() { Installed().reset(); }

}  // namespace pofo
