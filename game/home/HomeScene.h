#pragma once
// The house's rooms, camera modes, city map and care tools, put into the house scene:
//   RoomRig (RoomChanging) / MainCamera (CameraModePerspectives)
//   Rooms/Room<i> (the room drawings, 10.8 units apart; room 3 at x = 0), City, MapPoints/<site>
//   Canvas/PlayMode/RoomUI (RoomUIChanger): RoomName, PrevRoom, NextRoom, MapButton,
//     Room<i> groups: Room3/Soap, Room3/Shower, Room2/Light, Room6/Arcade
//   Canvas/DarkRoom (the bedroom's dark overlay), Canvas/MapMode/Screen (the map),
//   Canvas/MapTransition
// Pofo gets its washing, health and sleep components and walks along between rooms.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace pofo {

struct HomePet {
    engine::GameObject* root = nullptr;        // Pofo's body (physics on it)
    engine::GameObject* look = nullptr;        // its drawings, hidden while the furniture editor shows
    std::vector<engine::Material*> materials;  // every layer of its drawing
};

// Call after the play screen ("Canvas/PlayMode"), the status bars and the arcade button are
// built: the room interface goes into the play screen, the arcade into the games room.
void BuildHome(engine::GameObject& canvas, const HomePet& pet);

// The cloud overlay that covers trips across the map; every scene a trip reaches has one.
void BuildMapTransition(engine::GameObject& canvas);
// A site of the map that is not built yet: its name, a word that it opens soon and "Casa",
// the way home.
void BuildSiteComingSoon(engine::GameObject& canvas, const std::string& title);

}  // namespace pofo
