/*
 * Turns Spanish text into the id sequences a voice model reads. Sentences splits the text, gets
 * the IPA of each part from Ipa, cuts it into UTF-8 characters and looks them up in the caller's
 * map. The espeak-ng setup result, sample rate and capture buffer are process-wide, so the
 * functions that use them take the lock and then call Ready. The lock is not recursive: Sentences
 * leaves locking to Ipa and must not hold it itself.
 */
#include "server/chat/Phonemizer.h"

#include <espeak-ng/speak_lib.h>
#include <nlohmann/json.hpp>

#include <mutex>

namespace pofo_server {
namespace {

std::mutex& EspeakLock() {
    static std::mutex lock;
    return lock;
}

int g_rate = 0;
// Set only while ReferenceAudio runs, under the lock; it points at that call's local vector.
std::vector<float>* g_capture = nullptr;

// Dividing by 32768 maps 16-bit samples to -1 up to just under 1, so 16384 becomes 0.5. Returning
// 0 tells espeak-ng to go on.
int Capture(short* wav, int count, espeak_EVENT*) {
    if (wav && g_capture)
        for (int i = 0; i < count; ++i) g_capture->push_back(float(wav[i]) / 32768.f);
    return 0;
}

// Under the lock. Initializes once; remembers a failure.
bool Ready(std::string* error) {
    static int state = 0;  // 0 not tried, 1 ready, -1 failed
    static std::string why;
    if (state == 0) {
        // Synchronous mode hands samples to the callback instead of playing them. DONT_EXIT makes
        // a failed setup return an error, where the library would otherwise end the process.
        int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        g_rate = rate;
        if (rate > 0) espeak_SetSynthCallback(Capture);
        if (rate <= 0) {
            state = -1;
            why = "espeak-ng did not initialize";
        } else if (espeak_SetVoiceByName("es") != EE_OK) {
            state = -1;
            why = "espeak-ng has no Spanish voice";
        } else {
            state = 1;
        }
    }
    if (state < 0 && error) *error = why;
    return state > 0;
}

std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size();) {
        auto lead = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: for "ˈ" (CB 88), 0xCB >> 5 is 6, so two
        // bytes. An invalid lead counts as one byte, which keeps the loop moving.
        std::size_t n = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 1;
        out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

bool IsEnd(char c) { return c == '.' || c == '!' || c == '?' || c == '\n'; }
bool IsClausePunct(char c) { return c == ',' || c == '.' || c == '!' || c == '?' || c == ';' || c == ':'; }

std::string Trim(const std::string& s) {
    std::size_t a = s.find_first_not_of(" \t\r\n"), b = s.find_last_not_of(" \t\r\n");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

bool Phonemizer::Available(std::string* error) {
    std::lock_guard<std::mutex> hold(EspeakLock());
    return Ready(error);
}

std::vector<std::string> SplitSentences(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A line break ends a sentence without any mark. In "Hola.\n" the full stop does not
        // split, since IsEnd also accepts the newline after it; the split happens here.
        if (c == '\n') {
            if (!Trim(current).empty()) out.push_back(Trim(current));
            current.clear();
            continue;
        }
        current += c;
        // "..." and "?!" stay with their sentence.
        if (IsEnd(c) && (i + 1 >= text.size() || !IsEnd(text[i + 1]))) {
            if (!Trim(current).empty()) out.push_back(Trim(current));
            current.clear();
        }
    }
    if (!Trim(current).empty()) out.push_back(Trim(current));
    return out;
}

std::string Phonemizer::Ipa(const std::string& sentence) {
    std::lock_guard<std::mutex> hold(EspeakLock());
    if (!Ready(nullptr)) return {};
    std::string out;
    const char* start = sentence.c_str();
    const void* cursor = start;
    // Each call handles one clause and advances cursor, which becomes null once the text is used
    // up.
    while (cursor) {
        const char* before = static_cast<const char*>(cursor);
        const char* ipa = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, espeakPHONEMES_IPA);
        if (ipa && *ipa) {
            if (!out.empty() && out.back() != ' ') out += ' ';
            out += ipa;
        }
        // espeak-ng drops the clause's punctuation: take it back from the text it consumed.
        const char* after = cursor ? static_cast<const char*>(cursor) : start + sentence.size();
        // Steps back over spaces to the last character consumed and keeps it if it is clause
        // punctuation.
        for (const char* p = after; p > before;) {
            --p;
            if (*p == ' ') continue;
            if (IsClausePunct(*p)) out += *p;
            break;
        }
        // Stops if the call consumed nothing, which would otherwise loop forever.
        if (after <= before) break;
    }
    return out;
}

std::vector<float> Phonemizer::ReferenceAudio(const std::string& text, int* sampleRate) {
    std::lock_guard<std::mutex> hold(EspeakLock());
    std::vector<float> out;
    if (!Ready(nullptr)) return out;
    g_capture = &out;
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    // Cleared before the lock is released, so the callback cannot write to a vector that is gone.
    g_capture = nullptr;
    if (sampleRate) *sampleRate = g_rate;
    return out;
}

std::vector<PhonemizedSentence> Phonemizer::Sentences(const std::string& text, const PhonemeMap& map) {
    std::vector<PhonemizedSentence> out;
    for (const std::string& sentence : SplitSentences(text)) {
        PhonemizedSentence s;
        s.text = sentence;
        s.ids = {map.begin, map.pad};
        for (const std::string& ch : Characters(Ipa(sentence))) {
            auto it = map.ids.find(ch);
            // Skipped before either list is touched, so phonemes and ids stay in step. With o=10,
            // l=11 and the default marks, "ol" gives 1,0,10,0,11,0,2.
            if (it == map.ids.end()) continue;
            s.phonemes.push_back(ch);
            s.ids.push_back(it->second);
            s.ids.push_back(map.pad);
        }
        s.ids.push_back(map.end);
        // Also drops sentences whose IPA came back empty, so an unavailable espeak-ng yields an
        // empty result.
        if (!s.phonemes.empty()) out.push_back(std::move(s));
    }
    return out;
}

std::string SentenceJson(const PhonemizedSentence& s) {
    // dump throws on invalid UTF-8, so the text must be valid.
    return nlohmann::json{{"text", s.text}, {"phoneme_ids", s.ids}, {"phonemes", s.phonemes}, {"processed_text", s.text}}.dump();
}

}  // namespace pofo_server
