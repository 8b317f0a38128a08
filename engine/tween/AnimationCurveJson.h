#pragma once
// Curves in content files. A curve is either an array of keys or an object with the keys and
// its wrap modes:
//   [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 1}, {"time": 1, "value": 1}]
//   {"keys": [...], "preWrap": "clamp", "postWrap": "loop" | "pingpong"}
// Tangents default to 0 (flat); "inf" as a tangent makes a step. Errors name the source and
// the key's index and field, and nothing partial is returned.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tween/AnimationCurve.h"

namespace engine {

std::optional<AnimationCurve> ReadAnimationCurve(const nlohmann::json& node, const std::string& source,
                                                 std::string* error = nullptr);
std::optional<AnimationCurve> ParseAnimationCurve(std::string_view jsonText, const std::string& source,
                                                  std::string* error = nullptr);

}  // namespace engine
