/*
 * Turns the enumerations into names and back through one array each, where a name's position is
 * its enumerator's number. Two templates do the work for both directions, and the public functions
 * only choose the array.
 */
#include "game/companions/PetTypes.h"

#include <array>
#include <charconv>

namespace pofo {
namespace {

// Keep the order of the enumerators: a name inserted in the middle shifts the later ones. One name
// too many fails to compile, but one too few leaves an empty entry at the end.
constexpr std::array<std::string_view, kPetSpecieCount> kSpecies{"Cat", "Dog", "Raccoon", "Hamster", "Bunny"};
constexpr std::array<std::string_view, kPetCategoryCount> kCategories{"Common", "Rare", "Epic", "Legendary"};
constexpr std::array<std::string_view, kPetTypeCount> kTypes{
    "Tabby", "Orange", "White", "Siamese", "Tuxedo", "Gold", "Diamond", "GermanShepherd", "GoldenRetriever",
    "Bulldog", "Husky", "Chihuahua", "Normal", "Cyan", "Purple", "Green", "Red"};

template <class E, size_t N>
std::optional<E> Lookup(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return E(int32_t(i));
    return std::nullopt;
}

template <size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, int32_t v) {
    // A value outside the array gives an empty view.
    return v >= 0 && size_t(v) < N ? names[size_t(v)] : std::string_view{};
}

}  // namespace

std::string_view SpecieName(PetSpecie s) { return NameOf(kSpecies, int32_t(s)); }
std::string_view CategoryName(PetCategory c) { return NameOf(kCategories, int32_t(c)); }
std::string_view TypeName(PetType t) { return NameOf(kTypes, int32_t(t)); }
std::optional<PetSpecie> SpecieFromName(std::string_view n) { return Lookup<PetSpecie>(kSpecies, n); }
std::optional<PetCategory> CategoryFromName(std::string_view n) { return Lookup<PetCategory>(kCategories, n); }
std::optional<PetType> TypeFromName(std::string_view n) { return Lookup<PetType>(kTypes, n); }

std::optional<PetSpecie> SpecieFromText(std::string_view text) {
    int v = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // A text that is wholly a number isn't tried as a name: "3" gives Hamster, "7" nullopt.
    if (ec == std::errc() && end == text.data() + text.size()) {
        if (v >= 0 && v < kPetSpecieCount) return PetSpecie(v);
        return std::nullopt;
    }
    return SpecieFromName(text);
}

}  // namespace pofo
