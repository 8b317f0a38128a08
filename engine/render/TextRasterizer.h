#pragma once
// Turns a laid-out text into one picture, with its outline and shadow.
#include "engine/render/Image.h"
#include "engine/render/TextLayout.h"

namespace engine {

class FontLibrary;

struct TextPicture {
    Image image;
    Vec2 origin;  // of the image's top-left, relative to the box's top-left, in canvas units
};

TextPicture RasterizeText(FontLibrary& fonts, const TextLayout& layout, const TextStyle& style);

// Where RasterizeText's picture goes and its size, without drawing it; an empty size when
// it draws nothing.
struct TextPictureFrame {
    Vec2 origin;
    Vec2i size;
};
TextPictureFrame FrameOfText(const TextLayout& layout, const TextStyle& style);

}  // namespace engine
