#pragma once
// Screen effects the pet's moments share.
namespace pofo {

class PetEffects {
public:
    // The main camera's explosion-preset shake (evolution flashes, potion deaths).
    static void ExplosionShake();
};

}  // namespace pofo
