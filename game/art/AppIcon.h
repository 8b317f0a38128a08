#pragma once
// Pofo's application icon: the pet, smiling and happy-eyed, as the menu entry, the task bar
// and the window switcher show it.
#include "engine/render/Image.h"

namespace pofo::art {

// A square picture `pixels` wide with a transparent backdrop.
engine::Image AppIcon(int pixels);

}  // namespace pofo::art
