/*
 * Lets the player change a room's floor, wall and ceiling looks, with swatches as previews and a
 * shop list for each surface. EditRoom switches the panels and refreshes the previews, while each
 * RoomEditItem handles buying and equipping one look. What is equipped is read from
 * RoomWallUpdater and purchases from Prefs. The swatch painter gets its choice through two
 * material values that SetSwatch writes.
 */
#include "game/home/EditRoom.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/home/CameraModePerspectives.h"
#include "game/home/HouseRoomArt.h"
#include "game/home/RoomChanging.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

namespace {
// Falls back to room 0 when there is no rig.
int CurrentRoom() { return RoomChanging::instance ? RoomChanging::instance->roomIndex : 0; }

void Swatch(engine::Canvas& c, const engine::Material& m, engine::Vec2) {
    // The material carries both numbers as floats, so they are rounded back to integers. Kind 0
    // replaces the floor, 1 the wall and any other value the ceiling.
    int kind = int(std::lround(m.GetFloat("_Kind", 0.f))), index = int(std::lround(m.GetFloat("_Index", 0.f)));
    // The bathroom's shell with the one look swapped in.
    art::RoomSurfaces s = art::DefaultRoomSurfaces(3);
    (kind == 0 ? s.floor : kind == 1 ? s.wall : s.ceiling) = index;
    art::DrawRoomShell(c, s, false);
}
}  // namespace

const engine::Drawing& SurfaceSwatch() {
    // The input names have to match those that SetSwatch writes and Swatch reads.
    static const engine::Drawing d{"SurfaceSwatch", {1080.f, 1920.f}, Swatch, std::vector<engine::DrawingInput>{{"_Kind"}, {"_Index"}}};
    return d;
}

void SetSwatch(engine::Material& m, ShopType kind, int index) {
    m.SetFloat("_Kind", float(int(kind)));
    m.SetFloat("_Index", float(index));
}

void EditRoom::Awake() { instance = this; }
void EditRoom::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void EditRoom::OnEnable() {
    // Opening the screen moves the camera, brings previews and gold label up to date, and starts
    // with the shops closed.
    if (CameraModePerspectives::instance) CameraModePerspectives::instance->RoomEditMode();
    RefreshImages();
    RefreshGoldMode();
    CloseShop();
}

void EditRoom::OpenShop(int n) {
    if (previewPanel) previewPanel->SetActive(false);
    if (n < 0 || n > 2) return;
    // At most one shop is open: choosing 1 shows the walls and hides the other two.
    if (floorShop) floorShop->SetActive(n == 0);
    if (wallShop) wallShop->SetActive(n == 1);
    if (ceilingShop) ceilingShop->SetActive(n == 2);
}

void EditRoom::CloseShop() {
    if (previewPanel) previewPanel->SetActive(true);
    for (engine::GameObject* g : {floorShop, wallShop, ceilingShop})
        if (g) g->SetActive(false);
}

void EditRoom::RefreshImages() {
    RoomWallUpdater* walls = RoomWallUpdater::instance;
    if (!walls) return;
    const std::pair<engine::ui::Image*, ShopType> previews[] = {
        {floorPreview, ShopType::Floor}, {wallPreview, ShopType::Wall}, {ceilingPreview, ShopType::Ceiling}};
    // Each preview shows the look now used in the current room, so this has to run again after a
    // change.
    for (auto [image, kind] : previews)
        if (image) SetSwatch(image->material(), kind, walls->CurrentIndex(kind, CurrentRoom()));
}

void EditRoom::RefreshGoldMode() {
    if (goldModeEquippedText) goldModeEquippedText->SetText(RoomWallUpdater::IsGoldMode() ? "QUITAR" : "ACTIVAR");
}

void EditRoom::SetGoldMode(bool on) {
    if (RoomWallUpdater::instance) RoomWallUpdater::instance->SetGoldMode(on);
    RefreshGoldMode();
}

// The surface type is part of the key, so equal texture names on two surfaces are bought
// separately: type 1 with "Brick" gives "purchased1_Brick".
std::string RoomEditItem::GetItemKey() const { return "purchased" + std::to_string(int(shopType)) + "_" + textureName; }

// A price of zero or less counts as owned, with nothing stored.
bool RoomEditItem::IsPurchased() const { return price <= 0 || engine::Prefs::GetInt(GetItemKey(), 0) == 1; }

bool RoomEditItem::IsEquipped() const {
    RoomWallUpdater* walls = RoomWallUpdater::instance;
    return walls && walls->GetCurrentTexture(shopType, CurrentRoom()) == textureName;
}

void RoomEditItem::BuyItem() {
    // Stops an owned look from being charged twice.
    if (IsPurchased()) return;
    if (EconomySystem::Buy(price)) {
        engine::Prefs::SetInt(GetItemKey(), 1);
        engine::Prefs::Save();
    } else {
        PopUpManager::ShowNotEnoughMoneyPopUp(PopupCurrency::Money);
    }
}

void RoomEditItem::EquipItem() {
    if (!IsPurchased()) return;
    // The texture is set first because both the previews and this item's buttons read the equipped
    // look back from RoomWallUpdater.
    if (RoomWallUpdater::instance) RoomWallUpdater::instance->SetTexture(shopType, textureName, CurrentRoom());
    if (EditRoom::instance) EditRoom::instance->RefreshImages();
    UpdateUI();
}

void RoomEditItem::UpdateUI() {
    // Equipped is judged for the current room, so the same item can be equipped in one room and
    // available in another.
    bool bought = IsPurchased(), equipped = IsEquipped();
    if (buyButton) buyButton->gameObject().SetActive(!bought);
    if (equipButton) {
        equipButton->gameObject().SetActive(bought);
        equipButton->SetInteractable(!equipped);
    }
    if (equipPicture) equipPicture->SetEnabled(!equipped);
}

}  // namespace pofo
