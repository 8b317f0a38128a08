// The chat in a headless house: guards, history, reply playback, failures and late replies.
#include "tests/game/ai/AiFixture.h"

#include <nlohmann/json.hpp>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/ai/AiActivator.h"
#include "game/ai/AiChatPrefab.h"
#include "game/ai/AiDialogBox.h"
#include "game/ai/PiperChat.h"
#include "game/ai/PiperManager.h"
#include "engine/infer/VoiceFile.h"
#include "game/core/Base64Encoding.h"
#include "server/chat/Phonemizer.h"

namespace aitest {
namespace {

using engine::FakeReply;
using pofo::PiperServer;

// A back end that answers "Respuesta N." (phonemized for the real voice) to the Nth request.
std::string Answer(const std::string& text) {
    // Fetched on the first call and kept, so later answers parse the same bytes again without
    // asking for them anew.
    static const std::string bytes = VoiceBytes();
    auto file = engine::infer::ParseVoiceFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // The ids come from the voice file's own header, so the sentences sent back carry the numbers,
    // padding and begin and end marks this voice uses.
    pofo_server::PhonemeMap map{file->header.phonemeMap, file->header.padId, file->header.beginId, file->header.endId};
    nlohmann::json responses = nlohmann::json::array();
    for (const auto& s : pofo_server::Phonemizer::Sentences(text, map))
        responses.push_back(pofo::Base64Encoding::Encode(pofo_server::SentenceJson(s)));
    // Two layers of Base64: one around each sentence, one around the whole object, with a quote at
    // both ends. DecodeReply takes them off in the opposite order.
    return "\"" + pofo::Base64Encoding::Encode(nlohmann::json{{"Responses", responses}}.dump()) + "\"";
}

// Builds the chat under a bare canvas, loads the voice through the fake transport and opens the
// chat, so a test starts ready to send. Synthesis runs on other threads, which is why waits here
// go through RealFramesUntil and not through counted frames alone.
class Chat : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        // Without a connection the chat speaks its no-internet line and sends nothing, as
        // GuardsSpeakPremadeLinesWithoutARequest shows.
        pofo::InternetChecker::IsConnected = true;
        canvas = &engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>().rectTransform();
        ai = &pofo::BuildAiChat(*canvas);
        chat = ai->piperChat;
        // The answer has to be in place before LoadVoiceModel asks for it.
        http->Respond(kModelUrl, FakeReply::Status(200, voice));
        PiperServer::LoadVoiceModel();
        ASSERT_TRUE(RealFramesUntil([this] { return ai->piper->IsReady(); })) << "the voice did not load";
        ai->StartChatToggle(true);
    }
    // Frames with a little real time each, so the runtime's threads get to finish.
    template <class F>
    static bool RealFramesUntil(F done, int frames = 2000) {
        // The condition is tested before each frame, so one that already holds costs no frame. At
        // the default 2000 frames the sleeps alone add up to at least one second of real time.
        for (int i = 0; i < frames && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        // Asked once more, so a condition met by the last frame still counts. A condition that
        // records things must therefore stand being called again after it has held.
        return done();
    }
    void Send(const std::string& text) {
        chat->input->SetText(text);
        // The button's state follows the text only after a frame; pressing is done by calling the
        // handler directly, so the check below stands in for the button's own refusal.
        Frames(1);
        ASSERT_TRUE(chat->submitButton->interactable()) << text;
        chat->OnButtonPressed();
    }
    // A reply passes through waiting, speaking and talking; the next message may go out only when
    // none of the three is left.
    bool Idle() const { return !chat->waiting() && !chat->speaking() && !ai->dialogBox->isTalking(); }
    std::vector<nlohmann::json> SentHistories() const {
        std::vector<nlohmann::json> out;
        // The voice download is in the same list of sent requests, so chat requests are picked out
        // by address.
        for (const auto& r : http->Sent())
            if (r.url == kChatUrl) out.push_back(nlohmann::json::parse(*pofo::Base64Encoding::Decode(r.body))["MsgHistory"]);
        return out;
    }

    engine::GameObject* canvas = nullptr;
    pofo::AiActivator* ai = nullptr;
    pofo::PiperChat* chat = nullptr;
};

TEST_F(Chat, ThirdMessageCarriesTheLastFourLines) {
    // Counts requests, not messages: an unexpected repeat of a request would shift the numbers in
    // the shown replies.
    int n = 0;
    http->Handle(kChatUrl, [&](const engine::HttpRequest&) { return FakeReply::Status(200, Answer("Respuesta " + std::to_string(++n) + ".")); });
    std::vector<std::string> shown;
    for (const char* message : {"uno", "dos", "tres"}) {
        Send(message);
        ASSERT_TRUE(RealFramesUntil([&] { return !ai->dialogBox->shownText().empty(); }));
        shown.push_back(ai->dialogBox->shownText());
        // The text must be gone before the next round, or the wait above would pick up the
        // previous reply at once.
        ASSERT_TRUE(RealFramesUntil([&] { return Idle(); }));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Respuesta 1.", "Respuesta 2.", "Respuesta 3."}));
    auto sent = SentHistories();
    ASSERT_EQ(sent.size(), 3u);
    // With "Usuario: tres" the history has five lines: uno, Respuesta 1, dos, Respuesta 2, tres.
    // Only the last four go out, so "Usuario: uno" is dropped. The third reply then pushes out
    // "Pofo: Respuesta 1." in the same way.
    EXPECT_EQ(sent[2], nlohmann::json({"Pofo: Respuesta 1.", "Usuario: dos", "Pofo: Respuesta 2.", "Usuario: tres"}));
    EXPECT_EQ(chat->HistoryText(), "Usuario: dos | Pofo: Respuesta 2. | Usuario: tres | Pofo: Respuesta 3.");
    EXPECT_EQ(ai->lastGroup(), "VoiceNormal");
}

TEST_F(Chat, SentencesPlayInTurnAndALineBreakIsSentAsASpace) {
    http->Respond(kChatUrl, FakeReply::Status(200, Answer("Hola. ¿Qué tal? Me alegro.")));
    Send("hola\namigo");
    std::vector<std::string> seen;
    // Notes the shown text each time it changes and stops after three sentences once the chat is
    // idle. The result is not checked here because a missing or misplaced sentence fails the
    // comparison below.
    RealFramesUntil([&] {
        const std::string& t = ai->dialogBox->shownText();
        if (!t.empty() && (seen.empty() || seen.back() != t)) seen.push_back(t);
        return seen.size() == 3 && Idle();
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"Hola.", "¿Qué tal?", "Me alegro."}));
    EXPECT_EQ(SentHistories().at(0), nlohmann::json({"Usuario: hola amigo"}));
    EXPECT_EQ(chat->HistoryText(), "Usuario: hola amigo | Pofo: Hola. ¿Qué tal? Me alegro.");
    // Blanks alone do not count as a message.
    chat->input->SetText("   ");
    Frames(1);
    EXPECT_FALSE(chat->submitButton->interactable());
}

TEST_F(Chat, AFailedRequestClearsTheSpinnerAndGivesTheTextBack) {
    // Held back for two frames, which leaves a moment in which the spinner can be seen.
    http->Respond(kChatUrl, FakeReply::Status(503, "busy", 2));
    Send("hola");
    Frames(1);
    EXPECT_TRUE(ai->dialogBox->isLoading());
    ASSERT_TRUE(RealFramesUntil([&] { return !chat->waiting(); }));
    EXPECT_FALSE(ai->dialogBox->isLoading());
    EXPECT_EQ(chat->input->text(), "hola");
    ASSERT_TRUE(RealFramesUntil([&] { return !ai->dialogBox->shownText().empty(); }));
    // The sentence may still be appearing, so what is shown is compared with a start of equal
    // length.
    EXPECT_EQ(ai->dialogBox->shownText(), chat->failedRequestPremadeSentence.text.substr(0, ai->dialogBox->shownText().size()));
    // The failed question leaves the history too; otherwise sending the returned text again would
    // list it twice.
    EXPECT_EQ(chat->HistoryText(), "");
    ASSERT_TRUE(RealFramesUntil([&] { return Idle(); }));
    // A reply of sentences that are all empty is treated the same way.
    http->Respond(kChatUrl, FakeReply::Status(200, "\"" + pofo::Base64Encoding::Encode(R"({"Responses":[]})") + "\""));
    Frames(1);
    Send("hola");
    ASSERT_TRUE(RealFramesUntil([&] { return !chat->waiting(); }));
    EXPECT_EQ(chat->input->text(), "hola");
}

TEST_F(Chat, AReplyAfterTheChatWasReopenedIsDropped) {
    // The reply needs 30 frames and the chat is closed and reopened after two, so it arrives in
    // the new session.
    http->Respond(kChatUrl, FakeReply::Status(200, Answer("Tarde."), 30));
    Send("hola");
    Frames(2);
    ai->StartChatToggle(false);
    ai->StartChatToggle(true);
    // The request is left to finish first; only then does the absence of speech say anything about
    // the reply.
    RealFramesUntil([&] { return http->InFlight() == 0; });
    // Long enough for a kept reply to be synthesized and shown.
    EXPECT_FALSE(RealFramesUntil([&] { return ai->dialogBox->isTalking(); }, 300));
    EXPECT_EQ(chat->HistoryText(), "");
}

TEST_F(Chat, GuardsSpeakPremadeLinesWithoutARequest) {
    pofo::InternetChecker::IsConnected = false;
    Send("hola");
    ASSERT_TRUE(RealFramesUntil([&] { return !ai->dialogBox->shownText().empty(); }));
    EXPECT_EQ(ai->dialogBox->shownText(), "¡Uy! No tengo internet. ¡Conéctate y hablamos!");
    EXPECT_EQ(chat->input->text(), "hola");
    EXPECT_TRUE(SentHistories().empty());
    ASSERT_TRUE(RealFramesUntil([&] { return Idle(); }));
    // The connection is restored first, so that only the failed model is left to stop the message.
    pofo::InternetChecker::IsConnected = true;
    // Set by hand while the loaded voice stays usable, so the chat can still speak the premade
    // line.
    PiperServer::voiceModelFailed = true;
    Send("hola");
    ASSERT_TRUE(RealFramesUntil([&] { return !ai->dialogBox->shownText().empty(); }));
    EXPECT_EQ(ai->dialogBox->shownText(), chat->modelFailedPremadeSentence.text);
    EXPECT_TRUE(SentHistories().empty());
}

TEST_F(Chat, TheEvilStateSpeaksThroughTheDemonGroup) {
    engine::Prefs::SetInt("CurrentPofoState", 1);
    http->Respond(kChatUrl, FakeReply::Status(200, Answer("Ja.")));
    Send("hola");
    ASSERT_TRUE(RealFramesUntil([&] { return !ai->dialogBox->shownText().empty(); }));
    EXPECT_EQ(ai->lastGroup(), "VoiceEvil");
    engine::Prefs::SetInt("CurrentPofoState", 2);
    // VoiceGroup reads the stored state when asked; no new message is needed for the change to
    // show.
    EXPECT_EQ(ai->VoiceGroup(), "VoiceRad");
}

}  // namespace
}  // namespace aitest
