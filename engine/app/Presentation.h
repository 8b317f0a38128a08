#pragma once
// What the player sees: the renderer the interface draws into each frame. A windowed run
// opens a window and presents every frame; a headless run draws nothing until a screenshot
// asks, then renders the current state off-screen at the reference canvas size.
#include <memory>
#include <string>

#include "engine/render/PostEffect.h"

namespace engine {

class SdlRenderer;
class Image;

class Presentation {
public:
    // Opens the game window and makes it the interface's target. False (logged) on failure.
    static bool OpenWindow();
    static void Close();
    static SdlRenderer* window();
    // The open window's task-bar icon; false when there is no window (headless).
    static bool SetWindowIcon(const Image& icon);

    // Frame brackets for the windowed loop (no-ops without a window).
    static void BeginFrame();
    static void EndFrame();

    // The full-screen pass over every frame the player sees, screenshots included.
    static void SetPostEffect(const PostEffectSettings& settings);
    static const PostEffectSettings& postEffect();

    // Writes a PNG of the current screen. False (logged) on failure.
    static bool Screenshot(const std::string& path);

    // A headless run that draws every frame off-screen as a window would (for timing the
    // drawing itself); off by default.
    static void SetHeadlessDrawing(bool on);
};

}  // namespace engine
