/*
 * Keeps the current room index and slides the rig to that room's marker. The arrows, the keys and
 * GoTo all take the same path: GetDesiredPosByRoom records the index, refreshes the interface and
 * sets desiredPos, LTMoveToPos tweens towards it, and followToRoom brings the pet along. Start
 * uses the first step too, but places the rig and the follower at once.
 */
#include "game/home/RoomChanging.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "game/home/RoomUIChanger.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

namespace {
// An arrow key moves only while its on-screen arrow is shown and can be pressed, so no key
// reaches the rooms under the map or an editor.
bool ArrowUsable(engine::ui::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->interactable();
}
}  // namespace

void RoomChanging::Awake() { instance = this; }

void RoomChanging::Start() {
    int saved = engine::Prefs::GetInt("RoomIndex", kDefaultRoom);
    // With fewer than four rooms the default itself is out of range. That is no bad save, so it
    // gives no warning, and room 0 opens instead.
    if (saved < 0 || saved >= roomCount()) {
        if (saved != kDefaultRoom) engine::Log::Warning("RoomIndex " + std::to_string(saved) + " is not a room; opening room 3");
        saved = roomCount() > kDefaultRoom ? kDefaultRoom : 0;
    }
    GetDesiredPosByRoom(saved);
    if (placeFollower) placeFollower(roomIndex, true);
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({desiredPos, p.y, p.z});
}

// Must run before LTMoveToPos, which reads desiredPos. The index is not checked here, so callers
// pass one inside the rooms.
void RoomChanging::GetDesiredPosByRoom(int index) {
    roomIndex = index;
    engine::Prefs::SetInt("RoomIndex", index);
    if (RoomUIChanger::instance) RoomUIChanger::instance->ChangeRoom(index);
    desiredPos = RoomX(index);
}

float RoomChanging::RoomX(int index) const {
    if (index < 0 || index >= roomCount() || !rooms[size_t(index)]) return 0.f;
    return rooms[size_t(index)]->transform().position().x;
}

void RoomChanging::MoveLeft() {
    if (roomIndex <= 0) return;
    GetDesiredPosByRoom(roomIndex - 1);
    LTMoveToPos();
    if (followToRoom) followToRoom(roomIndex, false);
}

void RoomChanging::MoveRight() {
    if (roomIndex >= roomCount() - 1) return;
    GetDesiredPosByRoom(roomIndex + 1);
    LTMoveToPos();
    if (followToRoom) followToRoom(roomIndex, true);
}

bool RoomChanging::GoTo(int index) {
    if (index < 0 || index >= roomCount()) return false;
    if (index == roomIndex) return true;
    // Going from room 2 to room 5 enters by the left side, as MoveRight does; going back enters by
    // the right.
    bool fromLeft = index > roomIndex;
    GetDesiredPosByRoom(index);
    LTMoveToPos();
    if (followToRoom) followToRoom(roomIndex, fromLeft);
    return true;
}

void RoomChanging::LTMoveToPos() {
    if (auto* bank = PlayerSoundBank::instance()) bank->PlaySound("Move");
    // Ends a slide still under way, so quick presses leave one tween, starting from wherever the
    // rig is now.
    engine::Tweens::Kill(&gameObject());
    engine::Vec3 p = transform().localPosition();
    engine::Tweens::MoveLocal(transform(), {desiredPos, p.y, p.z}, moveSeconds).SetEase(engine::Ease::OutCubic);
}

void RoomChanging::Update() {
    RoomUIChanger* ui = RoomUIChanger::instance;
    if (!ui) return;
    // When both keys go down in one frame, left wins if its arrow is usable.
    if (engine::Input::GetKeyDown("left") && ArrowUsable(ui->prevButton)) MoveLeft();
    else if (engine::Input::GetKeyDown("right") && ArrowUsable(ui->nextButton)) MoveRight();
}

// SetInt alone runs on each move; Prefs::Save is called from here, on disable, loss of focus and
// quit.
void RoomChanging::Save() const {
    engine::Prefs::SetInt("RoomIndex", roomIndex);
    engine::Prefs::Save();
}

void RoomChanging::OnDisable() { Save(); }
void RoomChanging::OnDestroy() {
    if (instance == this) instance = nullptr;
}
void RoomChanging::OnApplicationFocus(bool focused) {
    if (!focused) Save();
}
void RoomChanging::OnApplicationQuit() { Save(); }

}  // namespace pofo
