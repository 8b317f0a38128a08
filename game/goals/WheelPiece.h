#pragma once
// A piece of the prize wheel. Its icon's name says the prize: "MONEY50" is 50 coins, "XP20"
// 20 experience, "POTION2" the second prize potion.
#include <optional>
#include <string>
#include <string_view>

namespace pofo {

struct WheelPrize {
    enum class Kind { Coins, Experience, Potion };
    Kind kind = Kind::Coins;
    int number = 0;

    // nullopt when the name names no prize or its number is not a positive integer.
    static std::optional<WheelPrize> FromIconName(std::string_view iconName);
};

struct WheelPiece {
    std::string iconName;
    float chance = 1.f;
    int index = 0;

    std::optional<WheelPrize> prize() const { return WheelPrize::FromIconName(iconName); }
    bool operator==(const WheelPiece& o) const { return iconName == o.iconName && index == o.index; }
};

}  // namespace pofo
