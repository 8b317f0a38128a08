/*
 * Puts the button at a random candidate place, shows it and wires its click to ActivateXL. With no
 * places listed it appears where it already is.
 */
#include "game/minigames/framework/blocks/XLButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace pofo {

void XLButton::ActivateButton() {
    if (!button) return;
    if (!positions.empty()) {
        engine::GameObject* place = positions[size_t(engine::Random::Range(0, int(positions.size())))];
        auto* from = engine::ui::RectTransform::Of(*place);
        auto* to = engine::ui::RectTransform::Of(*button);
        if (from && to) to->SetAnchoredPosition(from->anchoredPosition());
        else button->transform().SetPosition(place->transform().position());
    }
    button->SetActive(true);
    if (auto* b = button->GetComponent<engine::ui::Button>()) {
        // Each activation adds a listener, so without this one tap would run the effect several
        // times.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] {
            // Looked up at the click, so the effect may be set after activation.
            if (ActivateXL) ActivateXL();
        });
    }
}

void XLButton::DeactivateButton() {
    if (button) button->SetActive(false);
}

}  // namespace pofo
