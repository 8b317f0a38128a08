/*
 * Turns JSON into an AnimationCurve or an error message. ParseAnimationCurve parses text and
 * passes the tree to ReadAnimationCurve, which runs Read. Read and its helpers stop at the first
 * bad field by throwing Failure, and ReadAnimationCurve turns that into an empty result plus the
 * message.
 */
#include "engine/tween/AnimationCurveJson.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

// Not derived from std::exception, so a handler for that type would miss it; ReadAnimationCurve
// has to catch it by name.
struct Failure {
    std::string message;
};

// A missing field gives `def`. Infinity comes as a string because JSON has no literal for it. The
// strings are accepted for whichever field is asked for, so Read must check time and value again.
float Number(const nlohmann::json& key, const char* field, float def, const std::string& where) {
    auto it = key.find(field);
    if (it == key.end()) return def;
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        if (s == "inf" || s == "+inf") return std::numeric_limits<float>::infinity();
        if (s == "-inf") return -std::numeric_limits<float>::infinity();
    }
    if (!it->is_number()) throw Failure{where + "." + field + " must be a number"};
    float v = it->get<float>();
    if (!std::isfinite(v)) throw Failure{where + "." + field + " must be finite"};
    return v;
}

std::optional<CurveWrap> WrapFromName(std::string_view name) {
    if (name == "clamp") return CurveWrap::Clamp;
    if (name == "loop") return CurveWrap::Loop;
    if (name == "pingpong") return CurveWrap::PingPong;
    return std::nullopt;
}

// A missing field means Clamp. A value that is not a string ends in the same error as an unknown
// name.
CurveWrap Wrap(const nlohmann::json& obj, const char* field, const std::string& source) {
    auto it = obj.find(field);
    if (it == obj.end()) return CurveWrap::Clamp;
    auto w = it->is_string() ? WrapFromName(it->get_ref<const std::string&>()) : std::nullopt;
    if (!w) throw Failure{source + ": " + field + " must be \"clamp\", \"loop\" or \"pingpong\""};
    return *w;
}

AnimationCurve Read(const nlohmann::json& node, const std::string& source) {
    const nlohmann::json* keys = &node;
    if (node.is_object()) {
        // Unknown names are refused so that a misspelt optional field does not silently fall back
        // to its default.
        for (auto& [name, value] : node.items())
            if (name != "keys" && name != "preWrap" && name != "postWrap")
                throw Failure{source + ": unknown field '" + name + "'"};
        auto it = node.find("keys");
        if (it == node.end()) throw Failure{source + ": a curve object needs \"keys\""};
        keys = &*it;
    }
    if (!keys->is_array() || keys->empty()) throw Failure{source + ": a curve needs a non-empty array of keys"};
    AnimationCurve curve;
    // Starting below every finite time lets the first key have a negative time.
    float lastTime = -std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < keys->size(); ++i) {
        const nlohmann::json& k = (*keys)[i];
        std::string where = source + ": keys[" + std::to_string(i) + "]";
        if (!k.is_object()) throw Failure{where + " must be an object"};
        for (auto& [name, value] : k.items())
            if (name != "time" && name != "value" && name != "inTangent" && name != "outTangent")
                throw Failure{where + ": unknown field '" + name + "'"};
        if (!k.contains("time") || !k.contains("value")) throw Failure{where + " needs \"time\" and \"value\""};
        CurveKey key{Number(k, "time", 0, where), Number(k, "value", 0, where), Number(k, "inTangent", 0, where),
                     Number(k, "outTangent", 0, where)};
        if (!std::isfinite(key.time) || !std::isfinite(key.value))
            throw Failure{where + ": time and value must be finite"};
        // Equal times are refused too, since AddKey would replace the earlier key without a word:
        // times 0, 1, 1 fail at keys[2].
        if (key.time <= lastTime) throw Failure{where + ".time must be greater than the key before"};
        lastTime = key.time;
        curve.AddKey(key);
    }
    // A bare array has no place for wrap modes and keeps the curve's default, Clamp at both ends.
    if (node.is_object()) {
        curve.preWrap = Wrap(node, "preWrap", source);
        curve.postWrap = Wrap(node, "postWrap", source);
    }
    return curve;
}

}  // namespace

std::optional<AnimationCurve> ReadAnimationCurve(const nlohmann::json& node, const std::string& source,
                                                 std::string* error) {
    try {
        return Read(node, source);
    } catch (const Failure& f) {
        // Written only on failure; after a success the caller's string is unchanged.
        if (error) *error = f.message;
    }
    return std::nullopt;
}

std::optional<AnimationCurve> ParseAnimationCurve(std::string_view text, const std::string& source,
                                                  std::string* error) {
    // With exceptions turned off, a syntax error comes back as a discarded value, which must be
    // tested before the node is used.
    nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
    if (node.is_discarded()) {
        if (error) *error = source + ": JSON syntax error";
        return std::nullopt;
    }
    return ReadAnimationCurve(node, source, error);
}

}  // namespace engine
