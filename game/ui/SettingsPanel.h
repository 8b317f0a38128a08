#pragma once
// The house's settings panel, opened by the gear: the two mute switches, the language
// buttons, the button that opens the code panel, LISTO and the build's version.
//   Settings/Panel/MusicRow/MusicMute, .../SfxRow/SfxMute, .../LanguageRow/Spanish,
//   .../LanguageRow/English, .../CodesButton, .../Done, .../Close, .../Version
namespace engine {
class GameObject;
}

namespace pofo {

class PofoCodeAsk;
struct ShellContent;

// `codes` may be null (a scene without the code logic): the codes button then only says
// so in the log.
void BuildSettingsPanel(engine::GameObject& canvas, const ShellContent& content, engine::GameObject& openButton,
                        PofoCodeAsk* codes);

}  // namespace pofo
