/*
 * Turns an icon's name into a prize: the word found in it gives the kind, and what remains once
 * the known words are removed must be a positive whole number.
 */
#include "game/goals/WheelPiece.h"

#include "game/core/Extensions.h"

namespace pofo {
namespace {
// The word must not be empty, or the search would succeed for ever and the loop never end.
void RemoveAll(std::string& text, std::string_view word) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word)) text.erase(at, word.size());
}
}  // namespace

std::optional<WheelPrize> WheelPrize::FromIconName(std::string_view iconName) {
    const std::string name(iconName);
    WheelPrize prize;
    // The first match wins, so a name holding both "MONEY" and "XP" counts as coins.
    if (name.find("MONEY") != std::string::npos) prize.kind = Kind::Coins;
    else if (name.find("XP") != std::string::npos) prize.kind = Kind::Experience;
    else if (name.find("POTION") != std::string::npos) prize.kind = Kind::Potion;
    else return std::nullopt;
    std::string number = name;
    RemoveAll(number, "MONEY");
    RemoveAll(number, "XP");
    RemoveAll(number, "POTION");
    auto n = Extensions::ToInt(number);
    if (!n || *n <= 0) return std::nullopt;
    prize.number = *n;
    return prize;
}

}  // namespace pofo
