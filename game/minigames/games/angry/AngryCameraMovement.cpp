/*
 * Eases the camera towards a goal point picked by its state. LateUpdate refreshes the state about
 * ten times a second, asks TargetPoint for the goal and moves position and zoom by the same
 * fraction. Launch flag, Pofo and key points are read from AngryPofo::instance; without it the
 * camera stays where it is. Overview holds until it is toggled off.
 */
#include "game/minigames/games/angry/AngryCameraMovement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/minigames/games/angry/AngryPofo.h"

namespace pofo {

void AngryCameraMovement::Start() {
    if (auto* cam = gameObject().GetComponent<engine::Camera>()) initialOrthographicSize = cam->orthographicSize;
    UpdateState();
    const engine::Vec2 p = TargetPoint();
    transform().SetPosition({p.x, p.y, transform().position().z});
}

void AngryCameraMovement::ToggleOverviewMode() {
    // Leaving overview in mid-flight names the launch state first; the next UpdateState corrects
    // it to the flight state.
    currentState = currentState == CameraState::OverviewMode ? CameraState::LaunchPosition : CameraState::OverviewMode;
}

void AngryCameraMovement::UpdateState() {
    if (currentState == CameraState::OverviewMode) return;
    const AngryPofo* game = AngryPofo::instance;
    if (!game || !game->activePofo || !game->isLaunched) {
        currentState = CameraState::LaunchPosition;
        return;
    }
    const engine::Vec2 p = game->activePofo->transform().position().xy();
    // Having flown past the level point counts as near at any distance, so an overshooting Pofo
    // does not pull the camera back into following.
    const bool near = (p - game->levelPoint).Length() <= maxFollowDistance || p.x > game->levelPoint.x;
    currentState = near ? CameraState::TargetStructure : CameraState::FollowPofo;
}

engine::Vec2 AngryCameraMovement::TargetPoint() const {
    const AngryPofo* game = AngryPofo::instance;
    if (!game) return transform().position().xy();
    switch (currentState) {
        case CameraState::FollowPofo: {
            engine::Vec2 p = game->activePofo ? game->activePofo->transform().position().xy() : game->launchPoint;
            // Needs launchPoint.x <= levelPoint.x, or the clamp is undefined. Pofo's height is
            // left out, so a high lob does not lift the view.
            p.x = std::clamp(p.x, game->launchPoint.x, game->levelPoint.x);
            return {p.x + followPofoOffset.x, game->launchPoint.y + followPofoOffset.y};
        }
        case CameraState::TargetStructure: return game->levelPoint + targetStructureOffset;
        case CameraState::OverviewMode: return (game->launchPoint + game->levelPoint) * 0.5f + overviewModeOffset;
        default: return game->launchPoint + launchPositionOffset;
    }
}

void AngryCameraMovement::LateUpdate() {
    sinceState_ += engine::Time::deltaTime();
    if (sinceState_ >= 0.1f) {
        sinceState_ = 0.f;
        UpdateState();
    }
    const AngryPofo* game = AngryPofo::instance;
    const float speed = baseLerpSpeed * (game && game->isLaunched ? launchedLerpSpeedMultiplier : 1.f);
    // At 60 frames a second speed 5 covers about 8% of the remaining way per frame, and 25% once
    // launched. The cap at 1 stops a long frame from overshooting.
    const float k = std::clamp(speed * engine::Time::deltaTime(), 0.f, 1.f);
    const engine::Vec2 target = TargetPoint();
    const engine::Vec3 p = transform().position();
    transform().SetPosition({p.x + (target.x - p.x) * k, p.y + (target.y - p.y) * k, p.z});
    if (auto* cam = gameObject().GetComponent<engine::Camera>()) {
        const float size = initialOrthographicSize * (currentState == CameraState::OverviewMode ? overviewZoomOutFactor : 1.f);
        cam->orthographicSize += (size - cam->orthographicSize) * k;
    }
}

}  // namespace pofo
