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

struct PresentationState {
    std::unique_ptr<AppWindow> window;
    std::unique_ptr<SdlRenderer> offscreen;  // made on the first headless screenshot
    PostEffectSettings post;
    bool inFrame = false;
};

// Never destroyed: at exit the display may already be gone (an X server that died), and
// closing a window or device then can block forever. The system reclaims them.
PresentationState& ThePresentation() {
    static PresentationState& s = *new PresentationState;
    return s;
}

constexpr Color kBackdrop{0.99f, 0.93f, 0.88f, 1.f};

}  // namespace

bool Presentation::OpenWindow() {
    if (ThePresentation().window) return true;
    ThePresentation().window = AppWindow::Open();
    if (!ThePresentation().window) return false;
    SpriteRenderPass::SetTarget(&ThePresentation().window->renderer());
    ui::UiRenderPass::SetTarget(&ThePresentation().window->renderer());
    return true;
}

void Presentation::Close() {
    SpriteRenderPass::SetTarget(nullptr);
    ui::UiRenderPass::SetTarget(nullptr);
    if (ThePresentation().window || ThePresentation().offscreen) {
        SpriteRenderPass::Release();
        ui::UiRenderPass::Release();
    }
    ThePresentation().window.reset();
    ThePresentation().offscreen.reset();
    ThePresentation().inFrame = false;
}

SdlRenderer* Presentation::window() { return ThePresentation().window ? &ThePresentation().window->renderer() : nullptr; }

bool Presentation::SetWindowIcon(const Image& icon) {
    if (!ThePresentation().window) return false;
    ThePresentation().window->SetIcon(icon);
    return true;
}

void Presentation::BeginFrame() {
    if (!ThePresentation().window) return;
    ThePresentation().window->Pump();
    ThePresentation().window->BeginFrame(kBackdrop);
    ThePresentation().inFrame = true;
}

void Presentation::EndFrame() {
    if (!ThePresentation().window || !ThePresentation().inFrame) return;
    ThePresentation().window->EndFrame();
    ThePresentation().inFrame = false;
}

void Presentation::SetPostEffect(const PostEffectSettings& settings) {
    ThePresentation().post = settings;
    if (ThePresentation().window) ThePresentation().window->renderer().SetPostEffect(settings);
    if (ThePresentation().offscreen) ThePresentation().offscreen->SetPostEffect(settings);
}

const PostEffectSettings& Presentation::postEffect() { return ThePresentation().post; }

bool Presentation::Screenshot(const std::string& path) {
    std::optional<Image> pixels;
    if (ThePresentation().window) {
        // Re-draw the current state: the last frame has already been presented.
        SdlRenderer& r = ThePresentation().window->renderer();
        r.BeginFrame(kBackdrop);
        SpriteRenderPass::Draw(r);
        ui::UiRenderPass::Draw(r);
        r.EndFrame();
        pixels = r.ReadPixels();
    } else {
        const Vec2i size{Screen::width(), Screen::height()};
        if (ThePresentation().offscreen && ThePresentation().offscreen->OutputSize() != size) {
            SpriteRenderPass::Release();
            ui::UiRenderPass::Release();
            ThePresentation().offscreen.reset();
        }
        if (!ThePresentation().offscreen) {
            ThePresentation().offscreen = SdlRenderer::OpenOffscreen(size);
            if (!ThePresentation().offscreen) return false;
            ThePresentation().offscreen->SetPostEffect(ThePresentation().post);
        }
        ThePresentation().offscreen->SetCanvasSize(Screen::canvasScaling().CanvasSize(Screen::size()));
        ThePresentation().offscreen->BeginFrame(kBackdrop);
        SpriteRenderPass::Draw(*ThePresentation().offscreen);
        ui::UiRenderPass::Draw(*ThePresentation().offscreen);
        ThePresentation().offscreen->EndFrame();
        pixels = ThePresentation().offscreen->ReadPixels();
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
