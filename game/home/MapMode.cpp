/*
 * Runs the opening and closing of the map, and trips to other scenes, as timed sequences of
 * showing and hiding objects. While the map screen is active, Update hands the camera its map pose
 * each frame; closing or travelling returns the camera with PlayMode. The delayed steps of opening
 * belong to this object, while those of closing and travelling belong to the MapTransition overlay
 * when there is one. The delays match the overlay's fades, so the city appears or disappears while
 * the screen is covered.
 */
#include "game/home/MapMode.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "game/home/CameraModePerspectives.h"
#include "game/home/MapPoints.h"
#include "game/home/MapTransition.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"
#include "game/ui/PopUpManager.h"

namespace pofo {

namespace {
// Prefers the live bar; without one it reads the saved value, or 0.5 when nothing is saved.
float Energy() {
    if (PlayerStatusBars::instance && PlayerStatusBars::instance->energyBar) return PlayerStatusBars::instance->energyBar->fillAmount();
    return engine::Prefs::GetFloat("Energy", 0.5f);
}
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void MapMode::Awake() { instance = this; }
void MapMode::OnDestroy() {
    // Clears the pointer only if it is still this object, so a late destruction cannot erase a
    // newer instance.
    if (instance == this) instance = nullptr;
}

bool MapMode::isOpen() const { return screen && screen->activeSelf(); }

void MapMode::Update() {
    if (!isOpen()) return;
    if (camOffset && CameraModePerspectives::instance) {
        engine::Vec3 e = camOffset->transform().eulerAngles();
        // Moves a negative angle up by one turn, so -90 becomes 270.
        auto positive = [](float a) { return a < 0 ? a + 360.f : a; };
        const engine::Vec3 pose = camOffset->transform().position();
        CameraModePerspectives::instance->MapMode(pose, {positive(e.x), positive(e.y), positive(e.z)});
        // The city is one screen wide: the sky behind it stays until the camera has come to
        // rest square on it, so no edge of the world shows while it slides over from a room.
        if (cityBg && cityBg->activeSelf() && city && city->activeSelf()) {
            const engine::Vec3 at = CameraModePerspectives::instance->transform().position();
            // Depth is ignored and a small tolerance allowed: 0.004 off on both axes hides the
            // backdrop, 0.006 off on either keeps it.
            if (std::abs(at.x - pose.x) < 0.005f && std::abs(at.y - pose.y) < 0.005f) Show(cityBg, false);
        }
    }
}

// The city appears after 0.3 s, just as MapEnter's fade reaches full cover. The buttons follow
// 17/60 s later, about 0.58 s after the call, and the overlay goes off with them.
void MapMode::OpenMapMode() {
    Show(mapButtons, false);
    Show(city, false);
    if (MapTransition::instance) MapTransition::instance->MapEnter();
    Show(playMode, false);
    Show(screen, true);
    // Drops the pending steps of an earlier opening, so a quick reopening does not run two
    // sequences at once.
    engine::Tweens::Kill(&gameObject());
    engine::Tweens::DelayedCall(&gameObject(), 0.3f, [this] {
        Show(city, true);
        engine::Tweens::DelayedCall(&gameObject(), 17.f / 60.f, [this] {
            Show(mapButtons, true);
            if (MapTransition::instance) MapTransition::instance->ActiveFalse();
        });
    });
}

void MapMode::CloseMapMode() {
    Show(mapButtons, false);
    // Under the city at once: the camera leaves it sideways as well as down.
    Show(cityBg, true);
    MapTransition* overlay = MapTransition::instance;
    if (overlay) overlay->MapExit();
    if (CameraModePerspectives::instance) CameraModePerspectives::instance->PlayMode();
    Show(playMode, true);
    // A close during the opening must cancel its delayed steps, or they would show the city and
    // buttons again afterwards.
    engine::Tweens::Kill(&gameObject());
    Show(screen, false);
    // The map's own object is hidden now, so the overlay carries the rest of the sequence.
    if (!overlay) {
        Show(city, false);
        Show(cityBg, true);
        return;
    }
    engine::GameObject* cityObject = city;
    engine::GameObject* backdrop = cityBg;
    // The lambda captures plain pointers rather than this object. The city goes at 32/60 s, when
    // MapExit's fade is complete, and the overlay 28/60 s later, one second after the close.
    engine::Tweens::DelayedCall(&overlay->gameObject(), 32.f / 60.f, [cityObject, backdrop, overlay] {
        Show(cityObject, false);
        Show(backdrop, true);
        engine::Tweens::DelayedCall(&overlay->gameObject(), 28.f / 60.f, [overlay] { overlay->ActiveFalse(); });
    });
}

bool MapMode::GoToOtherSite(const std::string& sceneName) {
    engine::Scene& active = engine::SceneManager::activeScene();
    // The gate applies only when leaving the scene with build index 0. Energy of exactly 0.15
    // passes and 0.14 is refused.
    if (active.buildIndex() == 0 && Energy() < kMinEnergy) {
        PopUpManager::ShowTiredPopUp();
        return false;
    }
    // Each refusal comes before anything is hidden or moved, so returning false leaves the map as
    // it was.
    if (engine::SceneManager::BuildIndexOf(sceneName) < 0) {
        engine::Log::Error("Scene not found: " + sceneName + "; the map stays open");
        return false;
    }
    // The site's point: the home's is "Casa", another site's is named like its site.
    std::string pointName = sceneName == homeScene ? "Casa" : sceneName;
    // For the home scene "Casa" stands whatever the list says. Otherwise the last site with this
    // scene wins, and with no match the scene name itself is looked up.
    for (const MapSite& site : sites)
        if (site.scene == sceneName && sceneName != homeScene) pointName = site.name;
    engine::GameObject* point = MapPoints::instance ? MapPoints::instance->GetPoint(pointName) : nullptr;
    // Without a MapPoints instance the trip still goes ahead, but the player's position is not
    // moved.
    if (MapPoints::instance && !point) return false;  // logged by GetPoint; the map stays open
    Show(mapButtons, false);
    if (MapTransition::instance) MapTransition::instance->MapExitTrans1();
    if (CameraModePerspectives::instance) CameraModePerspectives::instance->PlayMode();
    lastTrip = sceneName;
    if (playerPos && point) {
        engine::Vec3 p = point->transform().position();
        playerPos->transform().SetPosition({p.x, p.y - 2.f, p.z});
    }
    // The flag is static, so it outlives this scene and is read by the next overlay's Start.
    MapTransition::startTransition = true;
    MapTransition* overlay = MapTransition::instance;
    engine::GameObject* owner = overlay ? &overlay->gameObject() : nullptr;
    engine::GameObject* cityObject = city;
    engine::GameObject* backdrop = cityBg;
    // The scene name is captured by value because this may run after the caller's string is gone.
    auto travel = [cityObject, backdrop, sceneName] {
        Show(cityObject, false);
        Show(backdrop, true);
        engine::SceneManager::LoadScene(sceneName);
    };
    Show(screen, false);
    // Waits out MapExitTrans1's 32/60 s fade before loading; with no overlay the load is requested
    // within this call.
    if (owner) engine::Tweens::DelayedCall(owner, 32.f / 60.f, travel);
    else travel();
    return true;
}

}  // namespace pofo
