#pragma once
// One camera controller blending between four fixed poses: playing, room editing, furniture
// editing and the map. Each frame the camera moves a fraction of the way to the current
// mode's pose; rotations turn the short way round. The view is orthographic, so the pose's
// depth reads as zoom: twice as far back shows twice as much.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

namespace pofo {

class CameraModePerspectives : public engine::Component {
public:
    enum class GameMode : int32_t { PlayMode = 0, RoomEditMode = 1, FurnitureEditMode = 2, MapMode = 3 };
    struct CameraMode {
        GameMode gameMode = GameMode::PlayMode;
        engine::Vec3 position;
        engine::Vec3 rotation;  // Euler degrees
    };

    static inline CameraModePerspectives* instance = nullptr;

    std::array<CameraMode, 4> cameraModes{};  // entry i belongs to mode i
    GameMode currentMode = GameMode::PlayMode;
    float transitionSpeed = 5.f;
    bool local = true;
    // The depth at which the view shows `baseSize` world units above and below its centre.
    float baseDepth = -10.f;
    float baseSize = 9.6f;
    engine::Camera* cam = nullptr;  // its own object's when unset

    void PlayMode();
    void RoomEditMode();
    void FurnitureEditMode(engine::Vec3 position, engine::Vec3 rotation);
    void MapMode(engine::Vec3 position, engine::Vec3 rotation);
    static std::string_view ModeName(GameMode mode);

    // One step of `dt` seconds toward the target pose (Update calls it with the frame time).
    void Step(float dt);
    // The per-axis turn from `from` toward `to` by fraction t, each axis the short way round.
    static engine::Vec3 BlendEuler(engine::Vec3 from, engine::Vec3 to, float t);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace pofo
