/*
 * Resolves the content folder and reads flat tables of numbers from it, logging what it cannot
 * use.
 */
#include "engine/app/Content.h"

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/InstallDirs.h"
#include "engine/core/Log.h"

namespace engine {

std::filesystem::path ContentDir() {
    // Read on each call, and an empty value counts as unset. The fallback below is worked out
    // once, on first need, and then kept.
    if (const char* dir = std::getenv("POFO_CONTENT_DIR"); dir && *dir) return dir;
    static const std::filesystem::path shipped = ShippedDir("content", POFO_DEFAULT_CONTENT_DIR);
    return shipped;
}

std::optional<std::map<std::string, double>> LoadNumberTable(const std::filesystem::path& relative) {
    std::filesystem::path file = ContentDir() / relative;
    std::ifstream in(file);
    if (!in) {
        Log::Error("Content file '" + file.string() + "' is missing");
        return std::nullopt;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which the next test
    // catches.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("Content file '" + file.string() + "' is not a JSON object");
        return std::nullopt;
    }
    std::map<std::string, double> out;
    for (auto& [key, value] : doc.items()) {
        // Keys that start with two slashes serve as comments, which JSON lacks, so their values
        // may be text.
        if (key.rfind("//", 0) == 0) continue;
        if (!value.is_number()) {
            Log::Error("Content file '" + file.string() + "': '" + key + "' is not a number");
            continue;
        }
        out[key] = value.get<double>();
    }
    return out;
}

}  // namespace engine
