/*
 * Turns the event's JSON text into an EventContent, all or nothing. Load reads the file and hands
 * the text to Parse, which starts from Defaults() and overlays the keys it finds through small
 * Reader objects, one per JSON object. Readers share one error list and go on after a bad value,
 * so a single load can report many faults. If Parse added even one error, the overlay is dropped
 * and the plain defaults are returned, so callers get a usable EventContent either way.
 */
#include "game/event/EventContent.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {

using nlohmann::json;

const char* ChallengeKindName(ChallengeKind kind) {
    switch (kind) {
        case ChallengeKind::RedLight: return "redlight";
        case ChallengeKind::Bridge: return "bridge";
        case ChallengeKind::Mingle: return "mingle";
    }
    return "?";
}

// Supplies only the challenge list; the remaining fields come from the member initialisers in the
// header. Parse starts from this value, so a file without a challenges key still plays these
// three.
EventContent EventContent::Defaults() {
    EventContent c;
    c.challenges = {
        {ChallengeKind::RedLight, "LUZ ROJA, LUZ VERDE",
         "Manten pulsada la pantalla para avanzar. Si la muñeca te ve moverte en <color=red>LUZ ROJA</color>, "
         "estas eliminado!",
         10000, 60.f, false},
        {ChallengeKind::Bridge, "EL PUENTE DE CRISTAL",
         "Toca la mitad izquierda o derecha de la pantalla para saltar. Uno de los cristales se rompe!", 20000, 0.f,
         false},
        {ChallengeKind::Mingle, "MINGLE",
         "Cuando se abra la puerta, pulsa el boton tantas veces como diga la <color=red>CANTIDAD</color>. "
         "Sobrevive hasta que acabe el tiempo!",
         20000, 45.f, true},
    };
    return c;
}

namespace {

// Reads typed fields out of one JSON object. An absent key is no fault and leaves the target as it
// was, which is how defaults survive; a bad value adds an error and also leaves the target alone.
// It holds references to the JSON and the error list, so it must not outlive either.
struct Reader {
    const json& j;
    std::string where;
    std::vector<std::string>& errors;

    void Bad(const std::string& key, const std::string& what) { errors.push_back(where + key + ": " + what); }
    template <class F>
    void Number(const char* key, float& out, F ok, const char* what) {
        auto it = j.find(key);
        if (it == j.end()) return;
        // The type test comes first because get<double>() throws on a value of another kind, such
        // as a string. The range rule then sees the full double, before it is narrowed to float.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || !ok(it->get<double>())) return Bad(key, what);
        out = it->get<float>();
    }
    template <class F>
    void Int(const char* key, int& out, F ok, const char* what) {
        auto it = j.find(key);
        if (it == j.end()) return;
        // A number written with a fraction part, even 3.0, is not an integer to the JSON library
        // and is refused. The rule tests the long long, so for a range such as 1..64 a huge value
        // is refused before the cast to int.
        if (!it->is_number_integer() || !ok(it->get<long long>())) return Bad(key, what);
        out = int(it->get<long long>());
    }
    void Text(const char* key, std::string& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_string()) return Bad(key, "not a text");
        out = it->get<std::string>();
    }
    void Bool(const char* key, bool& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_boolean()) return Bad(key, "not true or false");
        out = it->get<bool>();
    }
};

// Takes a double so that the same rule serves both Number and Int.
const auto kPositive = [](double v) { return v > 0; };
const auto kNonNegative = [](double v) { return v >= 0; };

// Collects into a local list and moves it into c only at the end, so an early return leaves c's
// challenges as they were. A list that is empty or not an array is a fault, because the scene
// builder takes the last challenge without checking that there is one.
void ReadChallenges(const json& list, EventContent& c, std::vector<std::string>& errors) {
    if (!list.is_array() || list.empty()) {
        errors.push_back("challenges: needs at least one challenge");
        return;
    }
    std::vector<ChallengeContent> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string where = "challenges[" + std::to_string(i) + "].";
        if (!list[i].is_object()) {
            errors.push_back(where + ": not an object");
            return;
        }
        // Keys missing from an entry take the struct's own initialisers, 60 seconds and 0 coins,
        // not the values of the built-in challenge of the same kind.
        ChallengeContent ch;
        Reader r{list[i], where, errors};
        std::string kind;
        r.Text("kind", kind);
        // The kind decides which stage and wiring the scene uses, so an unknown one ends the
        // reading of the list. Bad values in the other fields are noted and reading goes on.
        if (kind == "redlight") ch.kind = ChallengeKind::RedLight;
        else if (kind == "bridge") ch.kind = ChallengeKind::Bridge;
        else if (kind == "mingle") ch.kind = ChallengeKind::Mingle;
        else return r.Bad("kind", "one of redlight, bridge, mingle");
        r.Text("name", ch.name);
        r.Text("description", ch.description);
        r.Int("scoreToAdd", ch.scoreToAdd, kNonNegative, "a whole number of coins, 0 or more");
        r.Number("seconds", ch.seconds, kNonNegative, "seconds, 0 (none) or more");
        r.Bool("timeUpWins", ch.timeUpWins);
        // Red light needs a clock: an idle player must not stall the event.
        if (ch.kind == ChallengeKind::RedLight && ch.seconds <= 0) r.Bad("seconds", "red light needs a time limit");
        out.push_back(ch);
    }
    c.challenges = std::move(out);
}

}  // namespace

