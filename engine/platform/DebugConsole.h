#pragma once
// The in-game debug console: a Dear ImGui panel over the SDL renderer with the log and a
// command line. Backquote shows and hides it; the game can show it as a whole (a remote
// switch does) through the static visibility, which also works where no console exists.
// While shown, the keys and touches it takes do not reach the game. Only a windowed run
// creates one: headless runs never start ImGui.
#include <memory>
#include <string>

#include "engine/platform/ConsoleLog.h"
#include "engine/platform/ConsoleSession.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;
struct ImGuiContext;

namespace engine {

class DebugConsole {
public:
    DebugConsole(SDL_Window* window, SDL_Renderer* renderer);
    ~DebugConsole();
    DebugConsole(const DebugConsole&) = delete;
    DebugConsole& operator=(const DebugConsole&) = delete;

    // Shown or hidden as a whole; kept when no console exists (headless) and taken up by the
    // one a window makes.
    static bool visible();
    static void SetVisible(bool on);
    static void Toggle() { SetVisible(!visible()); }

    // True when the console took the event and the game must not see it.
    bool HandleEvent(const SDL_Event& event);
    // Draws the panel over the frame, after the game's drawing and before presenting.
    void Draw();

    ConsoleLog& log() { return log_; }
    ConsoleSession& session() { return session_; }

    // The one console of a windowed run, for the game's show switch; null headless.
    static DebugConsole* current();

private:
    void Panel();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    ImGuiContext* context_ = nullptr;
    ConsoleLog log_;
    ConsoleSession session_;
    bool wasVisible_ = false;
    bool focusInput_ = false;
    bool swallowText_ = false;
    bool scrollToBottom_ = false;
    int focusFrames_ = 0;
    std::string input_;
};

}  // namespace engine
