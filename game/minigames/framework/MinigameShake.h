#pragma once
// The camera shakes the minigames use, on the scene's main camera.
namespace pofo {

class MinigameShake {
public:
    static void Explosion();
    static void Light();
};

}  // namespace pofo
