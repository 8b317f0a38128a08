#pragma once
// A house screen as the game will show it: the room, Pofo, the five need bars, the currency
// and level displays, a speech bubble and buttons. Its pictures are made once; Queue puts one
// frame's quads and texts on the renderer.
#include <memory>

#include "engine/render/DrawingCache.h"
#include "engine/render/Renderer.h"

namespace bench {

class HouseFrame {
public:
    explicit HouseFrame(engine::Renderer& renderer);

    // `frame` moves Pofo a little (bobbing, talking) so frames differ as in the game.
    void Queue(int frame);
    int QuadCount() const { return quads_; }
    // From now on the room behind is the house's rooms sliding by: `fromRoom` and the next one,
    // `progress` 0..1 of the way (the camera between two rooms).
    void SlideRooms(int fromRoom, float progress) { slideRoom_ = fromRoom, slide_ = progress; }

private:
    engine::TextureHandle Art(const engine::Drawing& d, const engine::Material& m, engine::Vec2i px);
    void Image(engine::TextureHandle t, engine::RectF r, int layer, int order = 0);
    void Label(const char* text, engine::RectF box, float size, engine::HAlign align, int layer);

    engine::Renderer& renderer_;
    engine::DrawingCache cache_;
    int quads_ = 0;
    int slideRoom_ = -1;
    float slide_ = 0.f;
};

}  // namespace bench
