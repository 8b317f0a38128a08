/*
 * Fills the merge game's tuning by starting from built-in defaults and overlaying what a JSON file
 * under the content directory provides. A value replaces its default after passing its checks, so
 * a missing or malformed file still yields a complete set of levels. The two-argument Load gathers
 * problems in the caller's list; the shorter one runs it and logs what was gathered.
 */
#include "game/minigames/games/merge/MergeContent.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {

MergeContent MergeContent::Defaults() {
    MergeContent c;
    const char* names[] = {"Frijolito", "Brotito", "Michi", "Antenita", "Manchitas",
                           "Orejon", "Cuernito", "Fueguito", "Angelito", "Rey Pofo"};
    // Radii grow by a fifth per level: 0.26, 0.312, and so on up to about 1.34 for the tenth.
    float r = 0.26f;
    for (const char* n : names) {
        c.levels.push_back({n, r});
        r *= 1.2f;
    }
    return c;
}

MergeContent MergeContent::Load(const std::filesystem::path& relative, std::vector<std::string>& errors) {
    MergeContent c = Defaults();
    const std::string file = relative.generic_string();
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        errors.push_back(file + ": missing");
        return c;
    }
    // The false argument turns parse exceptions off, so bad syntax comes back as a discarded value
    // to test.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return c;
    }
    auto bad = [&](const std::string& key, const char* what) { errors.push_back(file + ": " + key + ": " + what); };
    auto positive = [&](const char* key, float& field, float most) {
        auto it = j.find(key);
        if (it == j.end()) return;
        // is_number has to come first, because get<double> throws on a string. The upper limit
        // itself is accepted: 10 passes for xLimit, 0 does not.
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0 && it->get<double>() <= most)
            field = it->get<float>();
        else bad(key, "not a positive number in range");
    };
    positive("xLimit", c.xLimit, 10.f);
    positive("dropCooldown", c.dropCooldown, 10.f);
    positive("dangerSeconds", c.dangerSeconds, 60.f);
    if (auto it = j.find("creatures"); it != j.end()) {
        // Entries collect in a separate list, so one bad creature leaves the default levels whole.
        std::vector<MergeLevel> levels;
        bool ok = it->is_array() && it->size() >= 8 && it->size() <= 10;
        if (!ok) bad("creatures", "needs a list of 8 to 10 creatures");
        for (std::size_t i = 0; ok && i < it->size(); ++i) {
            const auto& e = (*it)[i];
            const std::string key = "creatures[" + std::to_string(i) + "]";
            MergeLevel level;
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string() || !e.contains("radius") ||
                !e["radius"].is_number()) {
                bad(key, "needs a name and a radius");
                ok = false;
                break;
            }
            level.name = e["name"].get<std::string>();
            level.radius = e["radius"].get<float>();
            // Both bounds are exclusive and equal neighbours are refused: radii 0.3, 0.3 fail at
            // the second.
            if (!(level.radius > 0.05f && level.radius < 3.f) || (!levels.empty() && level.radius <= levels.back().radius)) {
                bad(key + ".radius", "must be between 0.05 and 3 and grow with the level");
                ok = false;
                break;
            }
            levels.push_back(level);
        }
        if (ok) c.levels = std::move(levels);
    }
    return c;
}

MergeContent MergeContent::Load(const std::filesystem::path& relative) {
    std::vector<std::string> errors;
    MergeContent c = Load(relative, errors);
    for (auto& e : errors) engine::Log::Error(e);
    return c;
}

}  // namespace pofo
