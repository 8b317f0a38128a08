/*
 * Translates SDL events into InputEvents and hands them to Input::Push. Handle switches on the
 * event type, converts mouse positions with FromWindow and finger positions with FromNormalized,
 * both against the size held by Screen, and drops SDL's duplicates. The static SdlState carries
 * what must last between events: the window scale, the ids of fingers that are down, and the
 * accelerometer, which has to be opened before sensor events are accepted.
 */
#include "engine/input/SdlInput.h"

#include <SDL.h>

#include <map>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

struct SdlState {
    // Output pixels per window unit, on each axis.
    float sx = 1.f, sy = 1.f;
    std::map<SDL_FingerID, int> fingers;  // SDL finger → our id
    // Owned here: opened by OpenAccelerometer, closed by CloseAccelerometer, and null in between.
    SDL_Sensor* accel = nullptr;
};

SdlState& TheSdl() {
    static SdlState s;
    return s;
}

// Handle pushes these names without normalizing them, so they must equal what NormalizeKeyName
// returns. An empty string means the key has no name here and is not pushed.
std::string KeyName(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return std::string(1, static_cast<char>('a' + (k - SDLK_a)));
    if (k >= SDLK_0 && k <= SDLK_9) return std::string(1, static_cast<char>('0' + (k - SDLK_0)));
    // These keycodes are consecutive, so the offset gives the number: SDLK_F5 is 4 past SDLK_F1
    // and becomes "f5".
    if (k >= SDLK_F1 && k <= SDLK_F12) return "f" + std::to_string(1 + (k - SDLK_F1));
    switch (k) {
        case SDLK_LEFT: return "left";
        case SDLK_RIGHT: return "right";
        case SDLK_UP: return "up";
        case SDLK_DOWN: return "down";
        case SDLK_SPACE: return "space";
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return "return";
        case SDLK_ESCAPE: return "escape";
        case SDLK_BACKSPACE: return "backspace";
        case SDLK_TAB: return "tab";
        case SDLK_DELETE: return "delete";
        case SDLK_BACKQUOTE: return "backquote";
        case SDLK_LSHIFT: return "left shift";
        case SDLK_RSHIFT: return "right shift";
        case SDLK_LCTRL: return "left ctrl";
        case SDLK_RCTRL: return "right ctrl";
        case SDLK_LALT: return "left alt";
        case SDLK_RALT: return "right alt";
        case SDLK_HOME: return "home";
        case SDLK_END: return "end";
        case SDLK_PAGEUP: return "page up";
        case SDLK_PAGEDOWN: return "page down";
        case SDLK_INSERT: return "insert";
        default: return "";
    }
}

// SDL window coordinates are y down from the top left; ours are y up from the bottom left.
Vec2 FromWindow(int x, int y) {
    // Scaling comes before the flip because the screen height is in output pixels: with scale 2
    // and height 2000, window y 100 becomes 200 and then 1800.
    float px = x * TheSdl().sx;
    float py = y * TheSdl().sy;
    return {px, float(Screen::height()) - py};
}

// SDL gives finger positions as fractions of the window from the top left, so no window scale is
// needed: y = 0.25 on a 1920 high screen becomes 1440.
Vec2 FromNormalized(float x, float y) {
    return {x * Screen::width(), (1.f - y) * Screen::height()};
}

// Returns the id of a finger already tracked, or else gives it the lowest free id from 1 up; 0 is
// left to the mouse.
int AssignFinger(SDL_FingerID finger) {
    auto it = TheSdl().fingers.find(finger);
    if (it != TheSdl().fingers.end()) return it->second;
    int id = 1;
    // The map is ordered by SDL's finger id and not by ours, so the scan restarts after each bump.
    // With ids stored as 2, 1 it tries 1, then 2, and settles on 3 in a pass without a match.
    for (bool taken = true; taken; ) {
        taken = false;
        for (auto& [_, used] : TheSdl().fingers)
            if (used == id) { taken = true; ++id; break; }
    }
    TheSdl().fingers[finger] = id;
    return id;
}

void PushSdlPointer(InputEvent::Kind kind, int id, Vec2 p) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = id;
    e.position = p;
    Input::Push(std::move(e));
}

}  // namespace

