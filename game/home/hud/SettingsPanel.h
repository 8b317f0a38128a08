#pragma once
// The house's settings panel, opened by the gear: the two mute switches, the language
// buttons, the button that opens the code panel, LISTO and the build's version.
//   Settings/Panel/MusicRow/MusicMute, .../SfxRow/SfxMute, .../LanguageRow/Spanish,
//   .../LanguageRow/English, .../CodesButton, .../Done, .../Close, .../Version
namespace engine {
class GameObject;
}

namespace pofo {

struct HudPlugins;
struct ShellContent;

// The codes button and the version come from `plugins` (openCodes, version).
// Returns the panel's root (Settings), inactive.
engine::GameObject& BuildSettingsPanel(engine::GameObject& canvas, const ShellContent& content, engine::GameObject& openButton,
                        const HudPlugins& plugins);

}  // namespace pofo
