/*
 * Start opens the panel only while no name is stored; Update then limits the typed text and
 * enables the button, and Ok stores the name and closes the panel. SetNewPlayerName writes and
 * saves before it fires the event, so a listener that reads the store finds the new name.
 */
#include "game/pet/PofoNameAsk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/core/Extensions.h"

namespace pofo {

using engine::Prefs;

bool PofoNameAsk::IsNameSetup() { return Prefs::HasKey(kNameKey); }

void PofoNameAsk::SetNewPlayerName(std::string_view name) {
    const std::string kept = Extensions::Truncate(name, kMaxNameLength);
    Prefs::SetString(kNameKey, kept);
    Prefs::Save();
    NameChanged().Invoke(kept);
}

// Built on the first call, so listeners can be added whatever the order of static initialisation.
engine::Event<const std::string&>& PofoNameAsk::NameChanged() {
    static engine::Event<const std::string&> event;
    return event;
}

void PofoNameAsk::Start() {
    if (IsNameSetup()) return;
    if (pofoNamePanel) pofoNamePanel->SetActive(true);
    if (okButton) {
        // The listener is not removed when this component goes, so it holds a Ref and checks it at
        // the press.
        engine::Ref<PofoNameAsk> self(this);
        okButton->onClick.AddListener([self] {
            if (self) self->Ok();
        });
    }
}

bool PofoNameAsk::PanelShown() const { return pofoNamePanel && pofoNamePanel->activeInHierarchy(); }

void PofoNameAsk::Update() {
    if (!PanelShown() || !inputField) return;
    const std::string& typed = inputField->text();
    if (Extensions::Utf16Length(typed) > kMaxNameLength) inputField->SetText(Extensions::Truncate(typed, kMaxNameLength));
    if (okButton) okButton->SetInteractable(!inputField->text().empty());
}

void PofoNameAsk::Ok() {
    // The button is disabled while empty, but a press in the frame the text was cleared
    // must not store an empty name either.
    if (!inputField || inputField->text().empty()) return;
    SetNewPlayerName(inputField->text());
    if (pofoNamePanel) pofoNamePanel->SetActive(false);
}

}  // namespace pofo
