// pofo-voice TABLE.json -o POFO.quvo
//   Builds the formant voice from its phoneme table into a voice file the game can download.
// pofo-voice --wrap VOICE.onnx --config VOICE.onnx.json -o POFO.quvo
//   Wraps another voice of the same convention (Piper's ONNX export and its JSON config:
//   "audio.sample_rate", "phoneme_id_map", "inference") into a voice file.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/infer/Runtime.h"
#include "engine/infer/VoiceFile.h"
#include "tools/pofo-voice/FormantGraph.h"
#include "tools/pofo-voice/VoiceTable.h"

namespace {

// An existing but empty file still counts as read, with ok true and an empty string, so a caller
// that needs content must test for that itself.
std::string ReadAll(const std::string& path, bool* ok) {
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    *ok = bool(in) || in.eof();
    return text;
}

// Shared last step of both modes. Returns false after printing its own message, so callers only
// pass on the exit code.
bool WriteVoice(const std::string& outPath, const engine::infer::VoiceHeader& header, const std::vector<std::uint8_t>& graph) {
    std::vector<std::uint8_t> file = engine::infer::SerializeVoiceFile(header, graph);
    // Round trip through the game's own check before anything is written.
    if (auto back = engine::infer::ParseVoiceFile(file); !back) {
        std::fprintf(stderr, "pofo-voice: the voice file would not load: %s\n", back.error().c_str());
        return false;
    }
    // Written beside the target and renamed at the end, so a failed write leaves an earlier file
    // at outPath untouched and a half-written one never carries the final name.
    std::string tmp = outPath + ".tmp";
    {
        // The stream lives only in this block, so the file is closed before it is renamed.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        if (!out) {
            std::fprintf(stderr, "pofo-voice: cannot write %s\n", tmp.c_str());
            return false;
        }
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        std::fprintf(stderr, "pofo-voice: cannot rename to %s\n", outPath.c_str());
        return false;
    }
    return true;
}

// Returns the process exit code. The comma in the error returns evaluates fprintf for its message
// and then yields 1.
int Wrap(const std::string& modelPath, const std::string& configPath, const std::string& outPath) {
    bool ok = false;
    std::string model = ReadAll(modelPath, &ok);
    if (!ok || model.empty()) return std::fprintf(stderr, "pofo-voice: cannot read %s\n", modelPath.c_str()), 1;
    std::string config = ReadAll(configPath, &ok);
    if (!ok) return std::fprintf(stderr, "pofo-voice: cannot read %s\n", configPath.c_str()), 1;
    std::vector<std::uint8_t> graph(model.begin(), model.end());
    // Loaded only to prove that the runtime accepts the model and to count its inputs and outputs;
    // the voice file gets the original bytes unchanged.
    auto loaded = engine::infer::Model::Load(graph);
    if (!loaded) return std::fprintf(stderr, "pofo-voice: %s does not load: %s\n", modelPath.c_str(), loaded.error().c_str()), 1;
    // Compares only the counts, so a model with three inputs in another order or meaning passes
    // here.
    if ((*loaded)->inputs().size() != 3 || (*loaded)->outputs().size() != 1)
        return std::fprintf(stderr, "pofo-voice: %s needs three inputs (ids, length, scales) and one output\n", modelPath.c_str()), 1;
    engine::infer::VoiceHeader header;
    try {
        auto json = nlohmann::json::parse(config);
        header.name = json.value("dataset", std::string("voice"));
        header.sampleRate = json.at("audio").at("sample_rate").get<int>();
        // The config maps each symbol to a list of ids and only the first is kept: "a": [14]
        // becomes 14. An empty list throws and ends in the catch below.
        for (const auto& [symbol, ids] : json.at("phoneme_id_map").items()) header.phonemeMap[symbol] = ids.at(0).get<std::int64_t>();
        header.phonemeCount = json.value("num_symbols", std::int64_t(header.phonemeMap.size()));
        // These three symbols must be in the map; at() throws for a missing one, which is reported
        // as an error in the config.
        header.padId = header.phonemeMap.at("_");
        header.beginId = header.phonemeMap.at("^");
        header.endId = header.phonemeMap.at("$");
        // Optional: each setting that is absent keeps the default the header was constructed with,
        // passed here as the fallback.
        if (json.contains("inference")) {
            const auto& inf = json["inference"];
            header.noiseScale = inf.value("noise_scale", header.noiseScale);
            header.lengthScale = inf.value("length_scale", header.lengthScale);
            header.noiseWidth = inf.value("noise_w", header.noiseWidth);
        }
    } catch (const std::exception& e) {
        return std::fprintf(stderr, "pofo-voice: %s: %s\n", configPath.c_str(), e.what()), 1;
    }
    if (!WriteVoice(outPath, header, graph)) return 1;
    std::printf("pofo-voice: %s, %lld phonemes, %zu bytes of model\n", outPath.c_str(), (long long)header.phonemeCount, graph.size());
    return 0;
}

}  // namespace

