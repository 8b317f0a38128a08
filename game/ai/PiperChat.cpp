/*
 * Takes the player's text, requests an answer and speaks it sentence by sentence. OnInputSubmit
 * either speaks a premade line or sends the history; OnReply filters the answer and starts
 * Respond, which synthesizes and plays it. The flags waiting_ and speaking_ block a second
 * submission meanwhile. The activator's session number travels with each request and routine, so
 * results from a chat that has since been switched can be recognized.
 */
#include "game/ai/PiperChat.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/ai/AiActivator.h"
#include "game/ai/AiDialogBox.h"
#include "game/ai/PiperManager.h"
#include "game/ai/PiperServer.h"
#include "game/online/InternetChecker.h"
#include "game/ui/SoundSource.h"

namespace pofo {
namespace {

using engine::Log;

std::string Trim(const std::string& s) {
    // Text made only of blanks finds no first character and gives an empty string. For " hola "
    // the positions are 1 and 4, so 4 characters are kept.
    std::size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

void PiperChat::Awake() {
    if (submitButton) submitButton->onClick.AddListener([this] { OnButtonPressed(); });
}

void PiperChat::OnEnable() { msgQueue.clear(); }

void PiperChat::OnDisable() {
    msgQueue.clear();
    // Whatever was pending belongs to the session that just ended.
    waiting_ = speaking_ = false;
}

void PiperChat::Update() {
    if (!submitButton) return;
    const bool bubbleShown = aiActivator && aiActivator->dialogBox && aiActivator->dialogBox->isTalking();
    const bool hasText = input && !Trim(input->text()).empty();
    // The bubble is checked as well because speaking_ drops as soon as the last sentence starts,
    // while its audio is still playing.
    submitButton->SetInteractable(!bubbleShown && !waiting_ && !speaking_ && hasText);
}

std::string PiperChat::HistoryText() const {
    std::string out;
    for (const std::string& line : msgQueue) out += (out.empty() ? "" : " | ") + line;
    return out;
}

// With a limit of 4, a fifth line pushes out the oldest one.
void PiperChat::Remember(std::string line) {
    msgQueue.push_back(std::move(line));
    while (msgQueue.size() > kHistoryLines) msgQueue.pop_front();
}

void PiperChat::OnButtonPressed() {
    std::string text = input ? input->text() : std::string();
    for (char& c : text)
        if (c == '\n') c = ' ';
    OnInputSubmit(Trim(text));
}

void PiperChat::Speak(const PremadeSentence& line) {
    if (!aiActivator) return;
    // The line is not saved, so premade sentences never reach the history that is sent with a
    // request.
    engine::StartRoutine(this, Respond({line.phonemaJson}, false, aiActivator->chatSession()));
}

void PiperChat::OnInputSubmit(const std::string& text) {
    // Checked here again because the console calls this method without going through the button.
    if (!aiActivator || text.empty() || waiting_ || speaking_) return;
    // The premade cases return before the field is cleared, so the player's text stays there for
    // another try.
    if (!InternetChecker::IsConnected) return Speak(noInternetPremadeSentence);
    if (!PiperServer::voiceModelLoaded) return Speak(loadingPremadeSentence);
    if (PiperServer::voiceModelFailed || !aiActivator->piper || !aiActivator->piper->IsReady())
        return Speak(modelFailedPremadeSentence);

    if (input) input->SetText("");
    aiActivator->Loading();
    waiting_ = true;
    // Must come before the history is copied below, or the request would lack the new question.
    Remember("Usuario: " + text);
    const int session = aiActivator->chatSession();
    std::vector<std::string> history(msgQueue.begin(), msgQueue.end());
    // The panel may be gone (another scene) when the answer comes.
    engine::Ref<PiperChat> self(this);
    PiperServer::SendPiperRequest(
        std::move(history),
        [self, text, session](std::optional<PiperResponse> reply) {
            if (PiperChat* chat = self.get()) chat->OnReply(std::move(reply), text, session);
        },
        true);
}

// A stale reply returns without touching waiting_, since a newer session may have its own request
// pending.
void PiperChat::OnReply(std::optional<PiperResponse> reply, std::string sentText, int session) {
    // The chat was switched off (or off and on) meanwhile: the answer belongs to nobody now.
    if (!aiActivator || session != aiActivator->chatSession() || !aiActivator->chatOn()) {
        Log::Info("Dropped a chat reply that arrived after the chat was closed");
        return;
    }
    waiting_ = false;
    std::vector<std::string> usable;
    if (reply)
        for (const std::string& s : reply->Responses) {
            // Filtering before playback lets an answer with no speakable sentence take the failure
            // path instead of ending in silence.
            auto parsed = PiperManager::SerializePhonemes(s, aiActivator->piper ? aiActivator->piper->PhonemeCount() : 0);
            if (parsed && !Trim(parsed->Sentences[0].text).empty()) usable.push_back(s);
        }
    if (usable.empty()) {
        // Nothing to say: clear the spinner, say so, and give the player's text back.
        if (aiActivator->dialogBox) aiActivator->dialogBox->Hide();
        // The unanswered question is removed so that a retry does not send it twice. The field is
        // refilled only if it is empty, which protects anything typed in the meantime.
        if (!msgQueue.empty() && msgQueue.back() == "Usuario: " + sentText) msgQueue.pop_back();
        if (input && input->text().empty()) input->SetText(sentText);
        Speak(failedRequestPremadeSentence);
        return;
    }
    engine::StartRoutine(this, Respond(std::move(usable), true, session));
}

// `responses` is taken by value because the routine outlives the call: a reference could dangle
// after the first co_await.
engine::Routine PiperChat::Respond(std::vector<std::string> responses, bool saveInHistory, int session) {
    speaking_ = true;
    std::string fullReply;
    SoundSource* playing = nullptr;
    PiperManager* piper = aiActivator ? aiActivator->piper : nullptr;
    for (const std::string& element : responses) {
        auto parsed = PiperManager::SerializePhonemes(element, piper ? piper->PhonemeCount() : 0);
        if (!parsed || Trim(parsed->Sentences[0].text).empty()) continue;
        const std::string sentence = Trim(parsed->Sentences[0].text);
        engine::audio::ClipPtr clip;
        if (piper && piper->IsReady()) {
            // The previous sentence keeps playing while this one is synthesized.
            engine::Routine synthesis = piper->TextToSpeech(*parsed, &clip);
            co_await synthesis;
        }
        fullReply += " " + sentence;
        while (playing && playing->IsPlaying()) co_await engine::Wait::Realtime(0.1f);
        // Checked after both waits, since the chat can be switched during either. A sentence of an
        // old session is then not started.
        if (!aiActivator || session != aiActivator->chatSession()) break;
        if (clip) {
            playing = aiActivator->ChatTalk(clip, sentence, nullptr);
        } else if (aiActivator->dialogBox) {
            // No voice to speak with (still loading or failed): the line is shown instead.
            aiActivator->dialogBox->Talk(sentence, 2.5f);
            playing = nullptr;
        }
    }
    // The reply is saved as one history line, however many sentences it had. Each sentence was
    // added with a leading space, so Trim removes the first one.
    if (saveInHistory && !Trim(fullReply).empty() && aiActivator && session == aiActivator->chatSession())
        Remember("Pofo: " + Trim(fullReply));
    Log::Info("Pofo said:" + fullReply);
    speaking_ = false;
}

}  // namespace pofo
