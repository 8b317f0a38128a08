#pragma once
// Draws the interface: every live canvas in sorting order, each one's graphics in hierarchy
// order, into a renderer that is inside a frame. Set a target and the pass runs by itself
// in World::onRender; the frame's owner opens the renderer frame before the world's frame
// and closes it after.
namespace engine {
class Renderer;
}

namespace engine::ui {

class UiRenderPass {
public:
    // Draws now. `renderer` must be between BeginFrame and EndFrame.
    static void Draw(Renderer& renderer);
    // The renderer drawn into on every onRender; null stops. Changing it gives the old one's
    // interface textures back.
    static void SetTarget(Renderer* renderer);
    static Renderer* target();
    // Gives back the interface textures made on the current renderer; call before destroying
    // a renderer the pass has drawn into.
    static void Release();
};

}  // namespace engine::ui
