/*
 * Reads named numbers from a JSON content file into the floats the caller points at. Each key
 * stands alone: a bad one is reported and skipped, while good ones before and after it are still
 * written.
 */
#include "game/minigames/framework/MinigameTuning.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/automation/Console.h"
#include "engine/core/Log.h"

namespace pofo {

void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys, std::vector<std::string>& errors) {
    const std::string file = relative.generic_string();
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        errors.push_back(file + ": missing");
        return;
    }
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return;
    }
    for (const TuningKey& key : keys) {
        auto it = j.find(key.name);
        if (it == j.end() || !key.value) continue;
        const bool number = it->is_number() && std::isfinite(it->get<double>());
        // The zero is only a filler that keeps a text from being converted; the first test below
        // already refuses it.
        const double v = number ? it->get<double>() : 0.0;
        // Both ends are allowed: for a whole number from 5 to 600, 5 and 600 pass, while 12.5 and
        // 601 are refused.
        if (!number || v < key.min || v > key.max || (key.whole && v != std::floor(v))) {
            errors.push_back(file + ": " + key.name + ": not " + (key.whole ? "a whole number" : "a number") + " from " +
                             engine::FormatFixed(key.min, 2) + " to " + engine::FormatFixed(key.max, 2));
            continue;
        }
        *key.value = float(v);
    }
}

void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys) {
    std::vector<std::string> errors;
    LoadTuning(relative, keys, errors);
    for (const std::string& e : errors) engine::Log::Error(e);
}

}  // namespace pofo
