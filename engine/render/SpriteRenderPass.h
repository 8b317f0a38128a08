#pragma once
// Draws every live SpriteRenderer through the main camera into a renderer that is inside a
// frame. With a target set, it runs by itself in World::onRender, before the interface pass
// queues its layers on top.
namespace engine {

class Renderer;

class SpriteRenderPass {
public:
    static void Draw(Renderer& renderer);
    static void SetTarget(Renderer* renderer);
    static Renderer* target();
    // Gives back the textures made on the current renderer (before destroying it).
    static void Release();
};

}  // namespace engine
