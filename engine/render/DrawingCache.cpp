/*
 * Serves drawing textures from a map, with a list of keys in order of use deciding which goes
 * first. Get moves a hit to the front; on a miss it reserves a texture for a worker to fill, or
 * draws at once, then calls Evict. Each map entry holds an iterator to its key in the list, so the
 * two must change together.
 */
#include "engine/render/DrawingCache.h"

#include "engine/render/DrawingWorkers.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

DrawingCache::DrawingCache(Renderer& renderer, std::size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {}

DrawingCache::~DrawingCache() { Clear(); }

TextureHandle DrawingCache::Get(const Drawing& drawing, const Material& material, Vec2i pixels) {
    Material seen = DrawingInputs(drawing, material);
    std::string key = drawing.name + '#' + std::to_string(pixels.x) + 'x' + std::to_string(pixels.y) + '#' + seen.CacheKey();
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        // Splicing relinks the node in place, so the stored iterator stays valid.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        it->second.lastFrame = renderer_.FrameIndex();
        return it->second.texture;
    }
    ++renders_;
    Entry entry;
    if (DrawingWorkers::Running()) {
        // The texture now, its pixels from a worker before a frame shows it.
        const Vec2i size{std::max(pixels.x, 1), std::max(pixels.y, 1)};
        entry.texture = renderer_.ReserveTexture(size);
        renderer_.SetPending(entry.texture, DrawingWorkers::Submit(drawing, seen, size));
        entry.bytes = std::size_t(size.x) * std::size_t(size.y) * 4;
    } else {
        Image picture = DrawingWorkers::Produce(drawing, seen, pixels);
        entry.texture = renderer_.CreateTexture(picture);
        entry.bytes = picture.ByteSize();
    }
    entry.lastFrame = renderer_.FrameIndex();
    // The list copies the key before emplace moves it away.
    lru_.push_front(key);
    entry.lru = lru_.begin();
    bytes_ += entry.bytes;
    TextureHandle texture = entry.texture;
    entries_.emplace(std::move(key), entry);
    Evict();
    return texture;
}

void DrawingCache::Evict() {
    // The newest entry always stays, even when it alone passes the budget.
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto it = entries_.find(lru_.back());
        // Stops at a picture used in the current frame, even over budget: everything nearer the
        // front was used at least as recently. Frame 0 is exempt, so eviction can still happen
        // then.
        if (it->second.lastFrame == renderer_.FrameIndex() && renderer_.FrameIndex() != 0) break;
        renderer_.DropPending(it->second.texture);
        renderer_.DestroyTexture(it->second.texture);
        bytes_ -= it->second.bytes;
        entries_.erase(it);
        lru_.pop_back();
    }
}

void DrawingCache::Clear() {
    for (auto& [key, entry] : entries_) {
        renderer_.DropPending(entry.texture);
        renderer_.DestroyTexture(entry.texture);
    }
    entries_.clear();
    lru_.clear();
    bytes_ = 0;
}

// A scale of 1.2 gives log2 times 8 = 2.10, rounded up to 3, so the result is 2^(3/8), about
// 1.297. The small subtraction keeps float error from pushing an exact step up to the next.
float DrawingScaleStep(float scale) {
    scale = std::fabs(scale);
    if (scale <= 0.f || !std::isfinite(scale)) return scale;
    // Eighth-octave steps (about 9 %), rounded up so a picture is never enlarged on screen.
    return std::exp2(std::ceil(std::log2(scale) * 8.f - 1e-4f) / 8.f);
}

}  // namespace engine
