#pragma once
// The code panel on the house canvas, connected to the scene's PofoCodeAsk: a dimmed
// screen with a card holding the gift, "INTRODUCE UN CÓDIGO", the one-line field, OK and a
// close button. Hidden until OpenCodesMenu shows it.
//   CodePanel/Card/Field (its Text and Placeholder), CodePanel/Card/OkButton,
//   CodePanel/Card/CloseButton
namespace engine {
class GameObject;
}

namespace pofo {

class PofoCodeAsk;

void BuildCodePanel(engine::GameObject& canvas, PofoCodeAsk& ask);

}  // namespace pofo
