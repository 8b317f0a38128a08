/*
 * Measures and rasterizes UTF-8 text with SDL_ttf. Callers pick a face with FaceFor and pass it on
 * with a weight and size to Metrics, Width or Render. These take the lock and go through
 * Impl::Get, which opens a font on first use and keeps it. File bytes, open fonts and failed paths
 * stay in Impl until the library is destroyed, so memory grows with the number of sizes used.
 * Without a font the results are zeros or an empty picture.
 */
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Live libraries that found or got SDL_ttf running; the last one destroyed shuts it down.
int g_libraries = 0;

}  // namespace

struct FontLibrary::Impl {
    std::vector<FontFace> chain;
    // Keyed by face, bold and clamped size. A null entry records a failure; the others are owned
    // here and closed by the destructor.
    std::map<std::tuple<int, bool, int>, TTF_Font*> open;
    std::set<std::string> failed;  // paths already reported
    // Font files read whole once: a font opened on its file reads it through unbuffered
    // seeks, a system call or two for every glyph it loads.
    std::map<std::string, std::vector<char>> files;
    bool ttfReady = false;
    // Text pictures are also drawn on workers (DrawingWorkers); SDL_ttf fonts are not
    // thread-safe.
    std::recursive_mutex mutex;

    const std::string& PathOf(int face, bool bold) const {
        const FontFace& f = chain[static_cast<std::size_t>(face)];
        return bold && !f.bold.empty() ? f.bold : f.regular;
    }

    // The font goes on reading from the bytes in files as it loads glyphs, so an entry must stay
    // unchanged while a font is open on it. Adding other files is fine, as map nodes do not move.
    TTF_Font* Open(const std::string& path, int size) {
        auto it = files.find(path);
        if (it == files.end()) {
            std::vector<char> bytes;
            if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
                char chunk[1 << 16];
                for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
                std::fclose(f);
            }
            if (bytes.empty()) return TTF_OpenFont(path.c_str(), size);  // for its error message
            it = files.emplace(path, std::move(bytes)).first;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(it->second.data(), static_cast<int>(it->second.size()));
        // The 1 gives rw to SDL_ttf, which frees it when the font closes or fails to open.
        return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    }

    // Call with the mutex held. Sizes are clamped before the lookup, so 0 and 1 share one font.
    TTF_Font* Get(int face, bool bold, int size) {
        if (!ttfReady || face < 0 || face >= static_cast<int>(chain.size())) return nullptr;
        size = std::clamp(size, 1, 1000);
        auto key = std::make_tuple(face, bold, size);
        auto it = open.find(key);
        if (it != open.end()) return it->second;
        const std::string& path = PathOf(face, bold);
        // Failures are kept by path: once a file fails at size 32, asking for size 48 stores null
        // without reading or logging again.
        TTF_Font* font = failed.count(path) ? nullptr : Open(path, size);
        if (font) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        } else if (failed.insert(path).second) {
            Log::Error(std::string("Cannot open font ") + path + ": " + TTF_GetError());
        }
        open.emplace(key, font);
        return font;
    }
};

FontLibrary::FontLibrary(std::vector<FontFace> chain) : impl_(std::make_unique<Impl>()) {
    impl_->chain = std::move(chain);
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        Log::Error(std::string("Text is off, SDL_ttf failed to start: ") + TTF_GetError());
        return;
    }
    ++g_libraries;
    impl_->ttfReady = true;
}

FontLibrary::~FontLibrary() {
    // Fonts must close before TTF_Quit and before impl_ releases the file bytes they read from.
    for (auto& [key, font] : impl_->open) {
        if (font) TTF_CloseFont(font);
    }
    if (impl_->ttfReady && --g_libraries == 0) TTF_Quit();
}

FontLibrary& FontLibrary::Default() {
    static FontLibrary library({
        {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Regular.ttf", "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf"},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    });
    return library;
}

bool FontLibrary::Available() const {
    std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
    return !impl_->chain.empty() && impl_->Get(0, false, 32) != nullptr;
}

int FontLibrary::FaceCount() const { return static_cast<int>(impl_->chain.size()); }

int FontLibrary::FaceFor(char32_t codepoint, bool bold) {
    std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
    // Coverage does not depend on size, so one probe size serves all and opens at most one extra
    // font per face and weight.
    for (int face = 0; face < FaceCount(); ++face) {
        TTF_Font* font = impl_->Get(face, bold, 32);
        if (font && TTF_GlyphIsProvided32(font, codepoint)) return face;
    }
    return 0;
}

FontMetrics FontLibrary::Metrics(int face, bool bold, int pixelSize) {
    std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
    TTF_Font* font = impl_->Get(face, bold, pixelSize);
    if (!font) return {};
    return {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontHeight(font), TTF_FontLineSkip(font)};
}

int FontLibrary::Width(int face, bool bold, int pixelSize, std::string_view utf8) {
    std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
    TTF_Font* font = impl_->Get(face, bold, pixelSize);
    if (!font || utf8.empty()) return 0;
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    std::string text(utf8);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

Image FontLibrary::Render(int face, bool bold, int pixelSize, std::string_view utf8) {
    std::string text(utf8);
    SDL_Surface* glyphs = nullptr;
    {
        // The lock covers only the font; the finished surface belongs to this call, so its
        // conversion can run beside other threads' text.
        std::lock_guard<std::recursive_mutex> lock(impl_->mutex);
        TTF_Font* font = impl_->Get(face, bold, pixelSize);
        if (!font || utf8.empty()) return {};
        glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    }
    if (!glyphs) return {};
    Image out(glyphs->w, glyphs->h);
    SDL_ConvertPixels(glyphs->w, glyphs->h, glyphs->format->format, glyphs->pixels, glyphs->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.Data(), glyphs->w * 4);
    SDL_FreeSurface(glyphs);
    return out;
}

}  // namespace engine
