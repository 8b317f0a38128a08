// The voice file container and the phoneme-table loader refuse anything malformed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/infer/VoiceFile.h"
#include "tools/pofo-voice/VoiceTable.h"

namespace {

using namespace engine::infer;

// A header the parser accepts: five symbols with the ids 0 to 4, each used once, and a matching
// count. The tests below each spoil one thing in a copy. "ñ" takes two bytes in UTF-8, so it also
// shows that symbols are measured in characters, not bytes.
VoiceHeader SmallHeader() {
    VoiceHeader h;
    h.name = "t";
    h.phonemeMap = {{"_", 0}, {"^", 1}, {"$", 2}, {"a", 3}, {"ñ", 4}};
    h.phonemeCount = 5;
    return h;
}

// SmallHeader never sets the sample rate or the noise scale, so the last two checks also pin their
// default values.
TEST(VoiceFile, RoundTripKeepsHeaderAndModel) {
    std::vector<std::uint8_t> model = {1, 2, 3, 4, 5, 6, 7};
    auto bytes = SerializeVoiceFile(SmallHeader(), model);
    auto file = ParseVoiceFile(bytes);
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->model, model);
    EXPECT_EQ(file->header.phonemeMap.at("ñ"), 4);
    EXPECT_EQ(file->header.sampleRate, 22050);
    EXPECT_FLOAT_EQ(file->header.noiseScale, 0.667f);
}

// Each case must fail for its own reason, so this also fixes which fault is reported when damage
// could be described in more than one way.
TEST(VoiceFile, DamagedFilesAreRefusedWithAReason) {
    const std::vector<std::uint8_t> model(100, 9);
    const auto good = SerializeVoiceFile(SmallHeader(), model);
    // Keeps the first n bytes. n must not exceed the size of the good file, or the end iterator
    // would be out of range.
    auto cut = [&](std::size_t n) { return std::vector<std::uint8_t>(good.begin(), good.begin() + std::ptrdiff_t(n)); };
    auto flipped = good;
    // 0x40 has a single bit set, so exactly one bit changes and the length stays the same. No
    // length check can notice that, which leaves the checksum.
    flipped[good.size() / 2] ^= 0x40;
    std::string html = "<!DOCTYPE html><html><body>502 Bad Gateway</body></html>";
    auto badVersion = good;
    // Changing the byte at offset 4 must be reported as a version problem.
    badVersion[4] = 9;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    } cases[] = {
        {"empty", {}, "not a voice file"},
        {"html page", {html.begin(), html.end()}, "HTML"},
        {"truncated in the model", cut(good.size() - 40), "truncated"},
        {"truncated in the header", cut(20), "truncated"},
        {"checksum cut off", cut(good.size() - 1), "truncated"},
        {"one bit changed", flipped, "checksum"},
        {"other version", badVersion, "version"},
    };
    for (const Case& c : cases) {
        auto r = ParseVoiceFile(c.bytes);
        // Stops if a damaged file was accepted, because the error text may only be read when there
        // is no value.
        ASSERT_FALSE(r) << c.name;
        EXPECT_NE(r.error().find(c.reason), std::string::npos) << c.name << ": " << r.error();
    }
}

TEST(VoiceFile, InconsistentHeadersAreRefused) {
    // The header is serialized with its fault and must be turned away on reading. One byte is
    // enough of a model, as the round trip above shows that the container takes arbitrary model
    // bytes.
    auto refused = [](VoiceHeader h) { return !ParseVoiceFile(SerializeVoiceFile(h, std::vector<std::uint8_t>{1})); };
    VoiceHeader gap = SmallHeader();
    // The ids become 0, 1, 2, 4 and 7: 3 is missing and 7 lies beyond the count of 5.
    gap.phonemeMap["a"] = 7;
    VoiceHeader twice = SmallHeader();
    // "a" and "ñ" now share the id 4, and 3 is unused.
    twice.phonemeMap["a"] = 4;
    VoiceHeader longSymbol = SmallHeader();
    // Removing "a" first keeps the ids 0 to 4 complete, so the two-character symbol is the only
    // fault.
    longSymbol.phonemeMap.erase("a");
    longSymbol.phonemeMap["ab"] = 3;
    VoiceHeader badPad = SmallHeader();
    // With five symbols the highest id is 4, so 5 is the first one outside the table.
    badPad.padId = 5;
    VoiceHeader badRate = SmallHeader();
    badRate.sampleRate = 100;
    VoiceHeader badScale = SmallHeader();
    badScale.lengthScale = 0;
    for (const VoiceHeader& h : {gap, twice, longSymbol, badPad, badRate, badScale}) EXPECT_TRUE(refused(h));
}

