/*
 * Translates teams to and from text and keeps the picked team as a number in the preferences. The
 * three text tables are indexed by the enumerator's value, so a new team needs an entry at the
 * same position in each, and kFutbolTeamCount must grow with them. Saved numbers use those values
 * too, so renumbering would change what an existing save means.
 */
#include "game/core/FutbolTeam.h"

#include <vector>

#include "engine/store/Prefs.h"

namespace pofo {
namespace {
const char* kNames[] = {"Undefined", "PofoFC", "Argentina", "Boca", "Mexico", "Chile", "España", "Colombia", "Riverplate"};
const char* kEnumNames[] = {"Undefined", "PofoFC", "Argentina", "Boca", "Mexico", "Chile", "Spain", "Colombia", "Riverplate"};
const char* kLabels[] = {"UNDEFINED", "POFOFC", "ARGENTINA", "BOCA", "MEXICO", "CHILE", "ESPAÑA", "COLOMBIA", "RIVERPLATE"};

// Anything outside 0..8 becomes 0, the "Undefined" entry, which keeps the table reads in bounds.
int Index(FutbolTeam team) {
    const int i = int(team);
    return i >= 0 && i <= kFutbolTeamCount ? i : 0;
}
}  // namespace

std::string FutbolTeams::Name(FutbolTeam team) { return kNames[Index(team)]; }
std::string FutbolTeams::Label(FutbolTeam team) { return kLabels[Index(team)]; }

const char* FutbolTeams::EnumName(FutbolTeam team) { return kEnumNames[Index(team)]; }

std::optional<FutbolTeam> FutbolTeams::FromEnumName(std::string_view name) {
    for (int t = 1; t <= kFutbolTeamCount; ++t)
        if (name == kEnumNames[t]) return FutbolTeam(t);
    return std::nullopt;
}

FutbolTeam FutbolTeams::Saved() {
    const int v = engine::Prefs::GetInt("GameSelectedTeam", 1);
    return v >= 1 && v <= kFutbolTeamCount ? FutbolTeam(v) : FutbolTeam::PofoFC;
}

void FutbolTeams::Save(FutbolTeam team) {
    engine::Prefs::SetInt("GameSelectedTeam", int(team));
    engine::Prefs::Save();  // the house reads it for the shirt
}

FutbolTeam FutbolTeams::DrawOther(FutbolTeam except, const std::function<float()>& random) {
    std::vector<int> left;
    for (int t = 1; t <= kFutbolTeamCount; ++t)
        if (t != int(except)) left.push_back(t);
    // With one of the eight teams left out, a draw of 0.5 gives int(3.5) = 3, the fourth remaining
    // team.
    int pick = int(random() * float(left.size()));
    // A draw of exactly 1 would give index 7 of 7.
    if (pick >= int(left.size())) pick = int(left.size()) - 1;
    if (pick < 0) pick = 0;
    return FutbolTeam(left[size_t(pick)]);
}

}  // namespace pofo
