/*
 * Lets a script drive the interface by pointer, text and keys, and take pictures of it. The
 * handlers check their arguments, resolve object paths, pass the action to UiAutomation or
 * InputInjector and turn failures into ConsoleError. Touch and key then run one frame so that the
 * input is seen, and drag runs frames until it ends. Tap, type and screenshot run none of their
 * own, so a script that needs frames after them must ask for them.
 */
#include "engine/app/UiCommands.h"

#include <ostream>

#include "engine/app/Presentation.h"
#include "engine/automation/Console.h"
#include "engine/automation/Script.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
#include "engine/input/Screen.h"
#include "engine/ui/UiAutomation.h"

namespace engine {
namespace {

// Turns a failed lookup into a script error, so the callers can use the reference without a null
// test.
GameObject& Resolve(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    if (!g) throw ConsoleError("no active object at '" + path + "'");
    return *g;
}

void Check(const ui::UiActionResult& r) {
    if (!r.ok) throw ConsoleError(r.message);
}

// The text after `type PATH`: verbatim between double quotes (so blanks count), else the
// words joined by single blanks.
std::string TypedText(const Script::Args& a) {
    // Works from the raw line because the argument list no longer tells how many blanks stood
    // between words.
    const std::string& line = Script::CurrentLine();
    size_t open = line.find('"');
    size_t close = line.rfind('"');
    // Takes the text from the first quote to the last, so quotes in between are kept. In `type A
    // "x  y"` the quotes are at 7 and 12, which gives the 4 characters from 8 on. A lone quote has
    // close equal to open and falls through to the joined words.
    if (open != std::string::npos && close > open) return line.substr(open + 1, close - open - 1);
    std::string s;
    for (size_t i = 1; i < a.size(); ++i) s += (i > 1 ? " " : "") + a[i];
    return s;
}

// `touch down|move X Y` takes a point inside the screen's canvas.
Vec2 CanvasPoint(const Script::Args& a) {
    if (a.size() != 3) throw ConsoleError("usage: touch " + a[0] + " X Y (canvas units, origin bottom left)");
    Vec2 p{ParseFloatArg(a[1]), ParseFloatArg(a[2])};
    Vec2 canvas = Screen::canvasScaling().CanvasSize(Screen::size());
    // The edges count as inside. Writing the test as a negated whole also rejects NaN, for which
    // every comparison is false.
    if (!(p.x >= 0 && p.x <= canvas.x && p.y >= 0 && p.y <= canvas.y))
        throw ConsoleError("touch " + a[0] + ": (" + a[1] + ", " + a[2] + ") is outside the canvas (" +
                           std::to_string(int(canvas.x)) + " x " + std::to_string(int(canvas.y)) + ")");
    return p;
}

void Touch(ScriptHost& host, const Script::Args& a) {
    const std::string verb = a.empty() ? "" : a[0];
    if (verb == "down") {
        Vec2 p = CanvasPoint(a);
        // Tested before TouchDown so that a scripted finger does not cut into a running drag, and
        // so that the message names the real cause.
        if (ui::UiAutomation::dragging()) throw ConsoleError("touch down: a drag is still running");
        if (!ui::UiAutomation::TouchDown(p)) throw ConsoleError("touch down: the finger is already down (touch up first)");
    } else if (verb == "move") {
        Vec2 p = CanvasPoint(a);
        if (!ui::UiAutomation::TouchMove(p)) throw ConsoleError("touch move: no finger is down (touch down first)");
    } else if (verb == "up") {
        if (a.size() != 1) throw ConsoleError("usage: touch up");
        if (!ui::UiAutomation::TouchUp()) throw ConsoleError("touch up: no finger is down");
    } else {
        throw ConsoleError("usage: touch down X Y | touch move X Y | touch up");
    }
    // The event reaches the game in a frame of its own, as a real finger's would.
    host.RunFrames(1);
}

}  // namespace

void RegisterUiScriptCommands() {
    Script::RegisterCommand("touch", "down X Y | move X Y | up", [](ScriptHost& host, const Script::Args& a,
                                                                       std::ostream&) { Touch(host, a); });
    Script::RegisterCommand("tap", "PATH", [](ScriptHost&, const Script::Args& a, std::ostream&) {
        if (a.size() != 1) throw ConsoleError("usage: tap PATH");
        Check(ui::UiAutomation::Tap(Resolve(a[0])));
    });
    Script::RegisterCommand("drag", "FROM-PATH TO-PATH [SECONDS]",
                            [](ScriptHost& host, const Script::Args& a, std::ostream&) {
        if (a.size() < 2 || a.size() > 3) throw ConsoleError("usage: drag FROM-PATH TO-PATH [SECONDS]");
        float seconds = a.size() == 3 ? ParseFloatArg(a[2]) : 0.3f;
        // Negated so that NaN is refused along with negative times; zero is allowed.
        if (!(seconds >= 0)) throw ConsoleError("seconds must be >= 0");
        // Both paths are resolved before the drag starts, so a wrong target leaves no finger down.
        // The loop below then runs at most 60 * 600 = 36000 frames and stops early if the host
        // does.
        Check(ui::UiAutomation::Drag(Resolve(a[0]), Resolve(a[1]), seconds));
        // Frames until the finger is lifted; bounded in case the drag never ends.
        for (int i = 0; i < 60 * 600 && ui::UiAutomation::dragging() && host.running(); ++i) host.RunFrames(1);
    });
    Script::RegisterCommand("type", "PATH TEXT|\"TEXT\"", [](ScriptHost&, const Script::Args& a, std::ostream&) {
        if (a.size() < 2) throw ConsoleError("usage: type PATH TEXT (quote it to keep blanks)");
        Check(ui::UiAutomation::TypeText(Resolve(a[0]), TypedText(a)));
    });
    Script::RegisterCommand("key", "NAME", [](ScriptHost& host, const Script::Args& a, std::ostream&) {
        if (a.size() != 1) throw ConsoleError("usage: key NAME");
        // An unknown name throws before the frame below is run, so a failed `key` does not advance
        // the game.
        if (!InputInjector::TapKey(a[0])) throw ConsoleError("unknown key '" + a[0] + "'");
        host.RunFrames(1);
    });
    Script::RegisterCommand("screenshot", "FILE", [](ScriptHost&, const Script::Args& a, std::ostream&) {
        if (a.size() != 1) throw ConsoleError("usage: screenshot FILE");
        if (!Presentation::Screenshot(a[0])) throw ConsoleError("could not write '" + a[0] + "'");
    });
}

}  // namespace engine
