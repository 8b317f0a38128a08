#pragma once
// Texts as textures: each (text, style, box) is laid out and rasterized once and kept as a
// texture until it goes unused and the cache is full. Also the measuring the UI layer needs.
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Quad.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

class FontLibrary;
class Renderer;
struct TextDraw;

class TextRenderer {
public:
    TextRenderer(Renderer& renderer, FontLibrary& fonts);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    FontLibrary& Fonts() { return fonts_; }

    TextLayout Layout(std::string_view text, const TextStyle& style, Vec2 box);
    // Size of the laid-out block; maxWidth 0 = one line per line break.
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = 0.f);

    struct Prepared {
        TextureHandle texture;
        RectF rect;        // of the texture, relative to the box's top-left
        int fontSize = 0;  // after auto-fit
        bool fits = true;
    };
    // Null for text with nothing to draw.
    const Prepared* Prepare(std::string_view text, const TextStyle& style, Vec2 box);
    std::optional<Quad> MakeQuad(std::string_view text, const TextStyle& style, const TextDraw& where);

    // Entries above this count are dropped, least recently used first, unless the current
    // frame uses them.
    void SetCapacity(std::size_t entries) { capacity_ = entries; }
    std::size_t CachedCount() const { return entries_.size(); }
    int RasterizedCount() const { return rasterized_; }

private:
    struct Entry {
        Prepared prepared;
        std::uint64_t lastFrame = 0;
        std::list<std::string>::iterator lru;
        bool empty = false;
    };
    void Evict();

    Renderer& renderer_;
    FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::list<std::string> lru_;  // most recent first
    std::size_t capacity_ = 512;
    int rasterized_ = 0;
};

}  // namespace engine
