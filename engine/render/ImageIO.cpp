#include "engine/render/ImageIO.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Log.h"

namespace engine {

bool SavePng(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("Not saving an empty picture to " + path);
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color8*>(image.Data()), image.Width(), image.Height(),
                                                              32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("Cannot wrap picture for ") + path + ": " + SDL_GetError());
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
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
    for (int y = 0; y < rgba->h; ++y) {
        SDL_memcpy(out.Row(y), static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

}  // namespace engine