bool SdlInput::Handle(const SDL_Event& ev) {
    using K = InputEvent::Kind;
    switch (ev.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is swallowed but still reported as handled, as are keys without a name.
            if (ev.key.repeat) return true;
            std::string name = KeyName(ev.key.keysym.sym);
            if (name.empty()) return true;
            InputEvent e;
            e.kind = ev.type == SDL_KEYDOWN ? K::KeyDown : K::KeyUp;
            e.key = std::move(name);
            Input::Push(std::move(e));
            return true;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.kind = K::Text;
            e.text = ev.text.text;
            Input::Push(std::move(e));
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Fingers arrive as finger events; SDL's mouse copies of them are dropped.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) return true;
            PushSdlPointer(ev.type == SDL_MOUSEBUTTONDOWN ? K::PointerDown : K::PointerUp, 0,
                        FromWindow(ev.button.x, ev.button.y));
            return true;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID) return true;
            // Motion with the left button down moves pointer 0; otherwise it is a hover, which
            // updates the mouse position but no touch.
            PushSdlPointer((ev.motion.state & SDL_BUTTON_LMASK) ? K::PointerMove : K::Hover, 0,
                        FromWindow(ev.motion.x, ev.motion.y));
            return true;
        case SDL_MOUSEWHEEL:
            PushSdlPointer(K::Wheel, 0, {float(ev.wheel.x), float(ev.wheel.y)});
            return true;
        case SDL_FINGERDOWN:
            PushSdlPointer(K::PointerDown, AssignFinger(ev.tfinger.fingerId),
                        FromNormalized(ev.tfinger.x, ev.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            // Looking up an unknown finger with operator[] would insert it with id 0, the mouse's
            // id, so motion without a known touch-down is ignored.
            if (!TheSdl().fingers.count(ev.tfinger.fingerId)) return true;
            PushSdlPointer(K::PointerMove, TheSdl().fingers[ev.tfinger.fingerId],
                        FromNormalized(ev.tfinger.x, ev.tfinger.y));
            return true;
        case SDL_FINGERUP: {
            auto it = TheSdl().fingers.find(ev.tfinger.fingerId);
            if (it == TheSdl().fingers.end()) return true;
            PushSdlPointer(K::PointerUp, it->second, FromNormalized(ev.tfinger.x, ev.tfinger.y));
            // Freed only after the push has used the id; the next finger to land may take it over.
            TheSdl().fingers.erase(it);
            return true;
        }
        case SDL_SENSORUPDATE: {
            // Readings from sensors other than the one opened here are left unhandled.
            if (!TheSdl().accel || ev.sensor.which != SDL_SensorGetInstanceID(TheSdl().accel)) return false;
            // SDL reports m/s² with the reaction to gravity (+z lying flat); the game reads
            // g with gravity itself, (0, 0, -1) lying flat.
            const float* d = ev.sensor.data;
            InputEvent e;
            e.kind = K::Tilt;
            // Divides by standard gravity and flips the sign: lying flat, (0, 0, 9.80665) becomes
            // (0, 0, -1).
            e.tilt = Vec3{d[0], d[1], d[2]} * (-1.f / SDL_STANDARD_GRAVITY);
            Input::Push(std::move(e));
            return true;
        }
        default: return false;
    }
}

void SdlInput::SetWindowScale(float sx, float sy) {
    // A zero or negative scale falls back to 1, so mouse positions do not collapse or mirror.
    TheSdl().sx = sx > 0 ? sx : 1.f;
    TheSdl().sy = sy > 0 ? sy : 1.f;
}

bool SdlInput::OpenAccelerometer() {
    if (TheSdl().accel) return true;
    // Starts the sensor subsystem only if it is not running yet; SDL_InitSubSystem returns 0 on
    // success.
    if (!(SDL_WasInit(SDL_INIT_SENSOR) & SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return false;
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        TheSdl().accel = SDL_SensorOpen(i);
        // If this accelerometer fails to open, the loop goes on to the next one.
        if (TheSdl().accel) return true;
    }
    return false;
}

void SdlInput::CloseAccelerometer() {
    // Can be called with nothing open. The sensor subsystem keeps running, and once a reading has
    // been applied, the key simulation of tilt stays off until Input::Reset.
    if (TheSdl().accel) SDL_SensorClose(TheSdl().accel);
    TheSdl().accel = nullptr;
}

}  // namespace engine
