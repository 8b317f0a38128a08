/*
 * Switches each sprite's renderer on or off by testing its rectangle against the camera's view,
 * late in the frame.
 */
#include "game/home/RoomSpritesInView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace pofo {

void RoomSpritesInView::LateUpdate() {
    engine::Camera* cam = camera ? camera : engine::Camera::main();
    if (!cam) return;
    engine::Vec3 eye = cam->transform().position();
    // A tilted view sees more of the plane than its size says.
    const engine::Vec2 squeeze = cam->Foreshortening();
    // Foreshortening divides the half sizes: a factor of 0.5 doubles the reach. The floor of 0.1
    // prevents a division by zero and caps the growth at ten times.
    float halfH = cam->orthographicSize / std::max(squeeze.y, 0.1f), halfW = cam->orthographicSize * aspect / std::max(squeeze.x, 0.1f);
    for (engine::SpriteRenderer* sr : sprites) {
        engine::Vec3 p = sr->transform().position();
        // Two centred boxes overlap when their centres are closer than the sum of their half
        // sizes, on both axes.
        bool seen = std::fabs(p.x - eye.x) < halfW + sr->size.x / 2 && std::fabs(p.y - eye.y) < halfH + sr->size.y / 2;
        if (sr->enabled() != seen) sr->SetEnabled(seen);
    }
}

int RoomSpritesInView::visibleCount() const {
    int n = 0;
    for (engine::SpriteRenderer* sr : sprites) n += sr->enabled() ? 1 : 0;
    return n;
}

}  // namespace pofo
