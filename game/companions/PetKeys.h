#pragma once
// The companions' saved keys, in one place. A species is written by its number; keys written
// with its name (an older form) are read too.
#include <optional>
#include <string>
#include <string_view>

#include "game/companions/PetTypes.h"

namespace pofo {

struct PetRef {
    PetSpecie specie = PetSpecie::Cat;
    std::string assetName;
};

class PetKeys {
public:
    static std::string UnlockKey(PetSpecie specie, std::string_view assetName);
    static bool IsUnlocked(PetSpecie specie, std::string_view assetName);
    static void Unlock(PetSpecie specie, std::string_view assetName);

    // "currentPet": species number + "_" + asset name.
    static std::string CurrentValue(PetSpecie specie, std::string_view assetName);
    static void SetCurrent(PetSpecie specie, std::string_view assetName);
    // The stored companion, or nullopt when absent or unreadable (no "_", an unknown species,
    // an empty name).
    static std::optional<PetRef> ReadCurrent();
    static std::optional<PetRef> ParseCurrent(std::string_view value);
    static bool HasCurrent() { return ReadCurrent().has_value(); }
    static void ClearCurrent();

    // "PetAcs_" + asset name: the worn accessory's index; -1 when absent or unreadable.
    static std::string AccessoryKey(std::string_view assetName);
    static int ReadAccessory(std::string_view assetName);
    static std::string BoughtAccessoryKey(std::string_view assetName, std::string_view accessoryName);

    // A bought crate not yet claimed, so that a quit between buying and claiming loses nothing.
    static constexpr const char* kPendingCrate = "pendingPetCrate";
    static std::optional<PetSpecie> PendingCrate();
    static void SetPendingCrate(PetSpecie specie);
    static void ClearPendingCrate();
};

}  // namespace pofo
