#pragma once
// The chat panel: the text field and send button, the four-line history, the request and the
// playback of Pofo's reply, one sentence after another.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"
#include "game/ai/PiperMessages.h"

namespace engine::ui {
class Button;
class InputField;
}  // namespace engine::ui

namespace pofo {

class AiActivator;

class PiperChat : public engine::Component {
public:
    static constexpr std::size_t kHistoryLines = 4;

    engine::ui::InputField* input = nullptr;
    engine::ui::Button* submitButton = nullptr;
    AiActivator* aiActivator = nullptr;
    std::deque<std::string> msgQueue;
    PremadeSentence noInternetPremadeSentence, loadingPremadeSentence, modelFailedPremadeSentence;
    // Said when the request fails or the reply holds no sentence that can be spoken.
    PremadeSentence failedRequestPremadeSentence;

    bool waiting() const { return waiting_; }
    bool speaking() const { return speaking_; }
    // The history as "line | line | ...".
    std::string HistoryText() const;

    void OnButtonPressed();
    void OnInputSubmit(const std::string& text);
    // Speaks `responses` (sentence JSONs) in order; saves "Pofo: ..." to the history when asked.
    engine::Routine Respond(std::vector<std::string> responses, bool saveInHistory, int session);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Speak(const PremadeSentence& line);
    void OnReply(std::optional<PiperResponse> reply, std::string sentText, int session);
    void Remember(std::string line);
    bool waiting_ = false, speaking_ = false;
};

}  // namespace pofo
