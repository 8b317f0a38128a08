#pragma once
// The SDL2 back end: a resizable window, or an off-screen software surface that needs no
// video driver (headless runs, screenshots, benchmarks). Both scale the reference canvas
// into the output with letterboxing.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlRenderer final : public Renderer {
public:
    struct WindowOptions {
        std::string title = "Pofo";
        Vec2i size{540, 960};
        bool resizable = true;
        bool vsync = true;
        bool software = false;  // SDL's software renderer even where a GPU is present
        Vec2 canvas = kPortraitCanvas;
    };

    // Null (and logged) when SDL cannot open a window.
    static std::unique_ptr<SdlRenderer> OpenWindow(const WindowOptions& options);
    // Null (and logged) when SDL cannot make the surface.
    static std::unique_ptr<SdlRenderer> OpenOffscreen(Vec2i size, Vec2 canvas = kPortraitCanvas);
    ~SdlRenderer() override;

    Vec2i OutputSize() const override;
    TextureHandle CreateTexture(const Image& image) override;
    bool UpdateTexture(TextureHandle texture, const Image& image) override;
    void DestroyTexture(TextureHandle texture) override;
    Vec2i TextureSize(TextureHandle texture) const override;
    std::size_t TextureCount() const override;
    TextureHandle ReserveTexture(Vec2i size) override;
    void Present() override;
    std::optional<Image> ReadPixels() override;

    void SetLetterboxColor(Color color);
    bool IsWindowed() const;

    // For the engine pieces that need SDL itself (input, debug console). Null off-screen.
    SDL_Window* NativeWindow() const;
    SDL_Renderer* NativeRenderer() const;

protected:
    void BeginPass(Color clear) override;
    void DrawQuad(const Quad& quad) override;
    bool CoversCanvas(const Quad& quad, bool pixelsPending) const override;
    void EndPass() override;
    void PostPass(const PostEffectSettings& settings) override;

private:
    explicit SdlRenderer(Vec2 canvas);
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
