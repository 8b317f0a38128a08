// pofo-voice-check VOICE.quvo [--wav DIR | --json] ["sentence" ...]
// Renders Spanish sentences with a voice and with espeak-ng, and prints which reference each
// of ours lies closest to after time alignment. Without sentences it uses the standard ten.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "server/chat/Phonemizer.h"
#include "tools/pofo-voice/CheckSentences.h"
#include "tools/pofo-voice/VoiceCheck.h"

// Exits with 2 for wrong usage, 1 when the voice file doesn't parse, and 0 otherwise. Mismatched
// sentences don't change the exit code; they show only in the printed table.
int main(int argc, char** argv) {
    std::string voicePath, wavDir;
    std::vector<std::string> sentences;
    bool printJson = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--json") printJson = true;
        else if (a == "--wav" && i + 1 < argc) wavDir = argv[++i];
        else if (voicePath.empty()) voicePath = a;
        else sentences.push_back(a);
    }
    if (voicePath.empty()) {
        std::fprintf(stderr, "usage: pofo-voice-check VOICE.quvo [--wav DIR] [\"sentence\" ...]\n");
        return 2;
    }
    if (sentences.empty()) sentences = pofo_voice::CheckSentences();
    std::ifstream in(voicePath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto voice = engine::infer::ParseVoiceFile(bytes);
    if (!voice) {
        std::fprintf(stderr, "pofo-voice-check: %s: %s\n", voicePath.c_str(), voice.error().c_str());
        return 1;
    }
    // This mode only phonemizes and returns before any rendering, so --wav has no effect with it.
    if (printJson) {
        // The sentence JSON of each line, for premade lines in content/.
        pofo_server::PhonemeMap map{voice->header.phonemeMap, voice->header.padId, voice->header.beginId,
                                    voice->header.endId};
        for (const std::string& s : sentences) {
            pofo_server::PhonemizedSentence whole;
            whole.text = s;
            // One line may split into several sentences, each framed as begin, pad, ..., end. The
            // frame is written once here and cut from each part: +2 skips begin and pad, -1 drops
            // end. Parts {b, p, 5, p, e} and {b, p, 7, p, e} join into b p 5 p 7 p e. A part with
            // fewer than three ids would break the iterator range.
            whole.ids = {map.begin, map.pad};
            for (const auto& part : pofo_server::Phonemizer::Sentences(s, map)) {
                whole.phonemes.insert(whole.phonemes.end(), part.phonemes.begin(), part.phonemes.end());
                whole.ids.insert(whole.ids.end(), part.ids.begin() + 2, part.ids.end() - 1);
            }
            whole.ids.push_back(map.end);
            std::printf("%s\n", pofo_server::SentenceJson(whole).c_str());
        }
        return 0;
    }
    // Both files of a pair carry the sentence index, the same number the table below prints, so a
    // bad row can be listened to directly.
    if (!wavDir.empty()) {
        for (std::size_t i = 0; i < sentences.size(); ++i) {
            auto ours = pofo_voice::RenderWithVoice(*voice, sentences[i]);
            auto ref = pofo_voice::RenderReference(sentences[i]);
            pofo_voice::WriteWav(wavDir + "/pofo_" + std::to_string(i) + ".wav", ours.samples, ours.sampleRate);
            pofo_voice::WriteWav(wavDir + "/espeak_" + std::to_string(i) + ".wav", ref.samples, ref.sampleRate);
        }
    }
    auto result = pofo_voice::MatchSentences(*voice, sentences);
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        // A sentence counts as ok when its nearest reference is its own, best[i] == i. The row
        // then lists the distance to every reference in order, so column i is the sentence's own;
        // a line starting "3 -> 7 BAD" means column 7 was smaller than column 3.
        std::printf("%2zu -> %2d %s |", i, result.best[i], result.best[i] == int(i) ? "ok " : "BAD");
        for (double d : result.distance[i]) std::printf(" %6.2f", d);
        std::printf("  %s\n", sentences[i].c_str());
    }
    std::printf("matched %d of %zu\n", result.correct, sentences.size());
    return 0;
}
