#include "engine/platform/Orientation.h"

#include "engine/input/Screen.h"

namespace engine {
namespace {

struct State {
    ScreenOrientation requested = ScreenOrientation::Portrait;
    ScreenOrientation current = ScreenOrientation::Portrait;
    AllowedOrientations allowed;
    bool windowLandscape = false;
    std::function<void(bool)> shaper;
    Event<ScreenOrientation> changed;
};

State& S() {
    static State s;
    return s;
}

void TurnCanvas(ScreenOrientation o) {
    CanvasScaling scaling = Screen::canvasScaling();
    scaling.reference = Orientation::IsLandscape(o) ? CanvasScaling::kLandscape : CanvasScaling::kPortrait;
    Screen::SetCanvasScaling(scaling);
}

void Show(ScreenOrientation o) {
    TurnCanvas(o);
    if (o == S().current) return;
    S().current = o;
    S().changed.Invoke(o);
}

// The orientation automatic rotation lands on for a window of that aspect, if it may.
ScreenOrientation AutoFor(bool landscape) {
    const AllowedOrientations& a = S().allowed;
    if (landscape) {
        if (a.landscapeLeft) return ScreenOrientation::LandscapeLeft;
        if (a.landscapeRight) return ScreenOrientation::LandscapeRight;
    } else {
        if (a.portrait) return ScreenOrientation::Portrait;
        if (a.portraitUpsideDown) return ScreenOrientation::PortraitUpsideDown;
    }
    // The held aspect is not allowed: keep what shows if it is, else the first allowed.
    if (S().current != ScreenOrientation::AutoRotation) {
        ScreenOrientation c = S().current;
        bool ok = (c == ScreenOrientation::Portrait && a.portrait) ||
                  (c == ScreenOrientation::PortraitUpsideDown && a.portraitUpsideDown) ||
                  (c == ScreenOrientation::LandscapeLeft && a.landscapeLeft) ||
                  (c == ScreenOrientation::LandscapeRight && a.landscapeRight);
        if (ok) return c;
    }
    if (a.portrait) return ScreenOrientation::Portrait;
    if (a.landscapeLeft) return ScreenOrientation::LandscapeLeft;
    if (a.landscapeRight) return ScreenOrientation::LandscapeRight;
    return ScreenOrientation::Portrait;
}

void Apply() {
    ScreenOrientation want = S().requested == ScreenOrientation::AutoRotation ? AutoFor(S().windowLandscape)
                                                                              : S().requested;
    bool landscape = Orientation::IsLandscape(want);
    // The canvas turns first, so that the window's resize already lays out for it.
    TurnCanvas(want);
    if (landscape != S().windowLandscape && S().shaper) S().shaper(landscape);
    Show(want);
}

}  // namespace

ScreenOrientation Orientation::requested() { return S().requested; }

void Orientation::Set(ScreenOrientation o) {
    S().requested = o;
    Apply();
}

AllowedOrientations& Orientation::allowed() { return S().allowed; }
ScreenOrientation Orientation::current() { return S().current; }

DeviceOrientation Orientation::device() {
    return S().windowLandscape ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

void Orientation::SetWindowShaper(std::function<void(bool)> shaper) { S().shaper = std::move(shaper); }

void Orientation::WindowResized(int width, int height) {
    if (width <= 0 || height <= 0) return;
    S().windowLandscape = width > height;
    if (S().requested == ScreenOrientation::AutoRotation) Show(AutoFor(S().windowLandscape));
}

Event<ScreenOrientation>& Orientation::onChanged() { return S().changed; }

void Orientation::Reset() {
    auto shaper = std::move(S().shaper);
    S() = State{};
    S().shaper = std::move(shaper);
}

}  // namespace engine
