#include "game/companions/CompanionsInstall.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/CompanionConsole.h"
#include "game/companions/CompanionScreens.h"
#include "game/companions/MascotLootboxCrate.h"
#include "game/companions/OpenLootbox.h"
#include "game/companions/PetAccesories.h"
#include "game/companions/PetAnimation.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetCrateRestore.h"
#include "game/companions/PetFollowPlayer.h"
#include "game/companions/PetKeys.h"
#include "game/home/RoomChanging.h"

namespace pofo {

using engine::GameObject;

namespace {

void FollowTheRig(PetFollowPlayer& follow) {
    // The scene is still being built: components have not woken, so the rig is found by name.
    GameObject* rigObject = GameObject::Find("RoomRig");
    RoomChanging* rig = rigObject ? rigObject->GetComponent<RoomChanging>() : nullptr;
    if (!rig) {
        engine::Log::Warning("No room rig: the companion stays in the first room");
        return;
    }
    if (int(follow.petRoomPos.size()) != rig->roomCount())
        engine::Log::Warning("companions/spots.json has " + std::to_string(follow.petRoomPos.size()) + " rooms, the house " +
                             std::to_string(rig->roomCount()) + "; the others use the default spots");
    follow.roomCentreX = [rig](int room) { return rig->RoomX(room); };
    PetFollowPlayer* f = &follow;
    auto place = rig->placeFollower;
    rig->placeFollower = [place, f](int room, bool left) {
        if (place) place(room, left);
        f->InstantPosition(room, left);
    };
    auto walk = rig->followToRoom;
    rig->followToRoom = [walk, f](int room, bool left) {
        if (walk) walk(room, left);
        // A hidden companion just moves along, ready where Pofo is when it comes out.
        if (f->gameObject().activeSelf()) f->PetFollowToRoom(room, left);
        else f->InstantPosition(room, left);
    };
}

}  // namespace

// The companion in the world: Companion (follower, look, accessories) / Scaler / Body (the
// drawing, bobbing) / Accessory<i>.
PetFollowPlayer& BuildCompanionObject(const PetCatalogue& cat) {
    GameObject& root = GameObject::Create("Companion");
    GameObject& scaler = GameObject::Create("Scaler", &root.transform());
    GameObject& body = GameObject::Create("Body", &scaler.transform());
    auto& sr = body.AddComponent<engine::SpriteRenderer>();
    sr.size = {art::kPetWorldSize, art::kPetWorldSize};
    sr.pivot = {0.5f, 0.f};
    // In front of Pofo's side: the companion stands nearer the camera.
    sr.sortingOrder = 30;
    auto& acs = root.AddComponent<PetAccesories>();
    for (int i = 0; i < art::kPetAccessoryCount; ++i) {
        GameObject& a = GameObject::Create("Accessory" + std::to_string(i), &body.transform());
        auto& asr = a.AddComponent<engine::SpriteRenderer>();
        asr.drawing = std::shared_ptr<const engine::Drawing>(std::shared_ptr<void>(), &art::PetAccessory(i));
        asr.sortingOrder = 31;
        a.SetActive(false);
        acs.accesories.push_back(&a);
    }
    auto& anim = root.AddComponent<PetAnimation>();
    anim.body = &body.transform();
    anim.bodyRend = &sr;
    auto& look = root.AddComponent<PetAppereance>();
    look.petCategories = &cat;
    look.petScaler = &scaler.transform();
    look.petBodyRend = &sr;
    auto& follow = root.AddComponent<PetFollowPlayer>();
    follow.petAnimation = &anim;
    follow.petRoomPos = cat.spots;
    // Set here as well: the object may start hidden, before its own Awake.
    PetFollowPlayer::instance = &follow;
    PetAppereance::instance = &look;
    PetAccesories::instance = &acs;
    return follow;
}

void InstallCompanions(GameObject& canvas) {
    const PetCatalogue& cat = PetCatalogue::Shipped();
    // A launch after a crash finds the last run's objects gone without their tear-down.
    MascotLootboxCrate::instance = nullptr;
    OpenLootbox::instance = nullptr;
    PetFollowPlayer& follow = BuildCompanionObject(cat);
    FollowTheRig(follow);
    // Out exactly when a companion is, and no crate waits to be opened.
    follow.gameObject().SetActive(PetAppereance::instance->isOut() && !PetKeys::PendingCrate());

    GameObject& shop = BuildCrateShop(canvas, cat);
    GameObject& collection = BuildCollectionScreen(canvas, cat);
    GameObject& accessories = BuildAccessoryScreen(canvas, cat);
    BuildLootboxScreen(canvas, cat);
    // The garden is where companions play: the entries sit there, left of the room.
    engine::Transform* garden = canvas.transform().Find("PlayMode/RoomUI/Room0");
    BuildCompanionButtons(garden ? garden->gameObject() : canvas, shop, collection, accessories);
    GameObject::Create("PetCrateRestore").AddComponent<PetCrateRestore>();
    RegisterCompanionConsoleCommands();
}

}  // namespace pofo
