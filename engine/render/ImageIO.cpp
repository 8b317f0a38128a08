/*
 * Writes pictures as PNG files and reads image files back as RGBA8. Saving encodes the whole file
 * in memory first, so an encoding failure leaves an existing file untouched.
 */
#include "engine/render/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"

namespace engine {

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("Not saving an empty picture to " + path);
        return false;
    }
    const std::string png = EncodePng(image);
    if (png.empty()) {
        Log::Error("Cannot encode the picture for " + path);
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    bool ok = f && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closing flushes buffered bytes, so a full disk may show up only here. fclose stands before
    // ok so that the file is closed even after a short write.
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) Log::Error("Cannot write " + path);
    return ok;
}

std::optional<Image> LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot read " + path + ": " + IMG_GetError());
        return std::nullopt;
    }
    // Converting the surface (not raw pixels) also handles palette PNGs.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Cannot convert " + path + ": " + SDL_GetError());
        return std::nullopt;
    }
    Image out(rgba->w, rgba->h);
    // Copied row by row because a surface's pitch may be larger than the width times 4, while
    // Image rows are packed.
    for (int y = 0; y < rgba->h; ++y) {
        SDL_memcpy(out.Row(y), static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
