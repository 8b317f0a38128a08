/*
 * Opens a window without a display and checks that SDL events, orientation changes and drawn
 * pixels pass through the engine correctly. The fixture resets the engine's shared state, opens
 * the window and puts a Probe into the world. Tests queue SDL events with Push, Key and Text; they
 * take effect when Frame pumps them and runs one world step, during which the Probe reads Input.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <functional>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/AppWindow.h"
#include "engine/platform/DebugConsole.h"
#include "engine/platform/Orientation.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {

// Tests set onUpdate to look at Input in the middle of a frame; life records focus changes in the
// order they arrive.
struct Probe : Component {
    std::function<void()> onUpdate;
    std::vector<std::string> life;
    void Update() override { if (onUpdate) onUpdate(); }
    void OnApplicationFocus(bool f) override { life.push_back(f ? "focus" : "blur"); }
};

// A real SDL window on the off-screen video driver: the same event path as on a desktop.
struct Window : ::testing::Test {
    std::unique_ptr<AppWindow> window;
    Probe* probe = nullptr;
    void SetUp() override {
        // The final 0 keeps a driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        World::Clear();
        Time::Reset();
        Input::Reset();
        Screen::Reset();
        Orientation::Reset();
        AppEvents::Reset();
        ui::EventSystem::Reset();
        DebugConsole::SetVisible(false);
        window = AppWindow::Open();
        // After a skip the test body does not run, but TearDown does, with window still null.
        if (!window) GTEST_SKIP() << "no SDL video driver";
        probe = &GameObject::Create("Probe").AddComponent<Probe>();
    }
    void TearDown() override {
        // The world goes first, while the window and its renderer still exist. The probe's
        // onUpdate may refer to locals of the finished test body, so no frame may run from here
        // on.
        World::Clear();
        window.reset();
        Input::Reset();
        Screen::Reset();
        Orientation::Reset();
    }
    // Pump comes first so that events queued before the call are visible to the world step of the
    // same frame.
    void Frame() {
        window->Pump();
        window->BeginFrame();
        World::RunFrame(1.0 / 60);
        window->EndFrame();
    }
    Uint32 WindowId() { return SDL_GetWindowID(window->renderer().NativeWindow()); }
    // SDL copies the event into its queue, so the address of a local is enough.
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // Sends the key alone. SDL reports typed characters as separate text events, so a test that
    // imitates real typing calls Text as well.
    void Key(SDL_Keycode sym, SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = WindowId();
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = code;
        Push(e);
    }
    void Text(const char* s) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = WindowId();
        // Cuts text that does not fit the event's fixed buffer and still ends it with a zero.
        SDL_strlcpy(e.text.text, s, sizeof e.text.text);
        Push(e);
    }
};

TEST_F(Window, OpensPortraitHalfSizeWithTheCanvasCoveringIt) {
    EXPECT_EQ(window->windowSize(), (Vec2i{540, 960}));
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
    EXPECT_EQ(window->renderer().CanvasSize(), Vec2(1080, 1920));

    // Asking for landscape turns the window.
    Orientation::Set(ScreenOrientation::LandscapeLeft);
    // No Frame runs in between, so the window must have turned by the time Set returns.
    EXPECT_EQ(window->windowSize(), (Vec2i{960, 540}));
    EXPECT_EQ(Screen::width(), 960);
    EXPECT_EQ(window->renderer().CanvasSize(), Vec2(1920, 1080));
}

TEST_F(Window, SdlEventsReachInputAndTheAppHooks) {
    bool keyDown = false;
    Touch touch;
    // Starts at -1 because the expected finger id is 0, which a default could match by accident.
    touch.fingerId = -1;
    probe->onUpdate = [&] {
        // Keeps the result once true, since a key counts as going down only briefly.
        keyDown = keyDown || Input::GetKeyDown("a");
        if (Input::touchCount()) touch = Input::GetTouch(0);
    };
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.windowID = WindowId();
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 100;
    m.button.y = 160;
    Push(m);
    Key(SDLK_a, SDL_SCANCODE_A, true);
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.windowID = WindowId();
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(w);
    Frame();
    EXPECT_TRUE(keyDown);
    EXPECT_EQ(touch.fingerId, 0);
    EXPECT_EQ(touch.position, Vec2(100, 960 - 160));   // y up from the bottom
    EXPECT_EQ(touch.canvasPosition, Vec2(200, 1600));  // half-size window, full-size canvas
    EXPECT_EQ(probe->life, (std::vector<std::string>{"blur"}));
}

TEST_F(Window, InterfaceDrawsIntoTheWindow) {
    auto& canvas = GameObject::Create("Canvas").AddComponent<ui::Canvas>();
    ui::RectTransform& rt = ui::CreateUiObject("Red", canvas.gameObject());
    rt.SetAnchors({0, 0}, {0.5f, 0.5f});  // the bottom-left quarter
    rt.SetSizeDelta({0, 0});
    rt.gameObject().AddComponent<ui::Image>().color = Color::Hex(0xff0000);
    // Written out instead of calling Frame, to choose the clear colour and read the pixels before
    // Present, after which SDL no longer guarantees the back buffer.
    window->Pump();
    window->renderer().BeginFrame(Color::Hex(0x0000ff));
    World::RunFrame(1.0 / 60);
    window->renderer().EndFrame();
    auto pixels = window->renderer().ReadPixels();
    ASSERT_TRUE(pixels);
    // Pixel rows count from the top: red covers x below 270 and y from 480 in the 540 by 960
    // window, so (100, 800) is inside and (400, 200) outside.
    EXPECT_EQ(pixels->At(100, 800), (Color8{255, 0, 0, 255}));
    EXPECT_EQ(pixels->At(400, 200), (Color8{0, 0, 255, 255}));
    window->renderer().Present();
}

TEST_F(Window, BackquoteOpensTheConsoleWhichTakesTypingAndRunsCommands) {
    ASSERT_NE(window->console(), nullptr);
    EXPECT_EQ(DebugConsole::current(), window->console());
    Console::Register("echo", "TEXT", [](const Console::Args& a) { return a.empty() ? "" : a[0]; });
    std::string typed;
    probe->onUpdate = [&] { typed += Input::inputString(); };

    Key(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, true);
    // A real press gives both a key and a character; the console must swallow the character too,
    // or it would show up in typed.
    Text("`");
    Frame();
    EXPECT_TRUE(DebugConsole::visible());
    Frame();  // the command line takes the keyboard focus
    Text("echo hola");
    Frame();
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN, true);
    Frame();
    Key(SDLK_RETURN, SDL_SCANCODE_RETURN, false);
    Frame();
    EXPECT_EQ(typed, "");  // none of it reached the game
    bool ran = false, answered = false;
    for (auto& l : window->console()->log().lines()) {
        ran = ran || l.text == "> echo hola";
        answered = answered || l.text == "hola";
    }
    EXPECT_TRUE(ran);
    EXPECT_TRUE(answered);

    Key(SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, true);
    Text("`");
    Frame();
    EXPECT_FALSE(DebugConsole::visible());
    Text("ok");
    Frame();
    // Typing reaches the game again, and the backquote that closed the console is not part of it.
    EXPECT_EQ(typed, "ok");
    // The command registry is shared beyond this window, so the test takes its command out again.
    Console::Unregister("echo");
}

}  // namespace
