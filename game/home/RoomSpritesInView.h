#pragma once
// Only the rooms the camera can see are drawn: the others' renderers are switched off, so
// one frame rasterizes at most the two rooms a slide shows, and each picture stays cached.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace pofo {

class RoomSpritesInView : public engine::Component {
public:
    std::vector<engine::SpriteRenderer*> sprites;
    engine::Camera* camera = nullptr;
    float aspect = 1080.f / 1920.f;  // view width over height

    int visibleCount() const;
    void LateUpdate() override;
};

}  // namespace pofo
