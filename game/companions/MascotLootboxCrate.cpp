/*
 * Places a crate in the room and turns a tap on it into the lootbox reveal. DropNearCompanion
 * builds the object at its resting spot, Start plays the fall towards that spot, Update looks for
 * a new touch on it, and CrateOpen hands the species and colour to OpenLootbox before destroying
 * the crate. The static instance refers to the latest crate, and opened_ keeps later taps from
 * opening it again.
 */
#include "game/companions/MascotLootboxCrate.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "game/companions/CompanionArt.h"
#include "game/companions/DisableMascotStoreButton.h"
#include "game/companions/OpenLootbox.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/PetFollowPlayer.h"
#include "game/pet/PetCamera.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

MascotLootboxCrate& MascotLootboxCrate::DropNearCompanion(PetSpecie specie, bool fall) {
    // The pointer is set to the new crate further down, and OnDestroy compares before clearing, so
    // the old crate's tear-down cannot wipe the new one whenever it runs.
    if (instance) engine::GameObject::Destroy(&instance->gameObject());
    engine::Vec3 at{-3.f, -6.3f, 0};
    int room = 0;
    if (PetFollowPlayer* f = PetFollowPlayer::instance) {
        room = f->currentPos;
        at = f->GetSide(room, true);
        f->gameObject().SetActive(false);
    }
    engine::GameObject& g = engine::GameObject::Create("PetCrate");
    g.transform().SetPosition(at);
    auto& sr = g.AddComponent<engine::SpriteRenderer>();
    sr.size = {kWidth, kWidth};
    sr.pivot = {0.5f, 0.f};
    sr.sortingOrder = 29;
    auto& crate = g.AddComponent<MascotLootboxCrate>();
    crate.rend = &sr;
    crate.currentSpecie = specie;
    crate.room = room;
    crate.fall = fall;
    instance = &crate;
    crate.ApplyCurrentDesign();
    return crate;
}

void MascotLootboxCrate::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MascotLootboxCrate::ApplyCurrentDesign() {
    if (!rend) return;
    const PetCatalogue& cat = PetAppereance::instance ? *PetAppereance::instance->petCategories : PetCatalogue::Shipped();
    // A species without a design keeps the plain crate.
    const MascotDesignCrate* d = cat.GetDesign(currentSpecie);
    const engine::Color color = d ? d->petColor : engine::Color::Hex(0xC98A4B);
    rend->drawing = std::make_shared<engine::Drawing>(art::CratePicture(currentSpecie, color));
}

void MascotLootboxCrate::Start() {
    if (auto* bank = PlayerSoundBank::instance()) bank->PlaySound("BoxCrateFall");
    ApplyCurrentDesign();
    if (!fall) {
        landed_ = true;
        return;
    }
    // The position given by DropNearCompanion is the landing point: a crate resting at y = -6.3
    // starts at -0.3 and falls 6 units. Moving the object before Start therefore moves the landing
    // too.
    const engine::Vec3 rest = transform().position();
    transform().SetPosition({rest.x, rest.y + kFallHeight, rest.z});
    engine::Tweens::Move(transform(), rest, kFallSeconds).SetEase(engine::Ease::OutBounce).OnComplete([this] { landed_ = true; });
}

bool MascotLootboxCrate::Hits(engine::Vec2 world) const {
    const engine::Vec3 p = transform().position();
    // The position is the bottom centre, matching the sprite's pivot. At (-3, -6.3) the crate is
    // hit for x from -4.1 to -1.9 and y from -6.3 to about -4.28. The live position is used, so
    // the area follows a falling crate.
    return world.x >= p.x - kWidth / 2 && world.x <= p.x + kWidth / 2 && world.y >= p.y && world.y <= p.y + kWidth * 0.92f;
}

void MascotLootboxCrate::Update() {
    if (opened_) return;
    for (const engine::Touch& t : engine::Input::touches()) {
        // A finger on a screen over the crate is that screen's.
        if (t.phase != engine::TouchPhase::Began || engine::ui::EventSystem::IsPointerOverGameObject(t.fingerId)) continue;
        auto w = CanvasToWorld(t.canvasPosition);
        if (w && Hits({w->x, w->y})) {
            TryOpenCrate();
            return;
        }
    }
}

void MascotLootboxCrate::TryOpenCrate() {
    if (!opened_) CrateOpen();
}

void MascotLootboxCrate::CrateOpen() {
    // Set first, so that Update and TryOpenCrate ignore the crate from here on.
    opened_ = true;
    if (DisableMascotStoreButton::instance) DisableMascotStoreButton::instance->EnableButton();
    const PetCatalogue& cat = PetAppereance::instance ? *PetAppereance::instance->petCategories : PetCatalogue::Shipped();
    const MascotDesignCrate* d = cat.GetDesign(currentSpecie);
    // The pending-crate record is left in place here; OpenLootbox::Claim clears it once the
    // companion has been unlocked. The last argument permits a spin again.
    if (OpenLootbox* box = OpenLootbox::instance)
        box->OpenLootboxAnim(currentSpecie, d ? std::optional<engine::Color>(d->petColor) : std::nullopt, true);
    engine::GameObject::Destroy(&gameObject());
}

}  // namespace pofo
