/*
 * Turns a JSON settings file into a ShellContent, starting from the struct's own defaults and
 * overwriting only the values that pass their checks. Load wraps the parsed root in a Reader,
 * whose Get overloads look a key up through At and leave the target alone when the value is absent
 * or wrong. Problems are collected in a list instead of thrown, so one bad entry does not stop the
 * rest from loading. Current runs Load on first use, logs that list and keeps the result.
 */
#include "game/ui/ShellContent.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {
namespace {

using Json = nlohmann::json;

// Holds references to the parsed root and the error list, so it must not outlive either.
struct Reader {
    const Json& root;
    std::string file;
    std::vector<std::string>& errors;

    // Walks a dotted key one object at a time: "popUp.horizontalScale" first takes "popUp" (dot at
    // 5), then restarts at 6 and takes "horizontalScale", the last part. Null means the path is
    // absent, which the Get overloads treat as "keep the default" without an error.
    const Json* At(const std::string& key) const {
        const Json* j = &root;
        std::string::size_type start = 0;
        while (true) {
            auto dot = key.find('.', start);
            std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            if (!j->is_object() || !j->contains(part)) return nullptr;
            j = &(*j)[part];
            if (dot == std::string::npos) return j;
            start = dot + 1;
        }
    }
    void Bad(const std::string& key, const std::string& what) const { errors.push_back(file + ": " + key + ": " + what); }

    void Get(const std::string& key, bool& out) const {
        if (const Json* j = At(key)) {
            if (j->is_boolean()) out = j->get<bool>();
            else Bad(key, "expected true or false");
        }
    }
    // Both bounds are accepted. A value outside them is reported and dropped, not clamped, so
    // `out` keeps its default.
    void Get(const std::string& key, float& out, float min, float max) const {
        if (const Json* j = At(key)) {
            if (!j->is_number()) return Bad(key, "expected a number");
            float v = j->get<float>();
            if (v < min || v > max) return Bad(key, "out of range");
            out = v;
        }
    }
    void Get(const std::string& key, std::string& out) const {
        if (const Json* j = At(key)) {
            if (j->is_string()) out = j->get<std::string>();
            else Bad(key, "expected text");
        }
    }
};

}  // namespace

ShellContent ShellContent::Load(const std::filesystem::path& path, std::vector<std::string>& errors) {
    ShellContent c;
    std::string file = path.filename().string();
    std::ifstream in(path);
    if (!in) {
        errors.push_back(path.string() + ": cannot be read; the defaults apply");
        return c;
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the next
    // test catches.
    Json root = Json::parse(in, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        errors.push_back(path.string() + ": not a JSON object; the defaults apply");
        return c;
    }
    Reader r{root, path.string(), errors};
    r.Get("godMode", c.godMode);
    r.Get("vsyncOn", c.vsyncOn);
    r.Get("popUp.horizontalScale", c.popUpHorizontalScale, 0.1f, 4.f);
    r.Get("popUp.verticalScale", c.popUpVerticalScale, 0.1f, 4.f);
    r.Get("music", c.music);
    r.Get("settings.title", c.settingsTitleKey);
    r.Get("settings.muteMusic", c.muteMusicKey);
    r.Get("settings.muteSfx", c.muteSfxKey);
    r.Get("settings.done", c.settingsDoneKey);
    r.Get("loading.title", c.loadingTitle);
    if (const Json* bank = r.At("soundBank")) {
        if (!bank->is_array()) {
            r.Bad("soundBank", "expected a list");
        } else {
            for (std::size_t i = 0; i < bank->size(); ++i) {
                const Json& s = (*bank)[i];
                std::string key = "soundBank[" + std::to_string(i) + "]";
                if (!s.is_object() || !s.contains("clip") || !s["clip"].is_string()) {
                    r.Bad(key, "expected {\"clip\": NAME, \"volume\": 0..1}");
                    continue;
                }
                BankSound sound{s["clip"].get<std::string>(), 1.f};
                if (s.contains("volume")) {
                    // The type is tested first because get<float> throws on a value that is not a
                    // number.
                    if (!s["volume"].is_number() || s["volume"].get<float>() < 0.f || s["volume"].get<float>() > 1.f) {
                        r.Bad(key + ".volume", "expected a number from 0 to 1");
                        // A wrong volume drops the whole sound; only a missing one falls back to
                        // 1.
                        continue;
                    }
                    sound.volume = s["volume"].get<float>();
                }
                c.soundBank.push_back(sound);
            }
        }
    }
    return c;
}

const ShellContent& ShellContent::Current() {
    // Initialised on the first call only, so later edits to the file are not picked up until the
    // program restarts.
    static const ShellContent content = [] {
        std::vector<std::string> errors;
        ShellContent c = Load(engine::ContentDir() / "ui" / "shell.json", errors);
        for (const auto& e : errors) engine::Log::Error(e);
        return c;
    }();
    return content;
}

}  // namespace pofo
