#pragma once
// The football teams, shared by the football game, its tournaments and the wardrobe. The
// game's pick ("GameSelectedTeam") colours Pofo's shirt on the pitch; at home the worn team
// shirt is "FutbolTeam".
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pofo {

enum class FutbolTeam { Undefined = 0, PofoFC = 1, Argentina = 2, Boca = 3, Mexico = 4, Chile = 5, Spain = 6,
                        Colombia = 7, Riverplate = 8 };

constexpr int kFutbolTeamCount = 8;

struct FutbolTeams {
    // "España" for Spain, else the enumerator's name.
    static std::string Name(FutbolTeam team);
    // The name as labels show it: upper case, "ESPAÑA" for Spain.
    static std::string Label(FutbolTeam team);
    // The enumerator's name ("Spain"), as content files write it.
    static const char* EnumName(FutbolTeam team);
    // A team 1..8 by its enumerator's name; nothing for Undefined or an unknown name.
    static std::optional<FutbolTeam> FromEnumName(std::string_view name);
    // The saved pick ("GameSelectedTeam"); a value outside 1..8 reads as team 1.
    static FutbolTeam Saved();
    static void Save(FutbolTeam team);
    // A team drawn uniformly from those that are not `except` (one draw, never a redraw loop).
    static FutbolTeam DrawOther(FutbolTeam except, const std::function<float()>& random);
};

}  // namespace pofo
