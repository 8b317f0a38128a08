#pragma once
// PNG encoding of an RGBA8 picture, tuned for speed over size: screenshots are taken often (by
// tests and scripts) and a default-level encoder spends most of their time compressing.
#include <string>

#include "engine/render/Image.h"

namespace engine {

// The whole PNG file. Level is zlib's, 1 (fastest) to 9. Wide pictures are compressed in
// horizontal strips on a few threads, joined into one valid zlib stream.
std::string EncodePng(const Image& image, int level = 1);

}  // namespace engine
