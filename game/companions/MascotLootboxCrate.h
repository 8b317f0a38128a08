#pragma once
// The bought crate lying in the room: it drops in next to the companion's spot, wears its
// species' colour and face, and opens on a tap.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/companions/PetTypes.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

class MascotLootboxCrate : public engine::Component {
public:
    static inline MascotLootboxCrate* instance = nullptr;
    static constexpr float kFallSeconds = 0.6f, kFallHeight = 6.f;
    static constexpr float kWidth = 2.2f;

    PetSpecie currentSpecie = PetSpecie::Cat;
    engine::SpriteRenderer* rend = nullptr;
    int room = 0;
    bool fall = true;

    // A crate at the follower's left spot of its room (hiding the follower); `fall` drops it
    // from above with its sound, else it is simply there (a crate brought back at start).
    static MascotLootboxCrate& DropNearCompanion(PetSpecie specie, bool fall);

    void ApplyCurrentDesign();
    // Whether a pointer at this world point hits the crate.
    bool Hits(engine::Vec2 world) const;
    void TryOpenCrate();
    void CrateOpen();
    bool landed() const { return landed_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool landed_ = false;
    bool opened_ = false;
};

}  // namespace pofo
