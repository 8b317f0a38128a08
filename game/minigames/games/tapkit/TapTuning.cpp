/*
 * Copies tuning numbers from a JSON content file into floats owned by the caller, reached through
 * the pointers in the key table. The longer overload does the work and collects messages, and the
 * shorter one passes it a fresh list and logs the result. A bad key is reported and skipped, so
 * the keys after it still load.
 */
#include "game/minigames/games/tapkit/TapTuning.h"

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
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return;
    }
    for (const TuningKey& k : keys) {
        auto it = j.find(k.key);
        if (it == j.end()) continue;
        // The type test must stay first, because reading a string or object as a double would
        // throw. Both limits are allowed values.
        if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < k.min || it->get<double>() > k.max) {
            errors.push_back(file + ": " + k.key + ": not a number from " + engine::FormatFixed(k.min, 2) + " to " +
                             engine::FormatFixed(k.max, 2));
            continue;
        }
        *k.value = it->get<float>();
    }
}

void LoadTuning(const std::filesystem::path& relative, const std::vector<TuningKey>& keys) {
    std::vector<std::string> errors;
    LoadTuning(relative, keys, errors);
    for (auto& e : errors) engine::Log::Error(e);
}

}  // namespace pofo
