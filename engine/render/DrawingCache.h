#pragma once
// Textures of procedural drawings, keyed by (drawing, material inputs, pixel size). A
// material change gives a new key, so the next Get draws again; pictures no longer asked for
// are dropped, least recently used first, once the cache passes its byte budget.
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/Drawing.h"
#include "engine/render/Texture.h"

namespace engine {

class Renderer;

class DrawingCache {
public:
    // The renderer must outlive the cache.
    explicit DrawingCache(Renderer& renderer, std::size_t budgetBytes = std::size_t{256} << 20);
    ~DrawingCache();
    DrawingCache(const DrawingCache&) = delete;
    DrawingCache& operator=(const DrawingCache&) = delete;

    TextureHandle Get(const Drawing& drawing, const Material& material, Vec2i pixels);

    std::size_t Count() const { return entries_.size(); }
    std::size_t Bytes() const { return bytes_; }
    // Pictures drawn so far (misses).
    int RenderCount() const { return renders_; }
    void Clear();

private:
    struct Entry {
        TextureHandle texture;
        std::size_t bytes = 0;
        std::uint64_t lastFrame = 0;
        std::list<std::string>::iterator lru;
    };
    void Evict();

    Renderer& renderer_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    int renders_ = 0;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> lru_;  // most recent first
};

// A drawing is rasterized at its on-screen size times this step of its scale, so a scale
// animation (a breathing pet, a punch, a particle growing) reuses a few cached pictures
// instead of redrawing every frame.
float DrawingScaleStep(float scale);

}  // namespace engine
