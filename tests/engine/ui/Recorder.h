/*
 * Writes each pointer event a component receives into one shared list as "tag.Event", so that a
 * test can compare the exact order of calls across several objects.
 */
#pragma once
// A game-side component that implements every pointer handler and writes what it got.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace uitest {

// An inline function's static is one object for the whole program, so every test file sees the
// same list. Nothing here empties it; a test that compares it has to clear it first.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

struct Recorder : engine::Component,
                  engine::ui::IPointerEnterHandler,
                  engine::ui::IPointerExitHandler,
                  engine::ui::IPointerDownHandler,
                  engine::ui::IPointerUpHandler,
                  engine::ui::IPointerClickHandler {
    std::string tag;
    explicit Recorder(std::string t) : tag(std::move(t)) {}
    // Entries are appended in call order: tag "A" with "Down" becomes "A.Down".
    void Note(const char* what) { Journal().push_back(tag + "." + what); }
    void OnPointerEnter(engine::ui::PointerEventData&) override { Note("Enter"); }
    void OnPointerExit(engine::ui::PointerEventData&) override { Note("Exit"); }
    void OnPointerDown(engine::ui::PointerEventData&) override { Note("Down"); }
    void OnPointerUp(engine::ui::PointerEventData&) override { Note("Up"); }
    void OnPointerClick(engine::ui::PointerEventData&) override { Note("Click"); }
};

// The drag interfaces are kept out of Recorder, so an object with a plain Recorder offers no drag
// handler.
struct DragRecorder : Recorder,
                      engine::ui::IBeginDragHandler,
                      engine::ui::IDragHandler,
                      engine::ui::IEndDragHandler {
    using Recorder::Recorder;
    void OnBeginDrag(engine::ui::PointerEventData&) override { Note("BeginDrag"); }
    void OnDrag(engine::ui::PointerEventData&) override { Note("Drag"); }
    void OnEndDrag(engine::ui::PointerEventData&) override { Note("EndDrag"); }
};

}  // namespace uitest
