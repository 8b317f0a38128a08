#include "engine/render/Renderer.h"

#include <algorithm>
#include <cassert>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextRenderer.h"

namespace engine {

Renderer::Renderer(Vec2 canvasSize) : canvas_(canvasSize) {}

Renderer::~Renderer() = default;

void Renderer::ReleaseText() { text_.reset(); }

TextRenderer& Renderer::Text() {
    if (!text_) text_ = std::make_unique<TextRenderer>(*this, FontLibrary::Default());
    return *text_;
}

void Renderer::BeginFrame(Color clear) {
    assert(!inFrame_ && "BeginFrame called twice; call EndFrame to finish the frame first");
    inFrame_ = true;
    clear_ = clear;
    queue_.clear();
    ++frame_;
}

void Renderer::Draw(const Quad& quad) {
    assert(inFrame_ && "Draw outside a frame; call BeginFrame first");
    queue_.push_back({quad, static_cast<std::uint32_t>(queue_.size()), false});
}

void Renderer::DrawText(std::string_view text, const TextStyle& style, const TextDraw& where) {
    assert(inFrame_ && "DrawText outside a frame; call BeginFrame first");
    std::optional<Quad> quad = Text().MakeQuad(text, style, where);
    if (quad) queue_.push_back({*quad, static_cast<std::uint32_t>(queue_.size()), true});
}

void Renderer::EndFrame() {
    assert(inFrame_ && "EndFrame without BeginFrame");
    inFrame_ = false;
    std::sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
        if (a.quad.layer != b.quad.layer) return a.quad.layer < b.quad.layer;
        if (a.quad.order != b.quad.order) return a.quad.order < b.quad.order;
        return a.sequence < b.sequence;
    });
    stats_ = {0, 0, frame_};
    BeginPass(clear_);
    // What an opaque full-canvas quad hides is not drawn (the clouds over a trip to the map).
    std::size_t first = queue_.size();
    while (first > 0 && !CoversCanvas(queue_[first - 1].quad)) --first;
    if (first > 0) --first;
    for (std::size_t i = first; i < queue_.size(); ++i) {
        DrawQuad(queue_[i].quad);
        ++stats_.quads;
        if (queue_[i].text) ++stats_.texts;
    }
    EndPass();
    if (post_.Active()) PostPass(post_);
}

}  // namespace engine
