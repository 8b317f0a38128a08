/*
 * Keeps expired mode in a stored flag, so Start can enter it again after a restart. Ending it
 * clears the flag and reloads the active scene instead of undoing each change.
 */
#include "game/pet/PlayerExpiredMode.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "game/pet/NormalPofoUiToHide.h"

namespace pofo {

using engine::Prefs;

bool PlayerExpiredMode::IsExpired() { return Prefs::GetBool("PofoExpiredMode"); }

void PlayerExpiredMode::Awake() { instance_ = this; }

void PlayerExpiredMode::Start() {
    if (IsExpired()) StartExpiredMode();
}

void PlayerExpiredMode::StartExpiredMode() {
    Prefs::SetInt("PofoExpiredMode", 1);
    Prefs::Save();
    NormalPofoUiToHide::HideAll();
    engine::Vec3 at{};
    if (pofoBody) {
        // Read before the body is hidden; the copy then stands half a unit higher, so a body at y
        // 1 gives 1.5.
        at = pofoBody->transform().localPosition();
        pofoBody->SetActive(false);
    }
    if (skibidiBody) skibidiBody->SetActive(false);
    // A second start still hides everything above but adds no second copy.
    if (!expiredPofo || copy_) return;
    engine::GameObject& made = expiredPofo(transform());
    made.transform().SetLocalPosition(at + engine::Vec3{0, 0.5f, 0});
    copy_ = &made;
}

void PlayerExpiredMode::EndExpiredMode() {
    Prefs::SetInt("PofoExpiredMode", 0);
    Prefs::Save();
    engine::SceneManager::LoadScene(engine::SceneManager::activeScene().buildIndex());
}

}  // namespace pofo
