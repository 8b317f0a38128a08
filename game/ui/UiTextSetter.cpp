/*
 * Finds the Text on its own object when none was given and keeps it, dropping the write if there
 * is none.
 */
#include "game/ui/UiTextSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace pofo {

void UiTextSetter::SetText(const std::string& text) {
    if (!target) target = gameObject().GetComponent<engine::ui::Text>();
    if (target) target->SetText(prefix + text + suffix);
}

}  // namespace pofo
