#pragma once
// Puts the companions into the house: the companion object that follows Pofo between rooms,
// its screens, the entry buttons in the garden and a crate bought but not yet claimed.
// Call once the rooms are built (BuildHome).
namespace engine {
class GameObject;
}

namespace pofo {
void InstallCompanions(engine::GameObject& canvas);
}
