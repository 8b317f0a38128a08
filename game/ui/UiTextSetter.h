#pragma once
// Lets a translated label (LocalizedText) write into the interface's Text: the text on this
// object, or the one given, with an optional fixed prefix and suffix around the translation
// (the settings panel's "Versión" is followed by the build number).
#include <string>

#include "engine/core/Component.h"
#include "game/ui/localization/TextSetter.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class UiTextSetter : public engine::Component, public TextSetter {
public:
    engine::ui::Text* target = nullptr;
    std::string prefix, suffix;

    void SetText(const std::string& text) override;
};

}  // namespace pofo
