#pragma once
// Angry Pofo's camera: at the sling while aiming, riding along with Pofo in flight, on the
// structure once it arrives, or pulled back over the whole field in overview.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace pofo {

class AngryCameraMovement : public engine::Component {
public:
    enum class CameraState { LaunchPosition = 0, FollowPofo = 1, TargetStructure = 2, OverviewMode = 3 };

    float baseLerpSpeed = 5.f;
    float launchedLerpSpeedMultiplier = 3.f;
    float maxFollowDistance = 10.f;
    float overviewZoomOutFactor = 1.5f;
    engine::Vec2 launchPositionOffset{7.f, 2.6f};
    engine::Vec2 followPofoOffset{1.f, 2.6f};
    engine::Vec2 targetStructureOffset{-6.f, 2.6f};
    engine::Vec2 overviewModeOffset{0.f, 4.5f};
    CameraState currentState = CameraState::LaunchPosition;
    float initialOrthographicSize = 6.f;

    void ToggleOverviewMode();
    // The state for where Pofo is (every 0.1 s) and the point the camera heads for.
    void UpdateState();
    engine::Vec2 TargetPoint() const;

    void Start() override;
    void LateUpdate() override;

private:
    float sinceState_ = 0.f;
};

}  // namespace pofo
