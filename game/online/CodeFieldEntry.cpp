/*
 * Forwards the code logic's calls to the widgets; without a field the text reads as empty, and
 * setters on unset widgets do nothing.
 */
#include "game/online/CodeFieldEntry.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace pofo {

std::string CodeFieldEntry::GetText() const { return field ? field->text() : std::string(); }

void CodeFieldEntry::SetText(const std::string& text) {
    if (field) field->SetText(text);
}

void CodeFieldEntry::SetOkInteractable(bool interactable) {
    if (okButton) okButton->SetInteractable(interactable);
}

}  // namespace pofo
