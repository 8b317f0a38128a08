#include "engine/render/Renderer.h"

#include <algorithm>
#include <cassert>

#include "engine/render/DrawingWorkers.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/TextRenderer.h"

namespace engine {
namespace {

// About two full-screen pictures: uploading them costs a few milliseconds.
constexpr std::size_t kUploadBytesPerFrame = std::size_t{16} << 20;

}  // namespace

Renderer::Renderer(Vec2 canvasSize) : canvas_(canvasSize) {}

Renderer::~Renderer() = default;

void Renderer::ReleaseText() { text_.reset(); }

TextRenderer& Renderer::Text() {
    if (!text_) text_ = std::make_unique<TextRenderer>(*this, FontLibrary::Default());
    return *text_;
}

TextureHandle Renderer::ReserveTexture(Vec2i size) { return CreateTexture(Image(std::max(size.x, 1), std::max(size.y, 1))); }

void Renderer::SetPending(TextureHandle texture, std::shared_ptr<PendingPicture> picture) {
    if (texture && picture) pending_[texture.id] = std::move(picture);
}

void Renderer::DropPending(TextureHandle texture) { pending_.erase(texture.id); }

void Renderer::FinishPending(TextureHandle texture) {
    auto it = pending_.find(texture.id);
    if (it == pending_.end()) return;
    std::shared_ptr<PendingPicture> picture = std::move(it->second);
    pending_.erase(it);
    UpdateTexture(texture, picture->Take());
}

void Renderer::BeginFrame(Color clear) {
    assert(!inFrame_ && "BeginFrame called twice; call EndFrame to finish the frame first");
    inFrame_ = true;
    clear_ = clear;
    queue_.clear();
    ++frame_;
    // What the last frame asked for and did not show is drawn from now on, not while that
    // frame was still being drawn and read.
    DrawingWorkers::FrameDrawn();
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

std::size_t Renderer::FinishShownPictures() {
    // From the top down: finish the pictures the frame shows, down to one that hides all
    // below it, so a frame waits for no picture it does not show. Those it may show are
    // hurried first, so workers draw them side by side with this thread.
    std::size_t first = 0;
    if (!pending_.empty()) {
        for (std::size_t i = queue_.size(); i-- > 0;) {
            const Quad& q = queue_[i].quad;
            auto it = q.texture ? pending_.find(q.texture.id) : pending_.end();
            if (it != pending_.end()) it->second->Hurry();
            if (CoversCanvas(q, it != pending_.end())) break;
        }
    }
    const std::size_t waiting = pending_.size();
    for (std::size_t i = queue_.size(); i-- > 0;) {
        const Quad& q = queue_[i].quad;
        if (q.texture && !pending_.empty()) FinishPending(q.texture);
        if (CoversCanvas(q, false)) {
            first = i;
            break;
        }
    }
    // Pictures no frame has shown yet go up once ready, a few a frame, and not in a frame
    // that already waited for pictures.
    std::size_t budget = pending_.size() == waiting ? kUploadBytesPerFrame : 0;
    for (auto it = pending_.begin(); it != pending_.end() && budget > 0;) {
        if (it->second->Ready()) {
            TextureHandle texture{it->first};
            const Vec2i size = TextureSize(texture);
            budget -= std::min(budget, std::size_t(size.x) * std::size_t(size.y) * 4);
            std::shared_ptr<PendingPicture> picture = std::move(it->second);
            it = pending_.erase(it);
            UpdateTexture(texture, picture->Take());
        } else {
            ++it;
        }
    }
    return first;
}

void Renderer::EndFrame() {
    assert(inFrame_ && "EndFrame without BeginFrame");
    inFrame_ = false;
    std::sort(queue_.begin(), queue_.end(), [](const Queued& a, const Queued& b) {
        if (a.quad.layer != b.quad.layer) return a.quad.layer < b.quad.layer;
        if (a.quad.order != b.quad.order) return a.quad.order < b.quad.order;
        return a.sequence < b.sequence;
    });
    const std::size_t first = FinishShownPictures();
    stats_ = {0, 0, frame_};
    BeginPass(clear_);
    for (std::size_t i = first; i < queue_.size(); ++i) {
        const Queued& q = queue_[i];
        DrawQuad(q.quad);
        ++stats_.quads;
        if (queue_[i].text) ++stats_.texts;
    }
    EndPass();
    if (post_.Active()) PostPass(post_);
}

}  // namespace engine
