/*
 * Turns saved choices into what each room's material shows. Choices live in Prefs as catalogue
 * indices, and Apply reads them back through CurrentIndex, so SetTexture and SetGoldMode save
 * first and then apply. The same class opens and closes the editor by swapping the play and edit
 * objects. The small helpers at the top map a surface kind to its shader input, its number of
 * looks and their names.
 */
#include "game/home/RoomWallUpdater.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "game/home/CameraModePerspectives.h"
#include "game/home/HouseRoomArt.h"
#include "game/home/RoomChanging.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

namespace {
std::string_view InputOf(ShopType kind) {
    switch (kind) {
        case ShopType::Floor: return art::kRoomFloorIndex;
        case ShopType::Wall: return art::kRoomWallIndex;
        case ShopType::Ceiling: return art::kRoomCeilingIndex;
    }
    return {};
}
int CountOf(ShopType kind) {
    return kind == ShopType::Floor ? art::FloorStyleCount() : kind == ShopType::Wall ? art::WallStyleCount() : art::CeilingStyleCount();
}
std::string_view NameOf(ShopType kind, int i) {
    return kind == ShopType::Floor ? art::FloorStyleName(i) : kind == ShopType::Wall ? art::WallStyleName(i) : art::CeilingStyleName(i);
}
void ShowObject(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

int RoomWalls::Default(ShopType kind) const {
    return kind == ShopType::Floor ? floorDefault : kind == ShopType::Wall ? wallDefault : ceilingDefault;
}
bool RoomWalls::Editable(ShopType kind) const {
    return kind == ShopType::Floor ? floorEditable : kind == ShopType::Wall ? wallEditable : ceilingEditable;
}
// The key is where the choice is stored, so changing a suffix would drop saved looks.
std::string RoomWalls::Key(ShopType kind) const {
    return roomName + (kind == ShopType::Floor ? "FloorTex" : kind == ShopType::Wall ? "WallTex" : "CeilingTex");
}

// Index order matters beyond display: saved choices are indices, so reordering a catalogue changes
// what players see in their rooms.
std::vector<std::string> RoomWallUpdater::Catalogue(ShopType kind) {
    std::vector<std::string> names;
    for (int i = 0; i < CountOf(kind); ++i) names.emplace_back(NameOf(kind, i));
    return names;
}

// Names must match exactly, and the first match wins; -1 means there is none.
int RoomWallUpdater::FindTextureIndex(std::string_view name, ShopType kind) {
    for (int i = 0; i < CountOf(kind); ++i)
        if (NameOf(kind, i) == name) return i;
    return -1;
}

void RoomWallUpdater::Awake() { instance = this; }
void RoomWallUpdater::OnDestroy() {
    if (instance == this) instance = nullptr;
}
void RoomWallUpdater::Start() { ApplyAll(); }

int RoomWallUpdater::CurrentIndex(ShopType kind, int room) const {
    if (room < 0 || room >= int(roomWalls.size())) return 0;
    const RoomWalls& w = roomWalls[size_t(room)];
    // The default is checked as well, and becomes 0 when it lies outside the catalogue, so the
    // fallback below can rely on it.
    int def = w.Default(kind) >= 0 && w.Default(kind) < CountOf(kind) ? w.Default(kind) : 0;
    int saved = engine::Prefs::GetInt(w.Key(kind), def);
    // With five looks and a default of 2, a saved 7 shows look 2. The saved value itself is left
    // as it is.
    return saved >= 0 && saved < CountOf(kind) ? saved : def;
}

std::string RoomWallUpdater::GetCurrentTexture(ShopType kind, int room) const { return std::string(NameOf(kind, CurrentIndex(kind, room))); }

bool RoomWallUpdater::IsGoldMode() { return engine::Prefs::GetInt("WallsGoldMode", 0) == 1; }

// The caller must pass a valid room index, as it is not checked here. A room without a picture is
// skipped.
void RoomWallUpdater::Apply(int room) {
    const RoomWalls& w = roomWalls[size_t(room)];
    if (!w.roomMesh) return;
    for (ShopType kind : {ShopType::Floor, ShopType::Wall, ShopType::Ceiling})
        w.roomMesh->material.SetFloat(InputOf(kind), float(CurrentIndex(kind, room)));
    // Both branches are needed: the material keeps its keyword, so switching gold off has to
    // remove it.
    if (IsGoldMode()) w.roomMesh->material.EnableKeyword(art::kRoomGold);
    else w.roomMesh->material.DisableKeyword(art::kRoomGold);
}

void RoomWallUpdater::ApplyAll() {
    for (int i = 0; i < int(roomWalls.size()); ++i) Apply(i);
}

void RoomWallUpdater::SetTexture(ShopType kind, std::string_view name, int room) {
    int index = FindTextureIndex(name, kind);
    if (index < 0 || room < 0 || room >= int(roomWalls.size())) return;
    // Must come before Apply, which takes the look from Prefs and not from an argument.
    engine::Prefs::SetInt(roomWalls[size_t(room)].Key(kind), index);
    Apply(room);
}

void RoomWallUpdater::SetGoldMode(bool on) {
    engine::Prefs::SetInt("WallsGoldMode", on ? 1 : 0);
    // Gold is one setting for the whole house, so all the rooms are refreshed and not just the one
    // on screen.
    ApplyAll();
}

bool RoomWallUpdater::TryOpeningEditMode() {
    // Without a RoomChanging the room counts as -1 and is refused like one that cannot be edited.
    int room = RoomChanging::instance ? RoomChanging::instance->roomIndex : -1;
    if (room < 0 || room >= int(roomWalls.size()) || !roomWalls[size_t(room)].canBeEdited) {
        PopUpManager::ShowSimplePopUp("Sala no personalizable", "Esta sala no se puede personalizar", "Ok", "Forbidden", false);
        return false;
    }
    const RoomWalls& w = roomWalls[size_t(room)];
    ShowObject(playMode, false);
    ShowObject(editMode, true);
    // Set on each opening, because the same sections serve all the rooms and may still be hidden
    // from the last one.
    ShowObject(floorEdit, w.floorEditable);
    ShowObject(wallEdit, w.wallEditable);
    ShowObject(ceilingEdit, w.ceilingEditable);
    return true;
}

// Reverses the swap made on opening, then asks the camera for its play view if that component
// exists. Looks need no saving here, since SetTexture stores them as they are chosen.
void RoomWallUpdater::CloseEditMode() {
    ShowObject(editMode, false);
    ShowObject(playMode, true);
    if (CameraModePerspectives::instance) CameraModePerspectives::instance->PlayMode();
}

}  // namespace pofo
