#pragma once
// The accessory objects on the companion; at most one shows. The worn one is remembered per
// companion under "PetAcs_" + its asset name.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/companions/PetTypes.h"

namespace engine {
class GameObject;
}

namespace pofo {

class PetAccesories : public engine::Component {
public:
    static inline PetAccesories* instance = nullptr;
    std::vector<engine::GameObject*> accesories;  // scene data, in accessory order

    // Stores i for the current companion, then shows object i alone (none when out of range).
    void SetAccesory(int i);
    // The stored index (-1 when absent or unreadable), applied and so written back.
    void LoadCurrentAccesory();
    int GetCurrentAccesoryIndex() const;
    void DecodeCurrentItems(const std::string& text);
    // Moves the accessory objects to where they sit on this species.
    void PlaceFor(PetSpecie specie);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace pofo
