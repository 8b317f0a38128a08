#pragma once
// The companions' screens, under the house canvas:
//   Canvas/PetShop (DisableMascotStoreButton): Panel/Offers/<Specie>/Buy (MascotLootboxStoreItem)
//   Canvas/Lootbox (OpenLootbox): Panel/{Box, Picture, Name, Category, NewButtons/Claim,
//     OwnedButtons/Claim, SpinAgain}
//   Canvas/PetCollection: Panel/Tabs/<Specie>, Panel/Page<Specie>/<asset>/Equip (MascotEquip),
//     Panel/Customize
//   Canvas/PetAccessories: Panel/Title (ChangeTitleByMascot), Panel/Items/<i>/{Buy, Equip}
#include <string>

#include "game/companions/PetCatalogue.h"
#include "game/ui/UiKit.h"

namespace engine {
class GameObject;
}

namespace pofo {

engine::GameObject& BuildCrateShop(engine::GameObject& canvas, const PetCatalogue& catalogue);
engine::GameObject& BuildLootboxScreen(engine::GameObject& canvas, const PetCatalogue& catalogue);
engine::GameObject& BuildCollectionScreen(engine::GameObject& canvas, const PetCatalogue& catalogue);
engine::GameObject& BuildAccessoryScreen(engine::GameObject& canvas, const PetCatalogue& catalogue);
// The shop's and the collection's entry buttons in `parent` (a room's interface group), and the
// customization button in the collection (shown while a companion is out).
void BuildCompanionButtons(engine::GameObject& parent, engine::GameObject& shop, engine::GameObject& collection,
                           engine::GameObject& accessories);

}  // namespace pofo

namespace pofo {
// A dimmed full-screen root named `rootName` with a cream panel, its title and a close button;
// returns the panel. The root starts hidden and lies over everything built before it.
engine::GameObject& CompanionPanel(engine::GameObject& canvas, const std::string& rootName, const std::string& title);
// The screens' label look: a size, a colour and the outline for text over art.
ui::LabelStyle Style(float size, engine::Color color = engine::colors::White, bool outline = true);
}  // namespace pofo
