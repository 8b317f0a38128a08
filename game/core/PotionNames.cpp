/*
 * Looks up potion names and articles by type, with Known guarding the range; the type is the table
 * index, so reordering names changes their meaning.
 */
#include <array>

#include "game/core/Extensions.h"

namespace pofo {
namespace {
constexpr std::array<const char*, 13> kPotionNames = {
    "VENENO MATADOR", "VENENO RADIOACTIVO", "POCION CUADRADA", "POCION SKIBIDI", "POCION BLACK",
    "POCION HOLOGRAMA", "POCION RTX",        "POCION CURADORA", "POCION DEL PEXU", "POCION VENCIDA",
    "POCION GOMB",      "POCION POFO MAMA",  "POCION POFOA"};
bool Known(int type) { return type >= 0 && type < int(kPotionNames.size()); }
}  // namespace

std::string Extensions::GetPotionName(int potionType) { return Known(potionType) ? kPotionNames[size_t(potionType)] : "NOT DEFINED"; }

std::string Extensions::GetPotionNameGender(int potionType) {
    if (!Known(potionType)) return "";
    // Types 0 and 1 are the two "VENENO" names, which are masculine; the rest are "POCION",
    // feminine.
    return potionType <= 1 ? "el " : "la ";
}

}  // namespace pofo
