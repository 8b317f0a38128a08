#pragma once
// Puts the companions into the house: the companion object that follows Pofo between rooms,
// its screens, the entry buttons in the garden and a crate bought but not yet claimed.
// Call once the rooms are built (BuildHome).
namespace engine {
class GameObject;
}

namespace pofo {

class PetCatalogue;
class PetFollowPlayer;

void InstallCompanions(engine::GameObject& canvas);
// The companion in the world, with its follower, look, walk and accessories (hidden or shown by
// the caller; not yet following any rig).
PetFollowPlayer& BuildCompanionObject(const PetCatalogue& catalogue);

}  // namespace pofo
