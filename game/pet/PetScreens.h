#pragma once
// The pet's screens (the house puts the play ones in Canvas/PlayMode):
//   NameAsk/Panel (inactive until the first visit asks): Card/{Title, Field, OkButton}
//   ProfileCard/{Icon, Name, Level}
//   SpeakButton (the catch-phrase)
//   MicroButton (opens the voice panel), VoicePanel (inactive)/Card/{Icon, Title, Switch, SwitchLabel, CloseButton}
//   ExpiredPanel/{Title, EndButton}: shown only in expired mode
//   Evolution (inactive): the evolution viewer's EvolveButton, CloseButton and Flash
// The groups that hide in expired mode carry NormalPofoUiToHide.
#include <vector>

namespace engine {
class GameObject;
}

namespace pofo {

class EvolutionPromoMode;
class PlayerExpiredMode;

engine::GameObject& BuildNamingPanel(engine::GameObject& canvas);
engine::GameObject& BuildProfileCard(engine::GameObject& canvas);
engine::GameObject& BuildSpeakButton(engine::GameObject& canvas);
// The voice-repeat panel and the button that opens it; `music` hides while it listens.
engine::GameObject& BuildVoicePanel(engine::GameObject& canvas, engine::GameObject* music);
engine::GameObject& BuildExpiredPanel(engine::GameObject& canvas, PlayerExpiredMode& mode);
// The viewer's interface; forms and the pet to swap are set by the caller.
EvolutionPromoMode& BuildEvolutionViewer(engine::GameObject& canvas);

// Makes `group` hide in expired mode (or show only then, with `invert`).
void HideWhenExpired(engine::GameObject& group, bool invert = false);

}  // namespace pofo
