#include "game/core/DeletePofoSaves.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/store/Prefs.h"

using engine::Prefs;

namespace pofo {
namespace {

enum class Kind { Int, String, Float };

struct Kept {
    const char* key;
    Kind kind;
};

// In the order they are read.
constexpr Kept kKept[] = {
    {"PlayerID", Kind::String}, {"PlayerLang", Kind::Int}, {"NewsVersion", Kind::Int},
    {"MusicMute", Kind::Int},   {"SFXMute", Kind::Int},    {"CC", Kind::String},
};

}  // namespace

void DeletePofoSaves::DeleteAll() {
    std::vector<std::pair<std::string, int>> ints;
    std::vector<std::pair<std::string, std::string>> strings;
    std::vector<std::pair<std::string, float>> floats;
    for (const Kept& k : kKept) {
        if (!Prefs::HasKey(k.key)) continue;
        switch (k.kind) {
            case Kind::Int: ints.emplace_back(k.key, Prefs::GetInt(k.key)); break;
            case Kind::String: strings.emplace_back(k.key, Prefs::GetString(k.key)); break;
            case Kind::Float: floats.emplace_back(k.key, Prefs::GetFloat(k.key)); break;
        }
    }
    // The clear and the kept keys commit together in one save: a crash can leave the old
    // state or the wiped one, never a store without the kept keys.
    Prefs::DeleteAll();
    for (auto& [key, v] : ints) Prefs::SetInt(key, v);
    for (auto& [key, v] : strings) Prefs::SetString(key, v);
    for (auto& [key, v] : floats) Prefs::SetFloat(key, v);
    Prefs::Save();
}

}  // namespace pofo