// Works on a copy, parsed, and keeps c as the untouched defaults to return on failure.
EventContent EventContent::Parse(const std::string& text, std::vector<std::string>& errors) {
    EventContent c = Defaults();
    // With exceptions turned off, malformed text gives a discarded value, which the next line
    // tests, instead of throwing.
    json j = json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back("not a JSON object");
        return c;
    }
    // The caller's list may already hold errors, so success is judged by whether the count grew,
    // not by whether the list is empty.
    const std::size_t before = errors.size();
    EventContent parsed = c;
    Reader top{j, "", errors};
    top.Int("totalCoins", parsed.totalCoins, kPositive, "a positive number of coins");
    top.Int("prize", parsed.prize, kNonNegative, "a number of coins, 0 or more");
    top.Number("countSeconds", parsed.countSeconds, kPositive, "positive seconds");
    top.Number("drumSeconds", parsed.drumSeconds, kPositive, "positive seconds");
    if (auto it = j.find("challenges"); it != j.end()) ReadChallenges(*it, parsed, errors);
    if (auto it = j.find("redLight"); it != j.end() && it->is_object()) {
        Reader r{*it, "redLight.", errors};
        RedLightContent& l = parsed.redLight;
        r.Number("fieldLength", l.fieldLength, kPositive, "positive");
        r.Number("walkSpeed", l.walkSpeed, kPositive, "positive");
        r.Number("walkAnimSpeed", l.walkAnimSpeed, kNonNegative, "0 or more");
        r.Number("greenMin", l.greenMin, kPositive, "positive seconds");
        r.Number("greenMax", l.greenMax, kPositive, "positive seconds");
        r.Number("redMin", l.redMin, kPositive, "positive seconds");
        r.Number("redMax", l.redMax, kPositive, "positive seconds");
        r.Number("seeDelay", l.seeDelay, kNonNegative, "0 or more seconds");
        // Compares the merged values, so setting one end of a range can clash with the default of
        // the other: a file with only greenMin 8 fails against the default greenMax of 7.25.
        if (l.greenMax < l.greenMin) r.Bad("greenMax", "below greenMin");
        if (l.redMax < l.redMin) r.Bad("redMax", "below redMin");
    }
    if (auto it = j.find("bridge"); it != j.end() && it->is_object()) {
        Reader r{*it, "bridge.", errors};
        r.Int("steps", parsed.bridge.steps, [](long long v) { return v >= 1 && v <= 64; }, "at least one step (1..64)");
        r.Number("stepLength", parsed.bridge.stepLength, kPositive, "positive");
        r.Number("jumpSeconds", parsed.bridge.jumpSeconds, kPositive, "positive seconds");
    }
    if (auto it = j.find("mingle"); it != j.end() && it->is_object()) {
        Reader r{*it, "mingle.", errors};
        MingleContent& m = parsed.mingle;
        r.Int("doors", m.doors, [](long long v) { return v >= 2 && v <= 24; }, "2..24 doors");
        r.Number("rotInterval", m.rotInterval, kPositive, "positive degrees");
        r.Int("pictures", m.pictures, [](long long v) { return v >= 1 && v <= 200; }, "1..200 pictures");
        // The floor of 3 also keeps FinalCount's random range valid, since that range starts at 3.
        r.Int("maxCount", m.maxCount, [](long long v) { return v >= 3; }, "3 or more (the first opening asks for 3)");
        // Also checked after merging: pictures 10 on its own fails, because maxCount is still 20.
        if (m.pictures < m.maxCount) r.Bad("pictures", "fewer than maxCount: the largest count could not be met");
    }
    // One fault anywhere rejects the whole file, so valid values are never mixed with defaults
    // that replace bad ones.
    if (errors.size() == before) return parsed;
    return c;
}

// A missing file is only a warning and plays with the defaults. Faults found by Parse are logged
// one by one as errors, each with the file's name.
EventContent EventContent::Load(const std::filesystem::path& relative) {
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        engine::Log::Warning("Event: " + relative.generic_string() + " missing; using the defaults");
        return Defaults();
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<std::string> errors;
    EventContent c = Parse(text.str(), errors);
    for (const std::string& e : errors) engine::Log::Error("Event: " + relative.generic_string() + ": " + e);
    return c;
}

}  // namespace pofo
