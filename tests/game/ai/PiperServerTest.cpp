// The chat request with its one retry, and the voice-model fetch with its checked cache.
#include "tests/game/ai/AiFixture.h"

#include <nlohmann/json.hpp>

#include "engine/infer/VoiceFile.h"

#include "game/core/Base64Encoding.h"

namespace aitest {
namespace {

using engine::FakeReply;
using pofo::PiperServer;

// A reply with one sentence, in the same two Base64 layers and quotes the server uses.
std::string GoodReply() {
    nlohmann::json r = {{"Responses", {pofo::Base64Encoding::Encode(R"({"text":"Hola.","phoneme_ids":[1,0,2]})")}}};
    return "\"" + pofo::Base64Encoding::Encode(r.dump()) + "\"";
}

class PiperRequest : public AiTest {};

TEST_F(PiperRequest, SendsTheHeadersAndBodyOfTheProtocol) {
    http->Respond(kChatUrl, FakeReply::Status(200, GoodReply()));
    int calls = 0;
    std::optional<pofo::PiperResponse> got;
    // The callback writes to locals by reference, so it has to run before the test ends; the
    // frames below give it time to.
    PiperServer::SendPiperRequest({"Usuario: hola"}, [&](std::optional<pofo::PiperResponse> r) { ++calls, got = r; }, true);
    Frames(3);
    ASSERT_EQ(http->Sent().size(), 1u);
    const engine::HttpRequest& sent = http->Sent()[0];
    EXPECT_EQ(sent.method, engine::HttpMethod::Post);
    EXPECT_EQ(*engine::FindHeader(sent.headers, "Content-Type"), "text/plain");
    EXPECT_EQ(*engine::FindHeader(sent.headers, "GameRef"), "Pofo");
    // The Internal value is what EncodeIdentification gives for the identification "1".
    EXPECT_EQ(pofo::Base64Encoding::Decode(sent.body), R"({"MsgHistory":["Usuario: hola"],"Internal":"AQAAAAAAAAA="})");
    // A limit of zero or less could leave a request waiting without end.
    EXPECT_GT(sent.timeoutSeconds, 0);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->Responses, (std::vector<std::string>{R"({"text":"Hola.","phoneme_ids":[1,0,2]})"}));
}

// Only a 500 on the first try leads to a second request. A 404, a 503 or an unreadable body ends
// the exchange at once, and in each case the caller hears back exactly once.
TEST_F(PiperRequest, RetriesOnceAfterAFirst500Only) {
    struct Case {
        const char* name;
        // The value -200 is a mark of this table: it is answered with status 200 and a body that
        // cannot be decoded.
        std::vector<int> statuses;  // answered in turn
        std::size_t sent;
        bool reply;
    } cases[] = {
        {"500 then success", {500, 200}, 2, true},
        {"500 twice", {500, 500}, 2, false},
        {"404", {404}, 1, false},
        {"503", {503}, 1, false},
        {"200 with a bad body", {-200}, 1, false},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh fixture, so requests are counted from zero. The framework has
        // already called SetUp once and calls TearDown once more at the end, so both must tolerate
        // being run twice in a row.
        SetUp();
        std::size_t turn = 0;
        http->Handle(kChatUrl, [&](const engine::HttpRequest&) {
            // The last status repeats if more requests come than were planned; the surplus then
            // shows up in the count of sent requests.
            int s = c.statuses[std::min(turn++, c.statuses.size() - 1)];
            return s == 200 ? FakeReply::Status(200, GoodReply()) : s == -200 ? FakeReply::Status(200, "\"nope\"")
                                                                              : FakeReply::Status(s, "error");
        });
        int calls = 0;
        bool reply = false;
        PiperServer::SendPiperRequest({"Usuario: hola"}, [&](std::optional<pofo::PiperResponse> r) { ++calls, reply = bool(r); },
                                      true);
        Frames(6);
        EXPECT_EQ(http->Sent().size(), c.sent) << c.name;
        // A retry must not report the first failure, so one call is expected even where two
        // requests were sent.
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(reply, c.reply) << c.name;
        TearDown();
    }
}

TEST_F(PiperRequest, AHungBackEndEndsAtTheTimeLimit) {
    pofo::OnlineSettings s = pofo::OnlineSettings::Current();
    // Settings are copied, changed and put back whole, before the request that is to use them.
    s.chatTimeoutSeconds = 2;
    pofo::OnlineSettings::SetCurrent(s);
    http->NeverAnswer(kChatUrl);
    int calls = 0;
    // A missing reply adds 1 and a real one 10, so a total of exactly 1 means a single call
    // without a reply.
    PiperServer::SendPiperRequest({"Usuario: hola"}, [&](std::optional<pofo::PiperResponse> r) { calls += r ? 10 : 1; }, true);
    EXPECT_TRUE(FramesUntil([&] { return calls > 0; }, 4));
    EXPECT_EQ(calls, 1);
}

class VoiceModelFetch : public AiTest {};

TEST_F(VoiceModelFetch, DownloadsOnceThenUsesTheCheckedCache) {
    // The delay of three frames keeps the model from being loaded straight after the call, which
    // the next check relies on.
    http->Respond(kModelUrl, FakeReply::Status(200, voice, 3));
    PiperServer::LoadVoiceModel();
    EXPECT_FALSE(PiperServer::voiceModelLoaded);
    ASSERT_TRUE(FramesUntil([] { return PiperServer::voiceModelLoaded; }));
    EXPECT_FALSE(PiperServer::voiceModelFailed);
    ASSERT_TRUE(PiperServer::voiceModelStream);
    EXPECT_EQ(PiperServer::voiceModelStream->header.sampleRate, 22050);
    // The cache holds the downloaded bytes unchanged.
    EXPECT_EQ(engine::DataFolder::Read(PiperServer::kModelFile), voice);
    EXPECT_EQ(PiperServer::operationProgress, 1.f);

    // Next launch: found locally, nothing sent.
    PiperServer::ResetForLaunch();
    const std::size_t before = http->Sent().size();
    PiperServer::LoadVoiceModel();
    // No frame has run since the call: with a usable cache, loading is finished by the time
    // LoadVoiceModel returns.
    EXPECT_TRUE(PiperServer::voiceModelLoaded);
    EXPECT_FALSE(PiperServer::voiceModelFailed);
    EXPECT_EQ(http->Sent().size(), before);
}

// A cached file is used only if it reads as a voice. Otherwise it is fetched again, and only a
// good download is written in its place.
TEST_F(VoiceModelFetch, ABadCacheIsReplacedAndABadDownloadNeverCached) {
    struct Case {
        const char* name;
        std::string cache;          // empty: none
        FakeReply reply;
        bool failed;
        // Compared with what Read returns, so a file that is absent differs from one that is
        // empty. A bad cache is gone afterwards even if the server offers no replacement.
        std::optional<std::string> cachedAfter;  // nullopt: no file
    } cases[] = {
        {"truncated cache", voice.substr(0, voice.size() / 2), FakeReply::Status(200, voice), false, voice},
        {"HTML page in the cache", "<html>502</html>", FakeReply::Status(200, voice), false, voice},
        {"download is an HTML page", "", FakeReply::Status(200, "<!DOCTYPE html><p>Not here</p>"), true, std::nullopt},
        {"download cut short", "", FakeReply::Status(200, voice.substr(0, 1000)), true, std::nullopt},
        {"bad cache and the server down", "garbage", FakeReply::Status(503, "busy"), true, std::nullopt},
        {"server error", "", FakeReply::Status(404, "missing"), true, std::nullopt},
    };
    for (Case& c : cases) {
        SetUp();
        // The file must be written after SetUp and before the load that is to find it.
        if (!c.cache.empty()) {
            ASSERT_TRUE(engine::DataFolder::Write(PiperServer::kModelFile, c.cache));
        }
        http->Respond(kModelUrl, c.reply);
        PiperServer::LoadVoiceModel();
        // voiceModelLoaded says that the fetch has ended, not that it worked; after a failure both
        // flags are set, so voiceModelFailed tells the outcomes apart.
        ASSERT_TRUE(FramesUntil([] { return PiperServer::voiceModelLoaded; })) << c.name;
        EXPECT_EQ(PiperServer::voiceModelFailed, c.failed) << c.name;
        // One request per case: a failed download is not tried again.
        EXPECT_EQ(http->Sent().size(), 1u) << c.name;
        EXPECT_EQ(engine::DataFolder::Read(PiperServer::kModelFile), c.cachedAfter) << c.name;
        TearDown();
    }
}

TEST_F(VoiceModelFetch, AHungDownloadFailsAtItsTimeLimit) {
    pofo::OnlineSettings s = pofo::OnlineSettings::Current();
    s.voiceDownloadTimeoutSeconds = 3;
    pofo::OnlineSettings::SetCurrent(s);
    http->NeverAnswer(kModelUrl);
    PiperServer::LoadVoiceModel();
    // The flag must come up even though no answer ever arrives, or whatever waits on it, such as
    // the loading screen, would stay.
    EXPECT_TRUE(FramesUntil([] { return PiperServer::voiceModelLoaded; }, 5));
    EXPECT_TRUE(PiperServer::voiceModelFailed);
}

}  // namespace
}  // namespace aitest
