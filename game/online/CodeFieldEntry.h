#pragma once
// The code panel's text field and OK button as the code logic (PofoCodeAsk) sees them.
#include <string>

#include "engine/core/Component.h"
#include "game/online/PofoCodeAsk.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace pofo {

class CodeFieldEntry : public engine::Component, public CodeEntryView {
public:
    engine::ui::InputField* field = nullptr;
    engine::ui::Button* okButton = nullptr;

    std::string GetText() const override;
    void SetText(const std::string& text) override;
    void SetOkInteractable(bool interactable) override;
};

}  // namespace pofo
