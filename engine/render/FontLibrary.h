#pragma once
// The fonts text is set in: a chain of faces, the first for everything it covers and the
// others for the glyphs it lacks (symbols such as ♥★☺♪). Fonts open lazily per pixel size.
// A face that fails to open is logged once and text in it measures and draws as nothing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

struct FontFace {
    std::string regular;  // file paths
    std::string bold;     // empty: the regular file
};

struct FontMetrics {
    int ascent = 0;
    int descent = 0;   // negative, below the baseline
    int height = 0;    // of a rendered run
    int lineSkip = 0;  // baseline to baseline
};

class FontLibrary {
public:
    explicit FontLibrary(std::vector<FontFace> chain);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Comfortaa (rounded, full Spanish), then DejaVu Sans, from the system font folders.
    static FontLibrary& Default();

    bool Available() const;
    int FaceCount() const;
    // The first face that has a glyph for `codepoint`, else 0.
    int FaceFor(char32_t codepoint, bool bold);
    FontMetrics Metrics(int face, bool bold, int pixelSize);
    int Width(int face, bool bold, int pixelSize, std::string_view utf8);
    // White glyphs on transparent, Metrics().height tall, baseline at ascent.
    Image Render(int face, bool bold, int pixelSize, std::string_view utf8);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
