#pragma once
// The world of each challenge, built under one perspective camera: the red-light field, the
// glass bridge over the void, the round room of doors, and the winners' podium. Only the
// stage in play is active.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace pofo {

struct EventContent;
class SGGlassBridge;
class SGMingleManager;
class SquidGameCameraFollow;
class SquidGameDoll;
class SquidGameLightPlayer;
class SquidGameSoldier;

struct RedLightStage {
    engine::GameObject* root = nullptr;
    engine::Transform* pofo = nullptr;
    engine::SpriteRenderer* pofoSprite = nullptr;
    engine::Transform* finish = nullptr;
    SquidGameLightPlayer* player = nullptr;
    SquidGameDoll* doll = nullptr;
    std::vector<SquidGameSoldier*> guards;
    SquidGameCameraFollow* follow = nullptr;
};

struct BridgeStage {
    engine::GameObject* root = nullptr;
    engine::Transform* pofo = nullptr;
    engine::SpriteRenderer* pofoSprite = nullptr;
    SGGlassBridge* bridge = nullptr;
    SquidGameCameraFollow* follow = nullptr;
};

struct MingleStage {
    engine::GameObject* root = nullptr;
    engine::Transform* pofo = nullptr;
    engine::SpriteRenderer* pofoSprite = nullptr;
    SGMingleManager* manager = nullptr;
    engine::Vec3 cameraPosition{0, 3.4f, -3.f};
    float cameraPitch = 16.f;
};

struct WinStage {
    engine::GameObject* root = nullptr;
    engine::Vec3 cameraPosition{0, 2.2f, -13.f};
};

engine::Camera& BuildEventCamera();
RedLightStage BuildRedLightStage(const EventContent& content, engine::Camera& cam);
BridgeStage BuildBridgeStage(const EventContent& content, engine::Camera& cam);
MingleStage BuildMingleStage(const EventContent& content);
WinStage BuildWinStage();

}  // namespace pofo
