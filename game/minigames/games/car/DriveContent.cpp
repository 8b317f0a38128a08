/*
 * Reads a drive game's JSON into a DriveContent, starting from the struct's defaults and
 * overwriting a field only when its value passes the check. A file that is missing or is not a
 * JSON object yields the plain defaults and one error. One overload collects the messages for the
 * caller; the other calls it, logs each message and returns the same result.
 */
#include "game/minigames/games/car/DriveContent.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {

DriveContent DriveContent::Load(const std::filesystem::path& relative, std::vector<std::string>& errors) {
    DriveContent c;
    const std::string file = relative.generic_string();
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        errors.push_back(file + ": missing");
        return c;
    }
    // The false argument turns exceptions off: bad syntax comes back as a discarded value, which
    // the test below catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return c;
    }
    struct Number {
        const char* key;
        float* field;
        float min, max;
    };
    // The pointers lead into the local c, so an accepted value lands straight in the result. Keys
    // match letter for letter, lenghtInterval included.
    const Number numbers[] = {
        {"speed", &c.speed, 1.f, 5000.f},           {"rotSpeed", &c.rotSpeed, 0.f, 5000.f},
        {"maxSpeed", &c.maxSpeed, 1.f, 100.f},
        {"bodyWidth", &c.bodyWidth, 0.5f, 10.f},     {"bodyHeight", &c.bodyHeight, 0.1f, 5.f},
        {"bodyMass", &c.bodyMass, 0.1f, 100.f},      {"wheelRadius", &c.wheelRadius, 0.1f, 3.f},
        {"wheelMass", &c.wheelMass, 0.05f, 100.f},   {"wheelBase", &c.wheelBase, 0.2f, 5.f},
        {"wheelY", &c.wheelY, -5.f, 5.f},            {"suspensionHz", &c.suspensionHz, 0.f, 30.f},
        {"suspensionDamping", &c.suspensionDamping, 0.f, 1.f}, {"tireFriction", &c.tireFriction, 0.f, 5.f},
        {"pofoX", &c.pofoX, -5.f, 5.f},              {"pofoY", &c.pofoY, -5.f, 5.f},
        {"pofoSize", &c.pofoSize, 0.2f, 5.f},        {"gravityScale", &c.gravityScale, 0.1f, 10.f},
        {"bodyAngularDrag", &c.bodyAngularDrag, 0.f, 20.f},
        {"terrainLength", &c.terrainLength, 20.f, 400.f}, {"lenghtInterval", &c.lenghtInterval, 0.f, 400.f},
        {"pointSpacing", &c.pointSpacing, 0.25f, 10.f}, {"hillAmplitude", &c.hillAmplitude, 0.f, 20.f},
        {"propInterval", &c.propInterval, 1.f, 100.f},
    };
    for (const Number& n : numbers) {
        auto it = j.find(n.key);
        // An absent key is no error and leaves the default.
        if (it == j.end()) continue;
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() >= n.min && it->get<double>() <= n.max)
            *n.field = it->get<float>();
        else
            errors.push_back(file + ": " + n.key + ": not a number from " + std::to_string(n.min) + " to " +
                             std::to_string(n.max));
    }
    if (auto it = j.find("numberOfItemsToSpawn"); it != j.end()) {
        // A value written as 10.0 is refused too, because the parser stores it as a floating-point
        // number.
        if (it->is_number_integer() && it->get<int>() >= 1 && it->get<int>() <= 60) c.numberOfItemsToSpawn = it->get<int>();
        else errors.push_back(file + ": numberOfItemsToSpawn: not a whole number from 1 to 60");
    }
    // The terrain behind the vehicle must still be there when a segment leaps ahead.
    if (c.lenghtInterval < 0.5f * c.terrainLength) {
        // Checked after the table so that both loaded values count: a file that sets only
        // terrainLength to 120 still has the interval 50, gets an error and ends up with 60.
        errors.push_back(file + ": lenghtInterval: must be at least half the terrain length");
        c.lenghtInterval = 0.5f * c.terrainLength;
    }
    return c;
}

DriveContent DriveContent::Load(const std::filesystem::path& relative) {
    std::vector<std::string> errors;
    DriveContent c = Load(relative, errors);
    for (auto& e : errors) engine::Log::Error(e);
    return c;
}

}  // namespace pofo
