#pragma once
namespace engine {
class GameObject;
}

namespace pofo {

class PlayerPotionAnim;

// The potion show's overlays on their own canvas (over the house, under the pop-ups): the
// black veil, the shock flash, the vignette, Pofo's glowing eyes, ashes, soot on the room
// and the final notice whose button rebuilds the house. `houseCanvas` is what hides during
// the show; Pofo and the room are found by name.
PlayerPotionAnim& BuildPotionShow(engine::GameObject& houseCanvas);

}  // namespace pofo
