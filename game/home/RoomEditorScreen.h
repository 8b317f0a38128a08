#pragma once
// Builds the surface editor: its open button beside the room's name, and the screen with the
// three previews, the lists of looks with their prices from house/surfaces.json, and the gold
// switch. A look without a valid price (missing, not a number, negative) is not offered.
#include <vector>

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

// `rooms` are the nine rooms' pictures, by index.
void BuildRoomEditor(engine::GameObject& canvas, engine::GameObject* playMode, engine::GameObject& roomUi,
                     const std::vector<engine::SpriteRenderer*>& rooms);

}  // namespace pofo
