#include "engine/app/Presentation.h"
#include "engine/input/Screen.h"

#include "engine/input/Screen.h"

#include "engine/core/Log.h"
#include "engine/render/ImageIO.h"
#include "engine/platform/AppWindow.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderPass.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {
namespace {

struct State {
    std::unique_ptr<AppWindow> window;
    std::unique_ptr<SdlRenderer> offscreen;  // made on the first headless screenshot
    PostEffectSettings post;
    bool inFrame = false;
    bool headlessDrawing = false;
};

// Never destroyed: at exit the display may already be gone (an X server that died), and
// closing a window or device then can block forever. The system reclaims them.
State& S() {
    static State& s = *new State;
    return s;
}

constexpr Color kBackdrop{0.99f, 0.93f, 0.88f, 1.f};

}  // namespace

bool Presentation::OpenWindow() {
    if (S().window) return true;
    S().window = AppWindow::Open();
    if (!S().window) return false;
    SpriteRenderPass::SetTarget(&S().window->renderer());
    ui::UiRenderPass::SetTarget(&S().window->renderer());
    return true;
}

void Presentation::Close() {
    SpriteRenderPass::SetTarget(nullptr);
    ui::UiRenderPass::SetTarget(nullptr);
    if (S().window || S().offscreen) {
        SpriteRenderPass::Release();
        ui::UiRenderPass::Release();
    }
    S().window.reset();
    S().offscreen.reset();
    S().inFrame = false;
}

SdlRenderer* Presentation::window() { return S().window ? &S().window->renderer() : nullptr; }

bool Presentation::SetWindowIcon(const Image& icon) {
    if (!S().window) return false;
    S().window->SetIcon(icon);
    return true;
}

void Presentation::BeginFrame() {
    if (!S().window) return;
    S().window->Pump();
    S().window->BeginFrame(kBackdrop);
    S().inFrame = true;
}

namespace {

// The current state drawn at the headless screen's size; null when no renderer opens.
SdlRenderer* DrawOffscreen() {
    const Vec2i size{Screen::width(), Screen::height()};
    if (S().offscreen && S().offscreen->OutputSize() != size) {
        SpriteRenderPass::Release();
        ui::UiRenderPass::Release();
        S().offscreen.reset();
    }
    if (!S().offscreen) {
        S().offscreen = SdlRenderer::OpenOffscreen(size);
        if (!S().offscreen) return nullptr;
        S().offscreen->SetPostEffect(S().post);
    }
    S().offscreen->SetCanvasSize(Screen::canvasScaling().CanvasSize(Screen::size()));
    S().offscreen->BeginFrame(kBackdrop);
    SpriteRenderPass::Draw(*S().offscreen);
    ui::UiRenderPass::Draw(*S().offscreen);
    S().offscreen->EndFrame();
    return S().offscreen.get();
}

}  // namespace

void Presentation::SetHeadlessDrawing(bool on) { S().headlessDrawing = on; }

void Presentation::EndFrame() {
    if (!S().window && S().headlessDrawing) {
        DrawOffscreen();
        return;
    }
    if (!S().window || !S().inFrame) return;
    S().window->EndFrame();
    S().inFrame = false;
}

void Presentation::SetPostEffect(const PostEffectSettings& settings) {
    S().post = settings;
    if (S().window) S().window->renderer().SetPostEffect(settings);
    if (S().offscreen) S().offscreen->SetPostEffect(settings);
}

const PostEffectSettings& Presentation::postEffect() { return S().post; }

bool Presentation::Screenshot(const std::string& path) {
    std::optional<Image> pixels;
    if (S().window) {
        // Re-draw the current state: the last frame has already been presented.
        SdlRenderer& r = S().window->renderer();
        r.BeginFrame(kBackdrop);
        SpriteRenderPass::Draw(r);
        ui::UiRenderPass::Draw(r);
        r.EndFrame();
        pixels = r.ReadPixels();
    } else {
        SdlRenderer* offscreen = DrawOffscreen();
        if (!offscreen) return false;
        pixels = offscreen->ReadPixels();
    }
    if (!pixels) {
        Log::Error("Screenshot: the renderer gave no pixels");
        return false;
    }
    // The screen is opaque; blending leaves the alpha channel a little under full where
    // translucent sprites were drawn, which image viewers show as pale boxes.
    Color8* p = pixels->Data();
    for (std::size_t i = 0, n = std::size_t(pixels->Width()) * std::size_t(pixels->Height()); i < n; ++i) p[i].a = 255;
    return SavePng(*pixels, path);
}

}  // namespace engine
