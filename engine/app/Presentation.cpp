#include "engine/app/Presentation.h"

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
    bool inFrame = false;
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

void Presentation::EndFrame() {
    if (!S().window || !S().inFrame) return;
    S().window->EndFrame();
    S().inFrame = false;
}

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
        // The screen's own size: portrait, or landscape while a scene has turned it.
        const Vec2i size{Screen::width(), Screen::height()};
        if (!S().offscreen || S().offscreen->OutputSize().x != size.x || S().offscreen->OutputSize().y != size.y) {
            S().offscreen = SdlRenderer::OpenOffscreen(size, size.x > size.y ? Renderer::kLandscapeCanvas : Renderer::kPortraitCanvas);
            if (!S().offscreen) return false;
        }
        S().offscreen->BeginFrame(kBackdrop);
        SpriteRenderPass::Draw(*S().offscreen);
        ui::UiRenderPass::Draw(*S().offscreen);
        S().offscreen->EndFrame();
        pixels = S().offscreen->ReadPixels();
    }
    if (!pixels) {
        Log::Error("Screenshot: the renderer gave no pixels");
        return false;
    }
    return SavePng(*pixels, path);
}

}  // namespace engine
