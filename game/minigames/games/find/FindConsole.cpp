// Console of Pofo Find:
//   find    x=… y=… size=… alpha=… found=… background=… area=W×TOP   (the picture, in its parent's units)
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/blocks/Decorations.h"
#include "game/minigames/games/find/FindScene.h"
#include "game/minigames/games/find/FindingPofo.h"

namespace pofo {

void RegisterFindConsoleCommands() {
    // Bad arguments and a closed game are reported by throwing ConsoleError; the returned string
    // is the success line only.
    engine::Console::Register("find", "", [](const engine::Console::Args& a) -> std::string {
        if (!a.empty()) throw engine::ConsoleError("usage: find");
        FindingPofo* f = FindingPofo::instance;
        if (!f || !f->img) throw engine::ConsoleError("Pofo Find is not open");
        auto* rt = engine::ui::RectTransform::Of(f->img->gameObject());
        const engine::Vec2 p = rt->anchoredPosition();
        // Without a parent rect the width reads 0, and SearchTop gives 0 in the same case, so the
        // area prints as 0x0.
        const float width = rt->parentRect() ? rt->parentRect()->size().x : 0.f;
        // The int casts cut towards zero: a picture 102.4 units wide prints size=102.
        // background=-1 means that no rotator is set. The area is the whole searchable space,
        // before HidingArea takes off its margins.
        return "x=" + std::to_string(int(p.x)) + " y=" + std::to_string(int(p.y)) +
               " size=" + std::to_string(int(rt->size().x)) + " alpha=" + engine::FormatFixed(f->img->color.a, 2) +
               " found=" + std::to_string(f->found) +
               " background=" + std::to_string(f->background ? f->background->current() : -1) +
               " area=" + std::to_string(int(width)) + "x" + std::to_string(int(f->SearchTop()));
    });
}

}  // namespace pofo
