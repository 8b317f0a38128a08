// pofo-voice TABLE.json -o POFO.quvo
// Builds the formant voice from its phoneme table into a voice file the game can download.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/infer/Runtime.h"
#include "engine/infer/VoiceFile.h"
#include "tools/pofo-voice/FormantGraph.h"
#include "tools/pofo-voice/VoiceTable.h"

int main(int argc, char** argv) {
    std::string tablePath, outPath;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) outPath = argv[++i];
        else if (tablePath.empty()) tablePath = a;
        else tablePath.clear(), i = argc;
    }
    if (tablePath.empty() || outPath.empty()) {
        std::fprintf(stderr, "usage: pofo-voice TABLE.json -o OUT.quvo\n");
        return 2;
    }
    std::ifstream in(tablePath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pofo_voice::VoiceTable table;
    std::string error;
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
    for (std::size_t id = 0; id < table.rows.size(); ++id) header.phonemeMap[table.rows[id].symbol] = std::int64_t(id);
    header.phonemeCount = std::int64_t(table.rows.size());
    header.padId = header.phonemeMap.at(table.pad);
    header.beginId = header.phonemeMap.at(table.begin);
    header.endId = header.phonemeMap.at(table.end);
    std::vector<std::uint8_t> file = engine::infer::SerializeVoiceFile(header, graph);
    std::string tmp = outPath + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
        if (!out) {
            std::fprintf(stderr, "pofo-voice: cannot write %s\n", tmp.c_str());
            return 1;
        }
    }
    if (std::rename(tmp.c_str(), outPath.c_str()) != 0) {
        std::fprintf(stderr, "pofo-voice: cannot rename to %s\n", outPath.c_str());
        return 1;
    }
    std::printf("pofo-voice: %s, %zu phonemes, %zu nodes, %zu bytes\n", outPath.c_str(), table.rows.size(),
                (*model)->nodeCount(), file.size());
    return 0;
}
