/*
 * Reads the sling's tuning and the levels from JSON into an AngryContent. Load starts from the
 * struct's defaults and overwrites a value when the file has a usable one, noting problems in the
 * error list as it goes on. A level is added once its blocks and targets have passed. The returns
 * go through one helper that supplies the built-in level, so the list handed back is not empty,
 * which AngryPofo::StartNewLevel relies on.
 */
#include "game/minigames/games/angry/AngryContent.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {
namespace {

// A missing key counts as success and leaves out untouched, which is how defaults survive. A wrong
// type or a value outside min to max, both ends allowed, returns false and also writes nothing.
bool Number(const nlohmann::json& j, const char* key, float& out, float min, float max) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < min || it->get<double>() > max)
        return false;
    out = it->get<float>();
    return true;
}

}  // namespace

AngryLevel AngryContent::BuiltIn() {
    AngryLevel l;
    l.name = "built-in";
    // Two posts 2 high, centred at y 1, reach from 0 to 2. The beam centred at 2.2 and 0.4 thick
    // starts at 2, so it lies on their tops with the target below it.
    l.blocks = {{-1.f, 1.f, 0.4f, 2.f}, {1.f, 1.f, 0.4f, 2.f}, {0.f, 2.2f, 2.8f, 0.4f}};
    l.targets = {{0.f, 0.5f}};
    return l;
}

AngryContent AngryContent::Load(const std::filesystem::path& relative, std::vector<std::string>& errors) {
    AngryContent c;
    const std::string file = relative.generic_string();
    auto finish = [&c] {
        if (c.levels.empty()) c.levels.push_back(BuiltIn());
        return c;
    };
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        errors.push_back(file + ": missing");
        return finish();
    }
    // The last argument turns parse exceptions off; broken text comes back as a discarded value,
    // tested next.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return finish();
    }
    auto bad = [&](const std::string& key, const char* what) { errors.push_back(file + ": " + key + ": " + what); };
    const struct {
        const char* key;
        float* field;
        float min, max;
    } numbers[] = {{"launchForce", &c.launchForce, 1.f, 100.f},      {"speedMultiplier", &c.speedMultiplier, 1.f, 5.f},
                   {"aimRadius", &c.aimRadius, 0.1f, 5.f},           {"explosionRadius", &c.explosionRadius, 0.1f, 50.f},
                   {"explosionForce", &c.explosionForce, 0.f, 10000.f}, {"targetHealth", &c.targetHealth, 1.f, 10000.f}};
    for (const auto& n : numbers)
        if (!Number(j, n.key, *n.field, n.min, n.max)) bad(n.key, "not a number in range");
    if (auto it = j.find("maxPofoCount"); it != j.end()) {
        // A value written as 3.0 is refused too, since JSON parsing keeps it as a floating-point
        // number.
        if (it->is_number_integer() && it->get<int>() >= 1 && it->get<int>() <= 10) c.maxPofoCount = it->get<int>();
        else bad("maxPofoCount", "not a whole number from 1 to 10");
    }
    const auto levels = j.find("levels");
    // Tuning values read above are kept even when the levels are unusable.
    if (levels == j.end() || !levels->is_array()) {
        bad("levels", "needs a list of levels");
        return finish();
    }
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const auto& e = (*levels)[i];
        const std::string key = "levels[" + std::to_string(i) + "]";
        AngryLevel level;
        level.name = e.value("name", key);
        // An empty block list passes, but an empty target list does not: such a level would have
        // nothing to down.
        bool ok = e.is_object() && e.contains("blocks") && e["blocks"].is_array() && e.contains("targets") &&
                  e["targets"].is_array() && !e["targets"].empty();
        if (!ok) {
            bad(key, "needs blocks and at least one target");
            continue;
        }
        // Stops at the first bad block and then skips the targets, so one level does not flood the
        // list with errors. Fields left out keep the AngryBlock defaults, such as a width of 1.
        for (std::size_t b = 0; ok && b < e["blocks"].size(); ++b) {
            const auto& o = e["blocks"][b];
            AngryBlock block;
            ok = o.is_object() && Number(o, "x", block.x, -20, 20) && Number(o, "y", block.y, -5, 30) &&
                 Number(o, "w", block.w, 0.1f, 20) && Number(o, "h", block.h, 0.1f, 20) &&
                 Number(o, "angle", block.angle, -360, 360) && Number(o, "health", block.health, 1, 100000);
            if (ok && o.contains("kind")) {
                block.kind = o["kind"].is_string() ? o["kind"].get<std::string>() : "";
                ok = block.kind == "wood" || block.kind == "stone" || block.kind == "glass";
            }
            if (!ok) bad(key + ".blocks[" + std::to_string(b) + "]", "needs x, y, w, h in range and a known kind");
            else level.blocks.push_back(block);
        }
        for (std::size_t t = 0; ok && t < e["targets"].size(); ++t) {
            const auto& o = e["targets"][t];
            AngryTarget target;
            ok = o.is_object() && Number(o, "x", target.x, -20, 20) && Number(o, "y", target.y, -5, 30);
            if (!ok) bad(key + ".targets[" + std::to_string(t) + "]", "needs x and y in range");
            else level.targets.push_back(target);
        }
        // Skipped levels leave no gap: if the first entry is bad, the second one becomes index 0.
        if (ok) c.levels.push_back(std::move(level));
    }
    return finish();
}

AngryContent AngryContent::Load(const std::filesystem::path& relative) {
    std::vector<std::string> errors;
    AngryContent c = Load(relative, errors);
    for (auto& e : errors) engine::Log::Error(e);
    return c;
}

}  // namespace pofo
