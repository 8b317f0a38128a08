#pragma once
// The settings panel's language buttons: each one switches the interface to its language
// (every live label is translated again at once, and the choice is stored), and the
// button of the language in use is lit.
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/localization/Language.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace pofo {

class LanguageChoice : public engine::Component {
public:
    struct Option {
        Language language;
        engine::ui::Image* face = nullptr;
    };
    std::vector<Option> options;

    // Wires `button` to switch to `language`.
    void Add(Language language, engine::ui::Button& button);
    void LateUpdate() override;
};

}  // namespace pofo
