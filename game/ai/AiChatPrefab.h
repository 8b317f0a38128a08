#pragma once
// Builds the chat in the house: the switch beside Pofo (Canvas/AiChat/Switch), the chat panel
// with its field and send button (Canvas/AiChat/ChatPanel/Field, .../Send), the speech bubble
// (Canvas/AiChat/Bubble) and the speech-synthesis object; the premade lines come from
// content/ai/chat.json.
namespace engine {
class GameObject;
}

namespace pofo {

class AiActivator;

AiActivator& BuildAiChat(engine::GameObject& canvas);
// The loading-screen hook of the first scene.
void AddVoiceModelLoader();

}  // namespace pofo
