#pragma once
namespace engine {
class GameObject;
}

namespace pofo {

// The kitchen's and the laboratory's shops with their entry buttons (right side), their
// food-consumed listeners (hunger, quests, the stews; the potions) and the screen effects.
void BuildShopButtons(engine::GameObject& canvas);
// Once the rooms are built: each entry button moves into its room's interface (kitchen,
// laboratory, bedroom), so it shows only there.
void HostShopsInRooms(engine::GameObject& canvas);

}  // namespace pofo
