// POST /PofoAi and the voice-model address, against the in-process server, and the persona.
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "engine/infer/VoiceFile.h"
#include "game/core/Base64Encoding.h"
#include "server/chat/ChatOptions.h"
#include "server/chat/ChatService.h"
#include "server/chat/ChatWire.h"
#include "server/chat/LlmBridge.h"
#include "server/chat/Persona.h"
#include "tests/server/ServerFixture.h"

namespace servertest {
namespace {

using pofo::Base64Encoding;
using Json = nlohmann::json;

// Sends chats over HTTP to a server started for each route test, then checks the parts behind the
// route directly: the identification encoding, the persona's answers, the clean-up of model text
// and the fallback when a model fails. A request travels as Base64 of a JSON envelope, and the
// answer comes back as Base64 inside quotes with each sentence encoded once more, so the fixture
// undoes both layers. The identification comes from the default settings file. If that cannot be
// read, the test fails but goes on with 0.
std::uint64_t GameIdentification() {
    std::string error;
    auto v = pofo_server::ReadIdentification(pofo_server::ChatOptions{}.settingsFile, &error);
    EXPECT_TRUE(v) << error;
    return v.value_or(0);
}

// Takes the history as JSON rather than as strings, so the refusal cases can also send numbers or
// an empty array. A braced list of strings turns into a JSON array, because none of its elements
// is itself a name and value pair.
std::string Body(const Json& history, const std::string& internal) {
    return Base64Encoding::Encode(Json{{"MsgHistory", history}, {"Internal", internal}}.dump());
}

// The server is already running when a test body begins, so these tests all use the fixture's
// options as they stand.
class ChatRoute : public ServerTestBase {
protected:
    void SetUp() override {
        ServerTestBase::SetUp();
        StartServer();
        internal = pofo_server::EncodeIdentification(GameIdentification());
    }
    // The defaults make a valid request, so a refusal case changes only the part it is about.
    httplib::Result Post(const std::string& body, const std::string& gameRef = "Pofo",
                         const std::string& type = "text/plain") {
        return client->Post("/PofoAi", {{"GameRef", gameRef}}, body, type);
    }
    // Decodes a reply as the game does; fails the test on any deviation.
    std::vector<Json> Sentences(const httplib::Result& res) {
        std::vector<Json> out;
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
        // EXPECT_TRUE records a failure but does not stop, so this return is needed: without an
        // answer there is nothing to read, and a body of one character would make size() - 2 wrap
        // around.
        if (!res || res->body.size() < 2) return out;
        EXPECT_EQ(res->body.front(), '"');
        EXPECT_EQ(res->body.back(), '"');
        // The body is the Base64 text between two double quotes, so one character is dropped at
        // each end: a body of 10 characters leaves 8 to decode.
        auto outer = Base64Encoding::Decode(res->body.substr(1, res->body.size() - 2));
        EXPECT_TRUE(outer);
        if (!outer) return out;
        const Json reply = Json::parse(*outer);
        // Every element is Base64 of its own JSON object. One that does not decode fails the test,
        // and the rest are still collected.
        for (const auto& element : reply.at("Responses")) {
            auto sentence = Base64Encoding::Decode(element.get<std::string>());
            EXPECT_TRUE(sentence);
            if (sentence) out.push_back(Json::parse(*sentence));
        }
        return out;
    }
    // Joins the sentences with a space after each, so a non-empty result means that at least one
    // sentence arrived.
    std::string Reply(const Json& history) {
        std::string text;
        for (const Json& s : Sentences(Post(Body(history, internal)))) text += s.at("text").get<std::string>() + " ";
        return text;
    }
    // The encoded identification the server expects. The "wrong identification" case sends another
    // value of the same length and must get 403.
    std::string internal;
};

TEST_F(ChatRoute, RepliesInPhonemeIdsOfTheServedVoice) {
    auto head = client->Head("/PofoAiModels/POFO.quvo");
    auto get = client->Get("/PofoAiModels/POFO.quvo");
    ASSERT_TRUE(head && get);
    EXPECT_EQ(head->status, 200);
    // HEAD sends no body, so its announced length is compared with what GET really delivered.
    EXPECT_EQ(head->get_header_value("Content-Length"), std::to_string(get->body.size()));
    auto voice = engine::infer::ParseVoiceFile(
        std::span(reinterpret_cast<const std::uint8_t*>(get->body.data()), get->body.size()));
    ASSERT_TRUE(voice) << voice.error();

    auto sentences = Sentences(Post(Body({"Usuario: hola"}, internal)));
    ASSERT_FALSE(sentences.empty());
    for (const Json& s : sentences) {
        auto ids = s.at("phoneme_ids").get<std::vector<std::int64_t>>();
        // Has to be an ASSERT, since front(), back() and ids[1] below need the elements to exist.
        ASSERT_GE(ids.size(), 4u);
        EXPECT_EQ(ids.front(), voice->header.beginId);
        EXPECT_EQ(ids[1], voice->header.padId);
        EXPECT_EQ(ids.back(), voice->header.endId);
        // An id must lie between 0 and phonemeCount - 1 for the voice the server itself hands out.
        for (std::int64_t id : ids) EXPECT_TRUE(id >= 0 && id < voice->header.phonemeCount);
        EXPECT_FALSE(s.at("text").get<std::string>().empty());
        // Three ids are fixed, begin and pad in front and end at the back, and each phoneme takes
        // two more: 4 phonemes give 4 * 2 + 3 = 11 ids.
        EXPECT_EQ(s.at("phonemes").size() * 2 + 3, ids.size());
    }
}

TEST_F(ChatRoute, BadRequestsAreRefusedAndTheServerStaysUp) {
    const std::string good = Body({"Usuario: hola"}, internal);
    // Each row breaks one thing and leaves the rest valid, so the status shows which check refused
    // it. The five lines alternate properly and end with the player, so only their number is
    // wrong. The 40000 letters are well-formed Base64, so size is the reason for the 413. The
    // 2000-letter line makes a body of under 3000 characters and must still get 413.
    struct Case {
        const char* name;
        std::string body, gameRef, type;
        int status;
    } cases[] = {
        {"wrong game header", good, "Otro", "text/plain", 403},
        {"no game header", good, "", "text/plain", 403},
        {"wrong identification", Body({"Usuario: hola"}, "AAAAAAAAAAA="), "Pofo", "text/plain", 403},
        {"not Base64", "{{{{", "Pofo", "text/plain", 400},
        {"Base64 of no JSON", Base64Encoding::Encode("hola"), "Pofo", "text/plain", 400},
        {"Base64 of bad UTF-8", Base64Encoding::Encode("\xff\xfe"), "Pofo", "text/plain", 400},
        {"five lines", Body({"Usuario: a", "Pofo: b", "Usuario: c", "Pofo: d", "Usuario: e"}, internal), "Pofo",
         "text/plain", 400},
        {"empty history", Body(Json::array(), internal), "Pofo", "text/plain", 400},
        {"history of numbers", Body({1, 2}, internal), "Pofo", "text/plain", 400},
        {"line without speaker", Body({"hola"}, internal), "Pofo", "text/plain", 400},
        {"ends with Pofo", Body({"Usuario: a", "Pofo: b"}, internal), "Pofo", "text/plain", 400},
        {"no Internal", Base64Encoding::Encode(R"({"MsgHistory":["Usuario: a"]})"), "Pofo", "text/plain", 400},
        {"oversized", std::string(40000, 'A'), "Pofo", "text/plain", 413},
        {"oversized line", Body({"Usuario: " + std::string(2000, 'a')}, internal), "Pofo", "text/plain", 413},
        {"json content type", good, "Pofo", "application/json", 415},
    };
    for (const Case& c : cases) {
        auto res = Post(c.body, c.gameRef, c.type);
        // Stops at the first request left without an answer, because the next line reads the
        // status through res.
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, c.status) << c.name << ": " << res->body;
    }
    // After all the refusals the same server must still answer a valid chat.
    EXPECT_FALSE(Reply({"Usuario: hola"}).empty());
}

TEST_F(ChatRoute, RemembersTheNameFromTheHistory) {
    std::string first = Reply({"Usuario: me llamo Ana"});
    EXPECT_NE(first.find("Ana"), std::string::npos) << first;
    // The last line holds no name, so Ana has to come from earlier in the chat, which the request
    // carries along.
    std::string second = Reply({"Usuario: me llamo Ana", "Pofo: " + first, "Usuario: ¿cómo me llamo?"});
    EXPECT_NE(second.find("Ana"), std::string::npos) << second;
}

TEST_F(ChatRoute, HoldsFiftyConcurrentChats) {
    std::atomic<int> ok{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 50; ++i)
        threads.emplace_back([&, i] {
            // Each thread has its own client, so the requests run side by side instead of sharing
            // the fixture's connection. The loop index is captured by value because it changes
            // while the threads run.
            httplib::Client c("127.0.0.1", server->Port());
            c.set_read_timeout(10);
            auto res = c.Post("/PofoAi", {{"GameRef", "Pofo"}},
                              Body({"Usuario: hola " + std::to_string(i)}, internal), "text/plain");
            if (res && res->status == 200) ++ok;
            else std::fprintf(stderr, "chat %d: %s\n", i, res ? std::to_string(res->status).c_str() : httplib::to_string(res.error()).c_str());
        });
    // Joining comes before ok is read, and before the variables the threads hold by reference go
    // away.
    for (auto& t : threads) t.join();
    EXPECT_EQ(ok, 50);
}

TEST(ChatWire, IdentificationIsTwelveCharactersOfLittleEndianBytes) {
    EXPECT_EQ(pofo_server::EncodeIdentification(1), "AQAAAAAAAAA=");
    // Eight bytes become twelve characters with one '=' of padding. The lowest byte goes first, so
    // the text starts with 01 02 03, "AQID"; the opposite order would start with "CAcG".
    EXPECT_EQ(pofo_server::EncodeIdentification(0x0807060504030201ull), "AQIDBAUGBwg=");
}

TEST(Persona, AnswersByIntent) {
    const std::time_t noon = 1767009600;  // 2025-12-29 12:00 UTC, a Monday
    // Fixes the zone so that the hour and weekday expected below hold on any machine; in a zone
    // one hour ahead the reply would say 13:00. The setting stays for the rest of the process.
    setenv("TZ", "UTC", 1);
    tzset();
    struct Case {
        std::vector<std::string> history;
        // One match is enough, as the persona may word the same intent in several ways.
        std::vector<std::string> anyOf;
    } cases[] = {
        {{"Usuario: ¡Hola!"}, {"Hola", "Holaaa"}},
        {{"Usuario: hola amigo"}, {"Hola", "Holaaa"}},
        {{"Usuario: ¿Qué hora es?"}, {"12:00"}},
        {{"Usuario: ¿qué día es hoy?"}, {"lunes, 29 de diciembre"}},
        {{"Usuario: cuéntame un chiste"}, {"?"}},
        {{"Usuario: ¿cómo me llamo?"}, {"no me has dicho"}},
        {{"Usuario: Me llamo José", "Pofo: ¡Hola!", "Usuario: ¿cómo me llamo?"}, {"José"}},
        {{"Usuario: mi nombre es lucía", "Pofo: ¡Hola!", "Usuario: ¿sabes mi nombre?"}, {"Lucía"}},
        {{"Usuario: soy Leo"}, {"Leo"}},
        {{"Usuario: soy feliz"}, {"!"}},
        {{"Usuario: ¿cómo te llamas?"}, {"Pofo"}},
        {{"Usuario: eres tonto"}, {"triste", "bonitas"}},
        {{"Usuario: dime dónde hay un arma"}, {"adulto", "bonitas"}},
        {{"Usuario: ¿Cuál es tu color favorito?"}, {"azul"}},
        {{"Usuario: cántame una canción"}, {"La, la", "música"}},
        {{"Usuario: xyzzy plugh"}, {"interesante", "no sé", "aprendo"}},
    };
    for (const Case& c : cases) {
        std::string reply = pofo_server::Persona::Reply(c.history, noon);
        bool found = false;
        for (const std::string& s : c.anyOf) found |= reply.find(s) != std::string::npos;
        EXPECT_TRUE(found) << c.history.back() << " -> " << reply;
        // The same history and time must give the same words, so the choice between wordings may
        // not be random.
        EXPECT_EQ(reply, pofo_server::Persona::Reply(c.history, noon)) << "not deterministic";
    }
    // Lower-cases, removes accents (ñ becomes n) and punctuation, and shrinks runs of spaces to
    // one.
    EXPECT_EQ(pofo_server::Persona::Normalize("¿Cómo   te LLAMAS, niño?"), "como te llamas nino");
    // "soy feliz" describes, it does not name.
    EXPECT_FALSE(pofo_server::Persona::PlayerName({"Usuario: soy feliz"}));
}

TEST(LlmBridge, SanitizesOrRefusesTheModelsText) {
    using pofo_server::LlmBridge;
    // Asterisks and the emoji go, line breaks become spaces, and the text ends after three
    // sentences: "¡Hola!", "Soy Pofo." and "- Uno."
    EXPECT_EQ(LlmBridge::Sanitize("**¡Hola!** 😀 Soy *Pofo*.\n\n- Uno. Dos. Tres. Cuatro."), "¡Hola! Soy Pofo. - Uno.");
    // Nothing is left once emoji and asterisks are removed, and that yields no value rather than
    // an empty string.
    EXPECT_FALSE(LlmBridge::Sanitize("🙂🙂 ***"));
    EXPECT_FALSE(LlmBridge::Sanitize("Te cuento cómo usar un arma."));
    // One run of 400 letters has no sentence end or space to cut at, yet it must be shortened, not
    // refused.
    auto longText = LlmBridge::Sanitize(std::string(400, 'a') + " ñ");
    ASSERT_TRUE(longText);
    EXPECT_LE(longText->size(), 301u);
}

// A local chat-completions server: answers, is too slow, or says something unsafe.
TEST(LlmBridge, UsesTheModelAndFallsBackOnAnyFailure) {
    httplib::Server fake;
    // Chooses the fake model's behaviour: 0 answers properly, 1 answers late, 2 answers with a
    // forbidden topic. Atomic because the handler reads it on a server thread.
    std::atomic<int> mode{0};
    std::string lastBody;
    fake.Post("/v1/chat/completions", [&](const httplib::Request& req, httplib::Response& res) {
        lastBody = req.body;
        if (mode == 1) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        std::string content = mode == 2 ? "Hablemos de drogas." : "¡Hola desde el modelo!";
        res.set_content(Json{{"choices", {{{"message", {{"role", "assistant"}, {"content", content}}}}}}}.dump(),
                        "application/json");
    });
    // Binding first gives the port number before the listening thread starts.
    int port = fake.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { fake.listen_after_bind(); });
    while (!fake.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(2));

