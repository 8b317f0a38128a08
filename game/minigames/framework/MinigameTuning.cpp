#include "game/minigames/framework/MinigameTuning.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/automation/Console.h"
#include "engine/core/Log.h"

namespace pofo {

void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys,
                std::vector<std::string>& errors) {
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
    for (const TuningKey& k : keys) {
        auto it = j.find(k.key);
        if (it == j.end()) continue;
        const bool number = it->is_number() && std::isfinite(it->get<double>());
        const double v = number ? it->get<double>() : 0.0;
        const bool whole = it->is_number_integer();
        if (!number || v < k.min || v > k.max || (k.whole && !whole)) {
            errors.push_back(file + ": " + k.key + ": not a " + (k.whole ? "whole number" : "number") + " from " +
                             engine::FormatFixed(float(k.min), 2) + " to " + engine::FormatFixed(float(k.max), 2));
            continue;
        }
        if (k.whole) *k.whole = int(v);
        else if (k.number) *k.number = float(v);
    }
}

void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys) {
    std::vector<std::string> errors;
    LoadTuning(relative, keys, errors);
    for (auto& e : errors) engine::Log::Error(e);
}

}  // namespace pofo
