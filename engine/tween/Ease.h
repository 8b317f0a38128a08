#pragma once
// Named ease curves: f(0) = 0, f(1) = 1.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InExpo, OutExpo, InOutExpo,
    InSine, OutSine, InOutSine,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

float Evaluate(Ease ease, float t);
// "OutBack", "Linear", ... (as content files name them).
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