TEST(VoiceTable, LoaderNamesTheFaultyField) {
    // Complete except for the PHONEME marker, which is not valid JSON until it is replaced by a
    // phoneme entry.
    const std::string base = R"({"name":"x","sample_rate":22050,"hop":110,"harmonics":20,
      "pitch":{"base_hz":200},"noise_bands_hz":[[300,1100],[1100,2200],[2200,3600],[3600,5500],[5500,9000]],
      "smoothing_frames":{"formants":9,"amplitudes":3,"stress":13},
      "special":{"pad":"_","begin":"^","end":"$"},
      "phonemes":[{"s":"_","dur":0},{"s":"^","dur":50},{"s":"$","dur":50},PHONEME]})";
    // Works on a fresh copy of the base text, so no case sees the phoneme of another. The search
    // is case-sensitive and passes over the "phonemes" key, and 7 is the length of the marker.
    auto load = [&](const std::string& phoneme, std::string* error) {
        std::string text = base;
        text.replace(text.find("PHONEME"), 7, phoneme);
        pofo_voice::VoiceTable t;
        return pofo_voice::LoadVoiceTable(text, &t, error);
    };
    std::string error;
    // Proves that the base text is accepted with a good phoneme, so the failures below come from
    // the phoneme alone.
    EXPECT_TRUE(load(R"({"s":"a","dur":90,"f":[800,1300,2700,3600],"voice":1})", &error)) << error;
    // The "_" entry is well formed by itself and fails only because the base text already lists
    // that symbol.
    struct Case {
        const char* phoneme;
        const char* reason;
    } cases[] = {
        {R"({"s":"a","dur":-1})", "dur"},
        {R"({"s":"a","dur":90,"f":[800,1300]})", "needs 4"},
        {R"({"s":"a","dur":90,"voice":3})", "voice"},
        {R"({"s":"ab","dur":90})", "one character"},
        {R"({"s":"_","dur":90})", "twice"},
        {R"({"s":"a"})", "dur"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(load(c.phoneme, &error)) << c.phoneme;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.phoneme << ": " << error;
    }
}

}  // namespace

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty string, which
// ParseVoiceFile refuses.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another voice of the same convention (a Piper-style ONNX export with its JSON config) is
// wrapped into a voice file; a config or model that does not fit is refused.
TEST(VoiceTool, WrapsAVoiceOfTheSameConvention) {
    // A folder of its own: another run at once rewrites its config with a bad one below.
    std::string dir = ::testing::TempDir() + "pofo-voice-tool-XXXXXX";
    // mkdtemp writes the final name over the X characters inside dir, so the paths below must be
    // built after this call.
    ASSERT_TRUE(mkdtemp(dir.data()));
    const std::string tiny = std::string(POFO_SOURCE_DIR) + "/tests/engine/infer/data/tiny.onnx";
    const std::string config = dir + "/tiny.onnx.json", notModel = dir + "/not.onnx", out = dir + "/wrapped.quvo";
    // Each symbol maps to a list holding one id, which must arrive in the voice header as a plain
    // number: "b":[4] becomes 4.
    std::ofstream(config) << R"({"dataset":"tiny","audio":{"sample_rate":16000},"num_symbols":6,
      "phoneme_id_map":{"_":[0],"^":[1],"$":[2],"a":[3],"b":[4],"c":[5]},
      "inference":{"noise_scale":0.5,"length_scale":1.1,"noise_w":0.7}})";
    std::ofstream(notModel) << "<html>not a model</html>";
    // The tool's output is discarded, so the exit status alone tells success from refusal.
    auto run = [](const std::string& args) { return std::system((std::string(POFO_VOICE_TOOL) + " " + args + " >/dev/null 2>&1").c_str()); };

    ASSERT_EQ(run("--wrap " + tiny + " --config " + config + " -o " + out), 0);
    std::string bytes = Slurp(out);
    // The span only views the bytes, so the string has to stay alive during the parse.
    auto file = ParseVoiceFile(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_TRUE(file) << file.error();
    EXPECT_EQ(file->header.sampleRate, 16000);
    EXPECT_EQ(file->header.phonemeMap.at("b"), 4);
    EXPECT_FLOAT_EQ(file->header.lengthScale, 1.1f);
    EXPECT_EQ(file->model.size(), Slurp(tiny).size());

    // The next two runs each pair one good input with one bad one, so neither refusal can be put
    // down to the other file.
    EXPECT_NE(run("--wrap " + notModel + " --config " + config + " -o " + dir + "/x.quvo"), 0);
    EXPECT_NE(run("--wrap " + tiny + " --config " + notModel + " -o " + dir + "/x.quvo"), 0);
    // Replaces the good config, so this has to come after the runs that need it.
    std::ofstream(config) << R"({"audio":{"sample_rate":16000},"phoneme_id_map":{"a":[0]}})";  // no pad, begin or end
    EXPECT_NE(run("--wrap " + tiny + " --config " + config + " -o " + dir + "/x.quvo"), 0);
    std::filesystem::remove_all(dir);
}

}  // namespace
