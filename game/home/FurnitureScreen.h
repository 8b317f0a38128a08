#pragma once
// Builds the rooms' customizable furniture from house/furniture.json (a piece needs a known
// picture and at least one valid variant; a refused entry is logged and left out) and the
// furniture editor's screen with its open button beside the room's name.
#include <vector>

namespace engine {
class GameObject;
}

namespace pofo {

// The pieces alone, each under its room's marker (rooms[i] is room i).
void PlaceFurniturePieces(const std::vector<engine::GameObject*>& rooms);
void BuildFurniture(engine::GameObject& canvas, engine::GameObject* playMode, engine::GameObject& roomUi,
                    const std::vector<engine::GameObject*>& rooms, engine::GameObject* pofoLook);

}  // namespace pofo
