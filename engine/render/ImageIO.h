#pragma once
// PNG files through SDL2_image. Failures are logged and reported by the return value.
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

bool SavePng(const Image& image, const std::string& path);
std::optional<Image> LoadPng(const std::string& path);

}  // namespace engine
