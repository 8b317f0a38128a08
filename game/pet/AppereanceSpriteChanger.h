#pragma once
// Puts the picture of the current state on a sprite renderer (its RTX counterpart when the
// RTX look is on and one exists). A state without an entry leaves the picture as it is.
#include <vector>

#include "game/pet/AppereanceChanger.h"

namespace pofo {

struct StateSprite {
    PofoState state = PofoState::Normal;
    PetSprite sprite;
    PetSprite rtxCounterpart;  // may be null
};

class AppereanceSpriteChanger : public AppereanceChanger {
public:
    std::vector<StateSprite> entries;               // scene data
    engine::SpriteRenderer* spriteRenderer = nullptr;  // its own object's when unset

    void ChangeAppereance(PofoState state) override;
};

// The first entry whose key is `value`, or null.
template <class Entry, class Key>
const Entry* FirstWith(const std::vector<Entry>& entries, Key Entry::*field, Key value) {
    for (const Entry& e : entries)
        if (e.*field == value) return &e;
    return nullptr;
}

// Puts the picture of the first entry keyed `value` (or its RTX counterpart) on the changer's
// renderer; nothing without such an entry.
template <class Entry, class Key>
void ShowSpriteOf(engine::Component& changer, engine::SpriteRenderer* set, const std::vector<Entry>& entries,
                  Key Entry::*field, Key value);

}  // namespace pofo
