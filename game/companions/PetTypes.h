#pragma once
// The companions' enumerations, with their names as saved keys and content files spell them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace pofo {

enum class PetSpecie : int32_t { Cat = 0, Dog = 1, Raccoon = 2, Hamster = 3, Bunny = 4 };
inline constexpr int kPetSpecieCount = 5;

enum class PetCategory : int32_t { Common = 0, Rare = 1, Epic = 2, Legendary = 3 };
inline constexpr int kPetCategoryCount = 4;

enum class PetType : int32_t {
    Tabby = 0, Orange = 1, White = 2, Siamese = 3, Tuxedo = 4, Gold = 5, Diamond = 6,
    GermanShepherd = 7, GoldenRetriever = 8, Bulldog = 9, Husky = 10, Chihuahua = 11,
    Normal = 12, Cyan = 13, Purple = 14, Green = 15, Red = 16,
};
inline constexpr int kPetTypeCount = 17;

std::string_view SpecieName(PetSpecie s);
std::string_view CategoryName(PetCategory c);
std::string_view TypeName(PetType t);
std::optional<PetSpecie> SpecieFromName(std::string_view name);
std::optional<PetCategory> CategoryFromName(std::string_view name);
std::optional<PetType> TypeFromName(std::string_view name);
// The species of a decimal number ("3") or a name ("Hamster").
std::optional<PetSpecie> SpecieFromText(std::string_view text);

}  // namespace pofo