// Two modes share one command line: wrapping an existing model, or building a graph from a table.
// Exits with 2 for wrong usage, 1 for a failed step and 0 once the voice file is written.
int main(int argc, char** argv) {
    std::string tablePath, outPath, wrapPath, configPath;
    // A second bare argument clears tablePath and ends the loop, so table mode falls through to
    // the usage text instead of picking one of the two.
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) outPath = argv[++i];
        else if (a == "--wrap" && i + 1 < argc) wrapPath = argv[++i];
        else if (a == "--config" && i + 1 < argc) configPath = argv[++i];
        else if (tablePath.empty()) tablePath = a;
        else tablePath.clear(), i = argc;
    }
    // Wrapping needs all three paths and wins over a table given as well. With one of them
    // missing, control goes on to the table checks.
    if (!wrapPath.empty() && !configPath.empty() && !outPath.empty()) return Wrap(wrapPath, configPath, outPath);
    if (tablePath.empty() || outPath.empty()) {
        std::fprintf(stderr, "usage: pofo-voice TABLE.json -o OUT.quvo\n"
                             "       pofo-voice --wrap VOICE.onnx --config VOICE.onnx.json -o OUT.quvo\n");
        return 2;
    }
    std::ifstream in(tablePath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pofo_voice::VoiceTable table;
    std::string error;
    // The iterators read from the buffer and leave the stream state alone, so !in here means the
    // file couldn't be opened. In that case LoadVoiceTable isn't called and error stays empty,
    // which is why the message is chosen by in.
    if (!in || !pofo_voice::LoadVoiceTable(text, &table, &error)) {
        std::fprintf(stderr, "pofo-voice: %s: %s\n", tablePath.c_str(), in ? error.c_str() : "cannot read");
        return 1;
    }
    std::vector<std::uint8_t> graph = pofo_voice::BuildFormantGraph(table);
    // The graph must load in our own runtime, or the game could never use it.
    auto model = engine::infer::Model::Load(graph);
    if (!model) {
        std::fprintf(stderr, "pofo-voice: the built graph does not load: %s\n", model.error().c_str());
        return 1;
    }
    engine::infer::VoiceHeader header;
    header.name = table.name;
    header.sampleRate = table.sampleRate;
    // The id is the row index: with "_", "^" and "$" as the first rows they get 0, 1 and 2.
    // LoadVoiceTable refuses duplicate symbols, so no entry overwrites another and the map has as
    // many entries as there are rows.
    for (std::size_t id = 0; id < table.rows.size(); ++id) header.phonemeMap[table.rows[id].symbol] = std::int64_t(id);
    header.phonemeCount = std::int64_t(table.rows.size());
    // No try is needed around at(), because LoadVoiceTable has already made sure that all three
    // symbols are rows.
    header.padId = header.phonemeMap.at(table.pad);
    header.beginId = header.phonemeMap.at(table.begin);
    header.endId = header.phonemeMap.at(table.end);
    if (!WriteVoice(outPath, header, graph)) return 1;
    std::printf("pofo-voice: %s, %zu phonemes, %zu nodes\n", outPath.c_str(), table.rows.size(), (*model)->nodeCount());
    return 0;
}