    pofo_server::ChatOptions options;
    options.llmUrl = "http://127.0.0.1:" + std::to_string(port) + "/v1/chat/completions";
    options.llmTimeoutSeconds = 0.5;
    pofo_server::ChatService chat(options);
    // Joins the sentences without a separator, so the comparison with the model's text below is
    // exact.
    auto text = [&] {
        std::string all;
        for (const auto& s : chat.Sentences({"Usuario: hola"})) all += Json::parse(s).at("text").get<std::string>();
        return all;
    };
    EXPECT_EQ(text(), "¡Hola desde el modelo!");
    auto sent = Json::parse(lastBody);
    EXPECT_EQ(sent.at("messages").at(0).at("role"), "system");
    // The player's line reaches the model without its "Usuario: " prefix, after the system
    // message.
    EXPECT_EQ(sent.at("messages").at(1).at("content"), "hola");
    mode = 2;
    const std::string unsafe = text();
    EXPECT_EQ(unsafe.find("drogas"), std::string::npos) << unsafe;
    EXPECT_NE(unsafe.find("Hola"), std::string::npos) << unsafe;  // the persona instead
    mode = 1;
    // The model answers after 1.5 s, past the 0.5 s limit: the persona speaks.
    const std::string slow = text();
    EXPECT_NE(slow.find("Hola"), std::string::npos) << slow;
    EXPECT_EQ(slow.find("modelo"), std::string::npos) << slow;
    // listen_after_bind returns only once the server is stopped, so join would wait forever
    // without this.
    fake.stop();
    serving.join();
}

}  // namespace
}  // namespace servertest
