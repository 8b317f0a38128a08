/*
 * Switches a group of shop buttons off and on together. The state is also kept in disabled_, which
 * MascotLootboxStoreItem::BuyItem reads before it charges.
 */
#include "game/companions/DisableMascotStoreButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/companions/MascotLootboxStoreItem.h"

namespace pofo {

void DisableMascotStoreButton::Awake() { instance = this; }
void DisableMascotStoreButton::OnDestroy() {
    // A later component may already have taken over the pointer, so it is cleared just when it
    // still refers to this one.
    if (instance == this) instance = nullptr;
}

void DisableMascotStoreButton::DisableButton() {
    disabled_ = true;
    for (auto* b : buttons)
        if (b) b->SetInteractable(false);
}

void DisableMascotStoreButton::EnableButton() {
    disabled_ = false;
    // An offer whose crate cannot be drawn stays off.
    for (auto* b : buttons)
        if (b) {
            auto* offer = b->gameObject().GetComponent<MascotLootboxStoreItem>();
            b->SetInteractable(!offer || offer->Offerable());
        }
}

}  // namespace pofo
