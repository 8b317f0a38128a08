/*
 * Turns JSON song files into lists of timed notes, one list per instrument. Parsing runs in two
 * stages: first the settings, instruments, patterns and playing order are read and checked against
 * each other, then the patterns are laid end to end and their text steps become notes at absolute
 * step positions. The second stage looks names up without checking, so it runs only if the first
 * added no error. A song with an error is dropped whole, while the folder loader carries on with
 * the next file.
 */
#include <cmath>
#include <filesystem>
#include <sstream>

#include "engine/audio/MusicSong.h"
#include "engine/audio/detail/JsonFields.h"
#include "engine/audio/detail/SfxFields.h"

namespace engine::audio {
namespace {

using detail::JsonFields;

constexpr float kHitVelocity = 0.75f;
constexpr float kAccentVelocity = 1.f;
constexpr float kNoteVelocity = 0.85f;

// Splits at white space, so a bar mark is dropped only when it stands alone: "x . | x ." gives
// four steps, but "x|" stays one token and is later refused as a step.
std::vector<std::string> Tokens(const std::string& row) {
    std::vector<std::string> out;
    std::istringstream s(row);
    std::string t;
    while (s >> t)
        if (t != "|") out.push_back(t);  // bars may be marked for reading
    return out;
}

// One step of a row: "." nothing, "-" holds the previous note, "x"/"X" a hit (X accented),
// or notes joined by "+", each optionally ending in "!" for an accent.
bool ParseStep(const std::string& token, MusicNote& note, bool& hold, std::string& error) {
    hold = false;
    // Stays empty for rests, holds and hits; only pitched steps fill it.
    note.frequencies.clear();
    if (token == ".") return true;
    if (token == "-") {
        hold = true;
        return true;
    }
    if (token == "x" || token == "X") {
        note.velocity = token == "X" ? kAccentVelocity : kHitVelocity;
        return true;
    }
    note.velocity = kNoteVelocity;
    size_t start = 0;
    // The comparison includes the end of the token so that a trailing "+" is caught: "C4+" leaves
    // an empty last part, which NoteFrequency refuses. After a proper last part, start is one past
    // the size and the loop ends.
    while (start <= token.size()) {
        size_t end = token.find('+', start);
        if (end == std::string::npos) end = token.size();
        std::string part = token.substr(start, end - start);
        if (!part.empty() && part.back() == '!') {
            part.pop_back();
            // Velocity belongs to the whole step, so one "!" accents the full chord: "C4+E4!"
            // plays both notes at accent strength.
            note.velocity = kAccentVelocity;
        }
        float hz = 0.f;
        if (!NoteFrequency(part, hz)) {
            error = "\"" + token + "\" is not a step: use \".\", \"-\", \"x\", \"X\" or notes like C4, F#3, Bb5 joined by +";
            return false;
        }
        note.frequencies.push_back(hz);
        start = end + 1;
    }
    return true;
}

MusicInstrument ReadInstrument(JsonFields& f) {
    MusicInstrument in;
    in.layers = detail::ReadSfxLayers(f, "layers", true);
    // An instrument holds its notes unless the file says otherwise.
    in.hold = f.Bool("hold", true);
    in.volume = f.Number("volume", 1.f, 0.f, 4.f);
    in.pan = f.Number("pan", 0.f, -1.f, 1.f);
    return in;
}

}  // namespace

bool NoteFrequency(std::string_view name, float& hz) {
    // Semitones above C, because octave numbers change at C and not at A.
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    // The shortest name is a letter and an octave digit; this also makes the read of name[1] below
    // valid.
    if (name.size() < 2) return false;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return false;
    int semis = kSemitone[letter - 'A'];
    size_t i = 1;
    if (name[i] == '#') {
        ++semis;
        ++i;
    } else if (name[i] == 'b') {
        --semis;
        ++i;
    }
    // Exactly one character, the octave, must remain. The length test comes first, so "C#" is
    // refused before anything past its end is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
    const int octave = name[i] - '0';
    // MIDI numbering: C4 is 12 * 5 + 0 = 60 and A4 is 69. Accidentals may cross the octave, so Cb4
    // gives 59, the same as B3.
    const int midi = 12 * (octave + 1) + semis;
    // Equal temperament from A4 = 440 Hz: C4 lies 9 semitones below, which gives about 261.6 Hz.
    hz = 440.f * std::exp2(static_cast<float>(midi - 69) / 12.f);
    return true;
}

std::optional<MusicSong> ParseMusicSong(std::string_view text, const std::string& name, const std::string& file,
                                        std::vector<std::string>& errors) {
    // errors may hold entries from earlier songs, so only growth beyond this count makes this song
    // fail.
    const size_t before = errors.size();
    nlohmann::json root;
    if (!detail::ParseJsonObject(text, file, root, errors)) return std::nullopt;
    JsonFields top(root, file, "", errors);

    MusicSong song;
    song.name = name;
    // The song's own defaults are passed in, so a setting missing from the file keeps them.
    song.tempo = top.Number("tempo", song.tempo, 30.f, 300.f);
    song.stepsPerBeat = top.Int("stepsPerBeat", song.stepsPerBeat, 1, 16);
    song.swing = top.Number("swing", song.swing, 0.f, 0.5f);
    song.peak = top.Number("peak", song.peak, 0.05f, 0.98f);
    if (const auto* echo = top.Object("echo")) {
        auto e = top.Child(*echo, "echo");
        song.echoSteps = e.Number("steps", 0.f, 0.f, 64.f);
        song.echoFeedback = e.Number("feedback", song.echoFeedback, 0.f, 0.9f);
        song.echoMix = e.Number("mix", song.echoMix, 0.f, 1.f);
        e.Finish();
    }

    if (const auto* instruments = top.Object("instruments")) {
        auto fi = top.Child(*instruments, "instruments");
        for (auto it = instruments->begin(); it != instruments->end(); ++it) {
            const auto* obj = fi.Object(it.key());
            if (!obj) continue;
            auto f = fi.Child(*obj, it.key());
            song.instruments.emplace(it.key(), ReadInstrument(f));
            f.Finish();
        }
    } else {
        top.Error("instruments", "missing; name the instruments the patterns play");
    }

    // Patterns become rows of steps per instrument; the order lays them end to end.
    struct Pattern {
        // The step count of the longest row; shorter rows are repeated to fill it.
        int length = 0;
        std::map<std::string, std::vector<std::string>, std::less<>> rows;
    };
    std::map<std::string, Pattern, std::less<>> patterns;
    if (const auto* pats = top.Object("patterns")) {
        auto fp = top.Child(*pats, "patterns");
        for (auto it = pats->begin(); it != pats->end(); ++it) {
            const auto* obj = fp.Object(it.key());
            if (!obj) continue;
            auto f = fp.Child(*obj, it.key());
            Pattern p;
            for (auto row = obj->begin(); row != obj->end(); ++row) {
                const std::string text = f.String(row.key(), "");
                // Instruments have to be read before patterns for this check, and building the
                // notes later depends on it.
                if (!song.instruments.contains(row.key())) {
                    f.Error(row.key(), "not an instrument of this song");
                    continue;
                }
                auto tokens = Tokens(text);
                // Refusing empty rows also keeps the modulo operations on the row size, below and
                // when notes are built, from dividing by zero.
                if (tokens.empty()) {
                    f.Error(row.key(), "empty row; write \".\" for a silent step");
                    continue;
                }
                p.length = std::max(p.length, static_cast<int>(tokens.size()));
                p.rows.emplace(row.key(), std::move(tokens));
            }
            // Needs the final length, so it runs after all rows are in. In a pattern of 16 steps a
            // row of 4 repeats four times, while a row of 6 would be cut off midway and is
            // refused.
            for (const auto& [inst, tokens] : p.rows)
                if (p.length % static_cast<int>(tokens.size()) != 0)
                    f.Error(inst, "has " + std::to_string(tokens.size()) + " steps, which does not divide the pattern's " +
                                      std::to_string(p.length));
            patterns.emplace(it.key(), std::move(p));
        }
    } else {
        top.Error("patterns", "missing");
    }

    std::vector<std::string> order;
    if (const auto* list = top.Array("order")) {
        for (size_t i = 0; i < list->size(); ++i) {
            const std::string at = "order[" + std::to_string(i) + "]";
            // The type is tested first because get would throw on a value that is not a string.
            if (!(*list)[i].is_string() || !patterns.contains((*list)[i].get<std::string>()))
                top.Error(at, "expected the name of a pattern, got " + (*list)[i].dump());
            else
                order.push_back((*list)[i].get<std::string>());
        }
        if (list->empty()) top.Error("order", "empty; list the patterns to play");
    } else {
        top.Error("order", "missing; list the patterns to play");
    }
    top.Finish();
    // From here on every ordered pattern exists and every row names a known instrument, so the
    // at() lookups below cannot fail.
    if (errors.size() != before) return std::nullopt;

    // Each instrument gets a part, even if no pattern plays it; the map leads from its name to the
    // index of that part.
    std::map<std::string, size_t, std::less<>> partOf;
    for (const auto& [inst, _] : song.instruments) {
        partOf[inst] = song.parts.size();
        song.parts.push_back({inst, {}});
    }
    // Steps from the start of the song to the current pattern.
    int offset = 0;
    for (size_t o = 0; o < order.size(); ++o) {
        const Pattern& p = patterns.at(order[o]);
        for (const auto& [inst, tokens] : p.rows) {
            // The same list continues from pattern to pattern, so a "-" at the start of one can
            // lengthen a note from the end of the previous one. A note at step 14 with length 2
            // ends at 16, so a hold at 16 makes it 3 long. After a rest the ends no longer meet
            // and the hold acts as silence.
            auto& notes = song.parts[partOf.at(inst)].notes;
            for (int s = 0; s < p.length; ++s) {
                // Repeats short rows: step 5 of a row with 4 tokens reads token 1.
                const std::string& token = tokens[static_cast<size_t>(s) % tokens.size()];
                MusicNote note;
                bool hold = false;
                std::string error;
                // Step text is parsed here, each time its pattern is played, and the first bad
                // step ends the load. The message counts steps from 1 within the pattern.
                if (!ParseStep(token, note, hold, error)) {
                    errors.push_back(file + ": key \"patterns." + order[o] + "." + inst + "\": step " + std::to_string(s + 1) +
                                     ": " + error);
                    return std::nullopt;
                }
                // A hold extends the latest note if it reaches this step.
                if (hold && !notes.empty() && notes.back().step + notes.back().length == offset + s)
                    ++notes.back().length;
                else if (!hold && token != ".") {
                    note.step = offset + s;
                    notes.push_back(note);
                }
            }
        }
        // Advances by the full pattern length, also for instruments without a row in it; they stay
        // silent for that stretch.
        offset += p.length;
    }
    song.totalSteps = offset;
    // Possible even with a filled order, when the patterns in it have no rows.
    if (song.totalSteps == 0) {
        errors.push_back(file + ": key \"order\": the song has no steps");
        return std::nullopt;
    }
    return song;
}

std::vector<MusicSong> LoadMusicSongs(const std::string& folder, std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::vector<MusicSong> out;
    // The error-code overloads report a missing or unreadable folder through ec instead of
    // throwing.
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        errors.push_back(folder + ": no such folder of music");
        return out;
    }
    std::vector<fs::path> files;
    // Looks only at the folder itself, not at subfolders, and the extension must be ".json" in
    // lower case.
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified, so sorting gives the songs the same order on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        std::string text;
        if (!detail::ReadTextFile(path.string(), text, errors)) continue;
        // The song is named after its file without the extension: "town.json" becomes "town". A
        // file that fails leaves its errors behind and is missing from the result, so callers
        // should check both.
        if (auto song = ParseMusicSong(text, path.stem().string(), path.string(), errors)) out.push_back(std::move(*song));
    }
    return out;
}

}  // namespace engine::audio
