#pragma once
// The game's window on desktop: portrait 540 x 960 by default (the 1080 x 1920 canvas at
// half size), resizable, with the event pump that feeds input, the app's life events and
// the debug console. Headless runs make no window at all.
//
// Per frame, around the world's frame:
//   window.Pump();        // events → Input, AppEvents, console
//   window.BeginFrame();  // renderer frame open; the interface pass draws into it
//   World::RunFrame(dt);
//   window.EndFrame();    // queued draws, then the console over them, then present
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace engine {

class SdlRenderer;
class DebugConsole;
class Image;

struct AppWindowOptions {
    std::string title = "Pofo";
    Vec2i size{540, 960};
    bool resizable = true;
    bool vsync = true;
    // The renderer's canvas grows with the window's aspect instead of leaving bars, the way
    // the interface canvas expands (the reference area always stays whole).
    bool canvasFillsWindow = true;
    bool console = true;
};

class AppWindow {
public:
    // Null (and logged) when no window can open.
    static std::unique_ptr<AppWindow> Open(const AppWindowOptions& options = {});
    // A blocking error box with an OK button, for what the player must read before the game
    // closes; does nothing (false) where no box can be shown.
    static bool ShowError(const std::string& title, const std::string& text);
    ~AppWindow();
    AppWindow(const AppWindow&) = delete;
    AppWindow& operator=(const AppWindow&) = delete;

    SdlRenderer& renderer() { return *renderer_; }
    DebugConsole* console() { return console_.get(); }

    void Pump();
    void BeginFrame(Color clear = colors::Black);
    void EndFrame();

    Vec2i windowSize() const;
    void SetWindowSize(Vec2i size);
    // The picture the task bar and window switcher show (straight-alpha RGBA).
    void SetIcon(const Image& icon);

private:
    AppWindow() = default;
    void Resized();

    AppWindowOptions options_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<DebugConsole> console_;
    bool inFrame_ = false;
};

}  // namespace engine
