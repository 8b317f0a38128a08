/*
 * Keeps finished text pictures as textures and turns them into quads. Prepare looks up a key made
 * of the text, style and box size; on a miss it lays the text out at once, then has the glyphs
 * drawn by a worker or on the spot. The map and the recency list hold the same keys, and Evict
 * trims both from the least recently used end. Layout and Measure go straight to LayoutText and
 * leave the cache alone.
 */
#include "engine/render/TextRenderer.h"

#include <cstdio>

#include "engine/render/DrawingWorkers.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {

// Three decimals mean that values differing by less than that share a picture; the comma keeps
// neighbouring numbers apart.
void AppendNumber(std::string& key, float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f,", v);
    key += buf;
}

void AppendColor(std::string& key, const Color& c) {
    for (float v : {c.r, c.g, c.b, c.a}) AppendNumber(key, v);
}

// Anything that changes the layout or the pixels must be part of the key, so a new TextStyle field
// has to be added here or texts differing just in that field will show each other's picture. The
// box position is left out, so moving a label costs no redraw.
std::string KeyOf(std::string_view text, const TextStyle& s, Vec2 box) {
    std::string key(text);
    key += '\x1f';
    for (float v : {s.size, s.minSize, s.lineSpacing, box.x, box.y}) AppendNumber(key, v);
    AppendColor(key, s.color);
    key += static_cast<char>('0' + static_cast<int>(s.hAlign));
    key += static_cast<char>('0' + static_cast<int>(s.vAlign));
    key += s.bold ? 'B' : 'b';
    key += s.wrap ? 'W' : 'w';
    key += s.autoFit ? 'F' : 'f';
    key += s.richText ? 'R' : 'r';
    if (s.outline) {
        key += 'o';
        AppendColor(key, s.outline->color);
        AppendNumber(key, s.outline->width);
    }
    if (s.shadow) {
        key += 's';
        AppendColor(key, s.shadow->color);
        for (float v : {s.shadow->offset.x, s.shadow->offset.y, s.shadow->blur}) AppendNumber(key, v);
    }
    return key;
}

}  // namespace

TextRenderer::TextRenderer(Renderer& renderer, FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}

// Calls the renderer for the cached textures, so the renderer must still exist at this point.
TextRenderer::~TextRenderer() {
    for (auto& [key, entry] : entries_) {
        if (entry.prepared.texture) {
            renderer_.DropPending(entry.prepared.texture);
            renderer_.DestroyTexture(entry.prepared.texture);
        }
    }
}

TextLayout TextRenderer::Layout(std::string_view text, const TextStyle& style, Vec2 box) {
    return LayoutText(fonts_, text, style, box);
}

// Height is unlimited here, so with autoFit just the width can make the text shrink. A maxWidth of
// 0 breaks lines at newlines alone.
Vec2 TextRenderer::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    return LayoutText(fonts_, text, style, {maxWidth, 0.f}).size;
}

// Returns null for empty text and for text that draws nothing. Otherwise the pointer leads into
// the cache entry, so use it before a later call can evict that entry.
const TextRenderer::Prepared* TextRenderer::Prepare(std::string_view text, const TextStyle& style, Vec2 box) {
    if (text.empty()) return nullptr;
    std::string key = KeyOf(text, style, box);
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        TextLayout layout = LayoutText(fonts_, text, style, box);
        ++rasterized_;
        Entry entry;
        entry.prepared.fontSize = layout.fontSize;
        entry.prepared.fits = layout.fits;
        if (DrawingWorkers::Running()) {
            // The glyphs are drawn on a worker; the renderer fills the texture before a frame shows it.
            const TextPictureFrame frame = FrameOfText(layout, style);
            // Empty results are cached as well, which spares blank labels a new layout on every
            // call.
            entry.empty = frame.size.x <= 0 || frame.size.y <= 0;
            if (!entry.empty) {
                // The size is fixed before any glyph is drawn, so FrameOfText must agree exactly
                // with the image RasterizeText later returns.
                entry.prepared.texture = renderer_.ReserveTexture(frame.size);
                entry.prepared.rect = {frame.origin.x, frame.origin.y, float(frame.size.x), float(frame.size.y)};
                FontLibrary* fonts = &fonts_;
                // The job may run after this call has returned, so it takes copies of the layout
                // and style. The font library is passed by pointer and has to outlive the job.
                renderer_.SetPending(entry.prepared.texture, DrawingWorkers::SubmitWork([fonts, layout, style] {
                    return RasterizeText(*fonts, layout, style).image;
                }));
            }
        } else {
            TextPicture picture = RasterizeText(fonts_, layout, style);
            entry.empty = picture.image.Empty();
            if (!entry.empty) {
                entry.prepared.texture = renderer_.CreateTexture(picture.image);
                entry.prepared.rect = {picture.origin.x, picture.origin.y, static_cast<float>(picture.image.Width()),
                                       static_cast<float>(picture.image.Height())};
            }
        }
        // The list gets its own copy of the key before the original is moved into the map, and the
        // entry remembers its list position for later hits.
        lru_.push_front(key);
        entry.lru = lru_.begin();
        it = entries_.emplace(std::move(key), std::move(entry)).first;
        Evict();
    } else {
        // Splicing moves the node to the front without invalidating the iterator stored in the
        // entry.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
    }
    it->second.lastFrame = renderer_.FrameIndex();
    return it->second.empty ? nullptr : &it->second.prepared;
}

std::optional<Quad> TextRenderer::MakeQuad(std::string_view text, const TextStyle& style, const TextDraw& where) {
    const Prepared* p = Prepare(text, style, {where.box.w, where.box.h});
    if (!p || !p->texture) return std::nullopt;
    // The pivot is given as a share of the box, but the quad needs it as a share of the picture.
    // With a box at x = 100, 200 wide, and pivot 0.5, the point is 200; a picture at offset -19,
    // 138 wide, starts at 81, so its pivot is 119 / 138, about 0.86. Rotation and scale thus act
    // around the box's pivot, whatever the padding.
    Vec2 pivotPoint{where.box.x + where.pivot.x * where.box.w, where.box.y + where.pivot.y * where.box.h};
    Vec2 topLeft{where.box.x + p->rect.x, where.box.y + p->rect.y};
    Quad q;
    q.texture = p->texture;
    q.position = pivotPoint;
    q.size = {p->rect.w, p->rect.h};
    q.pivot = {(pivotPoint.x - topLeft.x) / p->rect.w, (pivotPoint.y - topLeft.y) / p->rect.h};
    q.rotation = where.rotation;
    q.scale = where.scale;
    q.tint = where.tint;
    q.layer = where.layer;
    q.order = where.order;
    q.clip = where.clip;
    return q;
}

void TextRenderer::Evict() {
    while (entries_.size() > capacity_ && !lru_.empty()) {
        auto it = entries_.find(lru_.back());
        // An entry used in this frame may already be in a queued quad, so its texture has to stay
        // and the cache may exceed its capacity for a while. Stopping is enough, because the
        // entries further forward were used at least as recently. Frame index 0 gives no such
        // protection.
        if (it->second.lastFrame == renderer_.FrameIndex() && renderer_.FrameIndex() != 0) break;
        if (it->second.prepared.texture) {
            renderer_.DropPending(it->second.prepared.texture);
            renderer_.DestroyTexture(it->second.prepared.texture);
        }
        // The map entry goes first, as it was found through the list's last key; both must go
        // together, since the lookup above relies on every listed key having an entry.
        entries_.erase(it);
        lru_.pop_back();
    }
}

}  // namespace engine
