#pragma once
// The naming panel of the first visit: shown while no name is stored; the typed name is cut
// to the name length as it is typed, and Ok is usable only when something was typed.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace pofo {

class PofoNameAsk : public engine::Component {
public:
    static constexpr int kMaxNameLength = 15;  // UTF-16 code units
    static constexpr std::string_view kNameKey = "playerName";

    // Scene data.
    engine::GameObject* pofoNamePanel = nullptr;
    engine::ui::InputField* inputField = nullptr;
    engine::ui::Button* okButton = nullptr;

    // Whether a name was ever stored (the first-run flow is over).
    static bool IsNameSetup();
    // Stores the first kMaxNameLength code units; a character is never split.
    static void SetNewPlayerName(std::string_view name);
    // Fires after each stored name, with the name as kept, so what shows it follows at once.
    static engine::Event<const std::string&>& NameChanged();

    void Start() override;
    void Update() override;
    void Ok();

private:
    bool PanelShown() const;
};

}  // namespace pofo
