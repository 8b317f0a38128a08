/*
 * Resolves the requested orientation and the window's aspect into the one shown, then turns the
 * canvas and tells listeners. Set enters through Apply, which may also ask the window to change
 * shape. WindowResized records the new aspect and, under automatic rotation, picks again without
 * calling the shaper.
 */
#include "engine/platform/Orientation.h"

#include "engine/input/Screen.h"

namespace engine {
namespace {

struct OrientationState {
    ScreenOrientation requested = ScreenOrientation::Portrait;
    ScreenOrientation current = ScreenOrientation::Portrait;
    AllowedOrientations allowed;
    bool windowLandscape = false;
    std::function<void(bool)> shaper;
    Event<ScreenOrientation> changed;
};

OrientationState& TheOrientation() {
    static OrientationState s;
    return s;
}

void TurnCanvas(ScreenOrientation o) {
    // Starts from the scaling in force, so only the reference size changes.
    CanvasScaling scaling = Screen::canvasScaling();
    scaling.reference = Orientation::IsLandscape(o) ? CanvasScaling::kLandscape : CanvasScaling::kPortrait;
    Screen::SetCanvasScaling(scaling);
}

void Show(ScreenOrientation o) {
    TurnCanvas(o);
    if (o == TheOrientation().current) return;
    // Stored before the event, so handlers that read current() see the new value. A change from
    // LandscapeLeft to LandscapeRight is reported too, although the canvas stays the same.
    TheOrientation().current = o;
    TheOrientation().changed.Invoke(o);
}

// The orientation automatic rotation lands on for a window of that aspect, if it may.
ScreenOrientation AutoFor(bool landscape) {
    // With the defaults a wide window gives LandscapeLeft, or LandscapeRight if left is switched
    // off. With both off and Portrait showing, a wide window keeps Portrait.
    const AllowedOrientations& a = TheOrientation().allowed;
    if (landscape) {
        if (a.landscapeLeft) return ScreenOrientation::LandscapeLeft;
        if (a.landscapeRight) return ScreenOrientation::LandscapeRight;
    } else {
        if (a.portrait) return ScreenOrientation::Portrait;
        if (a.portraitUpsideDown) return ScreenOrientation::PortraitUpsideDown;
    }
    // The held aspect is not allowed: keep what shows if it is, else the first allowed.
    if (TheOrientation().current != ScreenOrientation::AutoRotation) {
        ScreenOrientation c = TheOrientation().current;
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
    ScreenOrientation want = TheOrientation().requested == ScreenOrientation::AutoRotation ? AutoFor(TheOrientation().windowLandscape)
                                                                              : TheOrientation().requested;
    bool landscape = Orientation::IsLandscape(want);
    // The canvas turns first, so that the window's resize already lays out for it.
    TurnCanvas(want);
    // windowLandscape is not set here: it holds the window's real aspect, which WindowResized
    // reports, not the one asked for.
    if (landscape != TheOrientation().windowLandscape && TheOrientation().shaper) TheOrientation().shaper(landscape);
    Show(want);
}

}  // namespace

ScreenOrientation Orientation::requested() { return TheOrientation().requested; }

void Orientation::Set(ScreenOrientation o) {
    TheOrientation().requested = o;
    Apply();
}

// Changes made through this reference take effect at the next Set, or at the next resize under
// automatic rotation.
AllowedOrientations& Orientation::allowed() { return TheOrientation().allowed; }
ScreenOrientation Orientation::current() { return TheOrientation().current; }

DeviceOrientation Orientation::device() {
    return TheOrientation().windowLandscape ? DeviceOrientation::LandscapeLeft : DeviceOrientation::Portrait;
}

void Orientation::SetWindowShaper(std::function<void(bool)> shaper) { TheOrientation().shaper = std::move(shaper); }

void Orientation::WindowResized(int width, int height) {
    // An empty size has no aspect, so the last one stands. A square window counts as portrait.
    if (width <= 0 || height <= 0) return;
    TheOrientation().windowLandscape = width > height;
    if (TheOrientation().requested == ScreenOrientation::AutoRotation) Show(AutoFor(TheOrientation().windowLandscape));
}

Event<ScreenOrientation>& Orientation::onChanged() { return TheOrientation().changed; }

// The shaper belongs to the window, which outlives a reset, so it is carried over; the request,
// the allowed set and the change listeners start afresh.
void Orientation::Reset() {
    auto shaper = std::move(TheOrientation().shaper);
    TheOrientation() = OrientationState{};
    TheOrientation().shaper = std::move(shaper);
}

}  // namespace engine
