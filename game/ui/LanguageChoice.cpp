/*
 * Pairs each language with its button's face and recolours the faces every frame from the current
 * language, so a change made elsewhere shows too.
 */
#include "game/ui/LanguageChoice.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/art/UiArt.h"
#include "game/ui/UiKit.h"
#include "game/ui/localization/LocalizationSystem.h"

namespace pofo {

void LanguageChoice::Add(Language language, engine::ui::Button& button) {
    // A target graphic that is not an Image gives a null face: the button still switches language
    // but is not tinted.
    options.push_back({language, dynamic_cast<engine::ui::Image*>(button.targetGraphic())});
    button.onClick.AddListener([language] { LocalizationSystem::SetNewLanguage(language); });
}

void LanguageChoice::LateUpdate() {
    constexpr engine::Color kOff = engine::Color::Hex(0xC9C2DD);
    const Language current = LocalizationSystem::GetCurrentLang();
    for (const Option& o : options) {
        if (o.face) o.face->material().SetColor(art::kUiColor, o.language == current ? ui::colors::Green : kOff);
    }
}

}  // namespace pofo
