#pragma once
// One crate offer of the companion shop: pay, put the companion away, drop the crate next to
// the companion's spot and keep the shop closed until it is opened.
#include "engine/core/Component.h"
#include "game/companions/PetTypes.h"

namespace engine {
class GameObject;
}

namespace pofo {

class MascotLootboxStoreItem : public engine::Component {
public:
    int itemPrice = 0;
    PetSpecie petSpecie = PetSpecie::Cat;
    engine::GameObject* storePanel = nullptr;

    // Whether this species' crate can be drawn at all (enough entries, a positive total).
    bool Offerable() const;
    // "bought", "refused" (short of coins) or "disabled".
    const char* BuyItem();
    // After paying: the companion away, the crate in the room, the shop closed.
    void ItemBought();
};

}  // namespace pofo
