/*
 * Ties one SDL window to the renderer, input scaling, screen size, orientation and debug console.
 * Open creates the renderer first, because the rest hangs on its native window, and then registers
 * this window with the shared services; the destructor undoes those registrations. Pump offers
 * events to the console before sorting them into life signals, resizes and input. Size changes
 * meet in Resized, and the inFrame_ flag pairs BeginFrame with EndFrame.
 */
#include "engine/platform/AppWindow.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Orientation.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/UiRenderPass.h"

namespace engine {

bool AppWindow::ShowError(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

std::unique_ptr<AppWindow> AppWindow::Open(const AppWindowOptions& options) {
    // Fingers come as finger events; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The opposite copy is turned off too: a mouse press should not also arrive as a finger.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SdlRenderer::WindowOptions w;
    w.title = options.title;
    w.size = options.size;
    w.resizable = options.resizable;
    w.vsync = options.vsync;
    auto renderer = SdlRenderer::OpenWindow(w);
    if (!renderer) return nullptr;
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<AppWindow> window(new AppWindow());
    window->options_ = options;
    window->renderer_ = std::move(renderer);
    if (options.console)
        window->console_ = std::make_unique<DebugConsole>(window->renderer_->NativeWindow(), window->renderer_->NativeRenderer());
    SDL_StartTextInput();
    SdlInput::OpenAccelerometer();
    AppWindow* self = window.get();
    // The callback keeps a raw pointer. It stays valid when the unique_ptr is moved, since the
    // window itself stays put on the heap, and the destructor removes the callback.
    Orientation::SetWindowShaper([self](bool landscape) {
        Vec2i s = self->windowSize();
        // Sorting the sides makes the call repeatable: 540 x 960 gives lo 540 and hi 960, so
        // landscape asks for 960 x 540, and asking again changes nothing.
        int lo = std::min(s.x, s.y), hi = std::max(s.x, s.y);
        self->SetWindowSize(landscape ? Vec2i{hi, lo} : Vec2i{lo, hi});
    });
    ui::UiRenderPass::SetTarget(window->renderer_.get());
    // Gives input, screen, orientation and canvas their first sizes without waiting for a resize
    // event.
    window->Resized();
    return window;
}

AppWindow::~AppWindow() {
    // Another renderer may have been made the target meanwhile; that one is left in place.
    if (ui::UiRenderPass::target() == renderer_.get()) ui::UiRenderPass::SetTarget(nullptr);
    ui::UiRenderPass::Release();
    Orientation::SetWindowShaper(nullptr);
    SdlInput::CloseAccelerometer();
    // The console was built on the renderer's native window and renderer, so it must go while they
    // still exist.
    console_.reset();
    renderer_.reset();
}

Vec2i AppWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(renderer_->NativeWindow(), &w, &h);
    return {w, h};
}

void AppWindow::SetWindowSize(Vec2i size) {
    // SDL rejects sizes below one, hence the clamp on both sides.
    SDL_SetWindowSize(renderer_->NativeWindow(), std::max(size.x, 1), std::max(size.y, 1));
    // Run at once so that code after this call sees the new size before the next Pump.
    Resized();
}

void AppWindow::SetIcon(const Image& icon) {
    if (icon.Empty()) return;
    // SDL copies the pixels, so the surface may borrow the image's.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color8*>(icon.Data()), icon.Width(), icon.Height(),
                                                              32, icon.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Warning(std::string("Window icon not set: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(renderer_->NativeWindow(), surface);
    SDL_FreeSurface(surface);
}

// Brings everything that depends on the window size up to date. The output size is in pixels while
// the window size is in SDL's window units, and the two differ on high-density displays.
void AppWindow::Resized() {
    Vec2i out = renderer_->OutputSize();
    Vec2i win = windowSize();
    // With no drawable area the previous sizes stay, which keeps zeros out of the scale and the
    // canvas calculation.
    if (out.x <= 0 || out.y <= 0) return;
    // Output pixels per window unit, per axis: a 540-wide window with a 1080-wide output gives 2.
    // A zero window side falls back to 1 instead of dividing by zero.
    SdlInput::SetWindowScale(win.x > 0 ? float(out.x) / win.x : 1.f, win.y > 0 ? float(out.y) / win.y : 1.f);
    Screen::SetSize(out.x, out.y);
    Orientation::WindowResized(out.x, out.y);
    // Must follow Screen::SetSize and the orientation update, because the canvas is worked out
    // from the screen's current state.
    if (options_.canvasFillsWindow) renderer_->SetCanvasSize(Screen::canvasScaling().CanvasSize(Screen::size()));
}

void AppWindow::Pump() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // An event the console takes skips the whole switch, so neither input nor the life signals
        // see it.
        if (console_ && console_->HandleEvent(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING: AppEvents::Handle(AppSignal::Quit); break;
            case SDL_APP_WILLENTERBACKGROUND: AppEvents::Handle(AppSignal::EnterBackground); break;
            case SDL_APP_DIDENTERFOREGROUND: AppEvents::Handle(AppSignal::EnterForeground); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    // SDL sends this one both for the user's resizing and for sizes set by code,
                    // unlike SDL_WINDOWEVENT_RESIZED.
                    case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: AppEvents::Handle(AppSignal::FocusGained); break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: AppEvents::Handle(AppSignal::FocusLost); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: AppEvents::Handle(AppSignal::Hidden); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN: AppEvents::Handle(AppSignal::Shown); break;
                    default: break;
                }
                break;
            default: SdlInput::Handle(e); break;
        }
    }
}

void AppWindow::BeginFrame(Color clear) {
    // A second call within an open frame is ignored, clear colour included.
    if (inFrame_) return;
    // The orientation may have reshaped the canvas since the last resize event.
    if (options_.canvasFillsWindow) renderer_->SetCanvasSize(Screen::canvasScaling().CanvasSize(Screen::size()));
    renderer_->BeginFrame(clear);
    inFrame_ = true;
}

void AppWindow::EndFrame() {
    // Without a matching BeginFrame nothing is drawn or presented.
    if (!inFrame_) return;
    inFrame_ = false;
    renderer_->EndFrame();
    if (console_) console_->Draw();
    renderer_->Present();
}

}  // namespace engine
