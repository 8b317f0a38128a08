/*
 * Reads typed, range-checked values from a JSON object and collects problems in a shared list, so
 * one pass can report many. Lookups record their key in read_. For the scalar getters a missing or
 * null key quietly gives the default, while a wrong kind or range also adds an error. Finish has
 * to come after the reads, because it reports whatever read_ lacks at that moment.
 */
#include "engine/audio/detail/JsonFields.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace engine::audio::detail {

// Default stream formatting keeps six significant digits, so the limit 0.02f, widened to double,
// prints as 0.02 and not 0.0199999996.
std::string FormatNumber(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

JsonFields::JsonFields(const nlohmann::json& obj, std::string file, std::string path, std::vector<std::string>& errors)
    : obj_(&obj), file_(std::move(file)), path_(std::move(path)), errors_(&errors) {}

// An index joins without a dot: under "layers", the key "[0]" gives "layers[0]", and under that
// "volume" gives "layers[0].volume".
std::string JsonFields::PathOf(std::string_view key) const {
    if (path_.empty()) return std::string(key);
    if (!key.empty() && key.front() == '[') return path_ + std::string(key);
    return path_ + "." + std::string(key);
}

void JsonFields::Error(std::string_view key, std::string_view message) {
    errors_->push_back(file_ + ": key \"" + PathOf(key) + "\": " + std::string(message));
}

// True for a null value too. It does not mark the key as read, so a key that is only tested here
// is still reported by Finish.
bool JsonFields::Has(std::string_view key) const { return obj_->contains(key); }

const nlohmann::json* JsonFields::Lookup(std::string_view key) {
    // Recorded before the checks, so a null or wrongly typed value is not reported a second time
    // as an unknown key.
    read_.emplace(key);
    auto it = obj_->find(key);
    if (it == obj_->end() || it->is_null()) return nullptr;
    return &*it;
}

float JsonFields::Number(std::string_view key, float def, float min, float max) {
    const auto* v = Lookup(key);
    if (!v) return def;
    if (!v->is_number()) {
        Error(key, "expected a number, got " + v->dump());
        return def;
    }
    const double d = v->get<double>();
    if (!std::isfinite(d) || d < min || d > max) {
        Error(key, "expected a number from " + FormatNumber(min) + " to " + FormatNumber(max) + ", got " + FormatNumber(d));
        return def;
    }
    return static_cast<float>(d);
}

int JsonFields::Int(std::string_view key, int def, int min, int max) {
    const auto* v = Lookup(key);
    if (!v) return def;
    // The test is on the JSON kind, not the value: 3 passes but 3.0 is refused.
    if (!v->is_number_integer()) {
        Error(key, "expected a whole number, got " + v->dump());
        return def;
    }
    // Fetched as 64 bits so that 5000000000 is compared as written and refused before the
    // narrowing cast.
    const auto i = v->get<int64_t>();
    if (i < min || i > max) {
        Error(key, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", got " + std::to_string(i));
        return def;
    }
    return static_cast<int>(i);
}

bool JsonFields::Bool(std::string_view key, bool def) {
    const auto* v = Lookup(key);
    if (!v) return def;
    if (!v->is_boolean()) {
        Error(key, "expected true or false, got " + v->dump());
        return def;
    }
    return v->get<bool>();
}

std::string JsonFields::String(std::string_view key, std::string def) {
    const auto* v = Lookup(key);
    if (!v) return def;
    if (!v->is_string()) {
        Error(key, "expected a string, got " + v->dump());
        return def;
    }
    return v->get<std::string>();
}

// Matching is exact, including case. A value that is not a string ends in the same error as an
// unlisted one. def is returned without being checked against options.
std::string JsonFields::Choice(std::string_view key, std::string def, std::initializer_list<std::string_view> options) {
    const auto* v = Lookup(key);
    if (!v) return def;
    std::string list;
    for (auto o : options) list += (list.empty() ? "" : ", ") + (o.empty() ? std::string("\"\" (none)") : std::string(o));
    if (v->is_string()) {
        const auto s = v->get<std::string>();
        for (auto o : options)
            if (s == o) return s;
    }
    Error(key, "expected one of " + list + ", got " + v->dump());
    return def;
}

// A bad element is reported with its index and left out, so the result can be shorter than the
// list: [1, "x", 3] gives 1 and 3. A missing key gives an empty result.
std::vector<float> JsonFields::Numbers(std::string_view key, float min, float max) {
    std::vector<float> out;
    const auto* v = Array(key);
    if (!v) return out;
    for (size_t i = 0; i < v->size(); ++i) {
        const auto& e = (*v)[i];
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        if (!e.is_number()) {
            Error(at, "expected a number, got " + e.dump());
            continue;
        }
        const double d = e.get<double>();
        if (d < min || d > max) {
            Error(at, "expected a number from " + FormatNumber(min) + " to " + FormatNumber(max) + ", got " + FormatNumber(d));
            continue;
        }
        out.push_back(static_cast<float>(d));
    }
    return out;
}

const nlohmann::json* JsonFields::Object(std::string_view key) {
    const auto* v = Lookup(key);
    if (!v) return nullptr;
    if (!v->is_object()) {
        Error(key, "expected an object, got " + v->dump());
        return nullptr;
    }
    return v;
}

const nlohmann::json* JsonFields::Array(std::string_view key) {
    const auto* v = Lookup(key);
    if (!v) return nullptr;
    if (!v->is_array()) {
        Error(key, "expected a list, got " + v->dump());
        return nullptr;
    }
    return v;
}

const nlohmann::json* JsonFields::Any(std::string_view key) { return Lookup(key); }

// Does not look the key up or mark it as read; fetch obj through Object or Array first. The child
// starts with an empty read_ of its own.
JsonFields JsonFields::Child(const nlohmann::json& obj, std::string_view keyOrIndex) const {
    return JsonFields(obj, file_, PathOf(keyOrIndex), *errors_);
}

void JsonFields::Finish() {
    // Checks this level only, so each nested object needs Finish on its own reader.
    for (auto it = obj_->begin(); it != obj_->end(); ++it)
        if (!read_.contains(it.key())) Error(it.key(), "unknown key");
}

bool ParseJsonObject(std::string_view text, const std::string& file, nlohmann::json& out, std::vector<std::string>& errors) {
    try {
        // A syntax error throws before the assignment and leaves out unchanged, whereas a root of
        // the wrong kind has already replaced it.
        out = nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        errors.push_back(file + ": JSON syntax error: " + e.what());
        return false;
    }
    if (!out.is_object()) {
        errors.push_back(file + ": expected a JSON object at the top level");
        return false;
    }
    return true;
}

bool ReadTextFile(const std::string& path, std::string& out, std::vector<std::string>& errors) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        errors.push_back(path + ": cannot read");
        return false;
    }
    std::ostringstream s;
    // An empty file makes this insertion set the failbit of s, which is not tested, so the result
    // is empty text and success.
    s << file.rdbuf();
    out = s.str();
    return true;
}

}  // namespace engine::audio::detail
