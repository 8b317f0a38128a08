// The chat's wire format as the game writes and reads it, and the sentence reader.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/ai/LoadModelAtStart.h"
#include "game/ai/PiperManager.h"
#include "game/ai/PiperMessages.h"
#include "game/core/Base64Encoding.h"

namespace {

using pofo::Base64Encoding;
using pofo::PiperMessages;

// nlohmann::json sorts keys by default, which would put Internal before MsgHistory; the exact
// strings here pin the declared member order, without spaces and with "¡" left unescaped.
TEST(PiperMessages, RequestIsCompactJsonInMemberOrderThenBase64) {
    pofo::PofoAiMessage m{{"Usuario: hola", "Pofo: ¡Hola!"}, "AQAAAAAAAAA="};
    EXPECT_EQ(PiperMessages::RequestJson(m), R"({"MsgHistory":["Usuario: hola","Pofo: ¡Hola!"],"Internal":"AQAAAAAAAAA="})");
    EXPECT_EQ(Base64Encoding::Decode(PiperMessages::RequestBody(m)), PiperMessages::RequestJson(m));
    EXPECT_EQ(PiperMessages::RequestJson({{"Usuario: a"}, "x"}), R"({"MsgHistory":["Usuario: a"],"Internal":"x"})");
}

// The decimal text is read as an unsigned 64-bit number and its eight bytes are written lowest
// first. "1" becomes 01 and seven zero bytes; 578437695752307201 is 0x0807060504030201 and becomes
// 01 02 up to 08.
TEST(PiperMessages, IdentificationIsTheLittleEndianBytesInBase64) {
    EXPECT_EQ(PiperMessages::EncodeIdentification("1"), "AQAAAAAAAAA=");
    EXPECT_EQ(PiperMessages::EncodeIdentification("578437695752307201"), "AQIDBAUGBwg=");
    EXPECT_EQ(PiperMessages::EncodeIdentification("18446744073709551615"), "//////////8=");
    // The fourth value is 2^64, one more than the largest that fits. A sign, a blank or a trailing
    // letter is refused, not skipped.
    for (const char* bad : {"", "-1", "12a", "18446744073709551616", " 1"})
        EXPECT_FALSE(PiperMessages::EncodeIdentification(bad)) << bad;
}

// Builds a framed reply. Strings get their own Base64 layer and other values pass through as they
// are, so a case can place a number where a sentence belongs; the key can be replaced as well.
std::string Reply(const nlohmann::json& responses, const char* name = "Responses") {
    nlohmann::json encoded = nlohmann::json::array();
    for (const auto& r : responses)
        encoded.push_back(r.is_string() ? nlohmann::json(Base64Encoding::Encode(r.get<std::string>())) : r);
    return "\"" + Base64Encoding::Encode(nlohmann::json{{name, encoded}}.dump()) + "\"";
}

TEST(PiperMessages, DecodesRepliesStrictly) {
    auto three = PiperMessages::DecodeReply(Reply({"{\"a\":1}", "{\"b\":2}", "{\"c\":3}"}));
    ASSERT_TRUE(three);
    EXPECT_EQ(three->Responses, (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}", "{\"c\":3}"}));
    EXPECT_TRUE(PiperMessages::DecodeReply(Reply({"x"}, "responses")));  // names in any case
    // The first and last characters are dropped unseen.
    std::string framed = Reply({"x"});
    // Any character will do in the place of the quote, since the decoder cuts both ends off
    // without looking.
    framed.front() = 'X';
    EXPECT_TRUE(PiperMessages::DecodeReply(framed));

    // Each entry is valid by itself, so only their number can get this reply refused.
    std::string many = Reply(nlohmann::json::array({"a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a",
                                                    "a", "a", "a", "a"}));
    // The rows go inward through the layers: framing, outer Base64, JSON and its text, the key,
    // the array, then its elements, with the two size limits last. In the bad UTF-8 rows, c3 must
    // be followed by a continuation byte and 28 is none, while ff never occurs in UTF-8.
    struct Case {
        const char* name;
        std::string body;
    } cases[] = {
        {"empty", ""},
        {"one character", "\""},
        {"not Base64", "\"@@@@\""},
        {"Base64 of no JSON", "\"" + Base64Encoding::Encode("hola") + "\""},
        {"Base64 of bad UTF-8", "\"" + Base64Encoding::Encode("\xc3\x28") + "\""},
        {"no Responses", "\"" + Base64Encoding::Encode("{\"Other\":[]}") + "\""},
        {"Responses not an array", "\"" + Base64Encoding::Encode("{\"Responses\":\"x\"}") + "\""},
        {"element not a string", Reply(nlohmann::json::array({5}))},
        {"element not Base64", "\"" + Base64Encoding::Encode("{\"Responses\":[\"!!\"]}") + "\""},
        {"element not UTF-8", Reply({"\xff"})},
        {"too many sentences", many},
        {"too large", "\"" + std::string(300 * 1024, 'A') + "\""},
    };
    for (const Case& c : cases) EXPECT_FALSE(PiperMessages::DecodeReply(c.body)) << c.name;
}

// The second argument is the number of ids the voice knows: with 57, the ids 0 to 56 are accepted
// and 57 is refused, as are negative, fractional and missing ids. Extra members such as phonemes
// are allowed but not required.
TEST(PiperManager, ReadsSentencesStrictly) {
    auto ok = pofo::PiperManager::SerializePhonemes(
        R"({"text":"Hola.","phoneme_ids":[1,0,12,0,2],"phonemes":["ˈ"],"processed_text":"Hola."})", 57);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->Sentences.size(), 1u);
    EXPECT_EQ(ok->Sentences[0].text, "Hola.");
    EXPECT_EQ(ok->Sentences[0].PhonemesIds, (std::vector<std::int64_t>{1, 0, 12, 0, 2}));
    std::string forty = R"({"text":"x","phoneme_ids":[)";
    // Writes 0 to 9 four times over, with a comma before each number but the first. This gives a
    // list longer than the other samples, and it must arrive whole.
    for (int i = 0; i < 40; ++i) forty += (i ? "," : "") + std::to_string(i % 10);
    auto long40 = pofo::PiperManager::SerializePhonemes(forty + "]}", 57);
    ASSERT_TRUE(long40);
    EXPECT_EQ(long40->Sentences[0].PhonemesIds.size(), 40u);
    for (const char* bad : {R"({"text":"x","phoneme_ids":[1,57,2]})", R"({"text":"x","phoneme_ids":[1,-1]})",
                            R"({"text":"x","phoneme_ids":[1.5]})", R"({"text":"x","phoneme_ids":[]})",
                            R"({"text":3,"phoneme_ids":[1]})", R"({"phoneme_ids":[1]})", R"({"text":"x"})", "[1,2]",
                            "nope"})
        EXPECT_FALSE(pofo::PiperManager::SerializePhonemes(bad, 57)) << bad;
}

// Halves go to the even neighbour: 0.125 is 12.5 percent and shows 12, while 0.375 is 37.5 and
// shows 38. Both fractions are exact in binary, so these are true halves.
TEST(LoadModelAtStart, ProgressTextRoundsHalvesToEven) {
    const std::pair<float, const char*> cases[] = {{0.f, "0"},    {0.42f, "42"},  {0.125f, "12"},
                                                   {0.375f, "38"}, {0.005f, "0"}, {1.f, "100"}};
    for (auto [progress, shown] : cases)
        EXPECT_EQ(pofo::LoadModelAtStart::ProgressText(progress), std::string("DESCARGANDO VOZ: ") + shown + "%")
            << progress;
}

}  // namespace
