/*
 * Loads the map's sites from JSON and finds point objects by name. The loader falls back to
 * built-in sites only when the file as a whole is unusable, and drops bad entries one at a time.
 * Names are compared through one normalised key, which the loader also uses to refuse blank names.
 */
#include "game/home/MapPoints.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/home/CityArt.h"

namespace pofo {

namespace {
// Turns "  Casa " into "casa"; a name of nothing but spaces gives an empty key. The unsigned char
// conversions matter because the cctype functions are undefined for negative char values.
std::string Key(std::string_view name) {
    size_t a = 0, b = name.size();
    while (a < b && std::isspace(static_cast<unsigned char>(name[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(name[b - 1]))) --b;
    std::string out(name.substr(a, b - a));
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}
}  // namespace

std::vector<MapSite> LoadMapSites() {
    std::vector<MapSite> fallback{{"Casa", "House", {540.f, 1290.f}}, {"Tienda de ropa", "ClothingShop", {290.f, 600.f}}};
    std::ifstream in(engine::ContentDir() / "house/map.json");
    if (!in) {
        engine::Log::Warning("house/map.json: missing; the map shows its built-in sites");
        return fallback;
    }
    // With exceptions turned off, malformed text yields a discarded value, which the next check
    // catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("sites") || !j["sites"].is_array()) {
        engine::Log::Error("house/map.json: needs an object with a \"sites\" list; the map shows its built-in sites");
        return fallback;
    }
    std::vector<MapSite> sites;
    for (const auto& s : j["sites"]) {
        // The order matters: each type check comes before the get that relies on it, since get
        // throws on a wrong type.
        bool ok = s.is_object() && s.contains("name") && s["name"].is_string() && !Key(s["name"].get<std::string>()).empty() &&
                  s.contains("scene") && s["scene"].is_string() && !s["scene"].get<std::string>().empty() && s.contains("x") &&
                  s["x"].is_number() && s.contains("y") && s["y"].is_number() && std::isfinite(s["x"].get<double>()) &&
                  std::isfinite(s["y"].get<double>());
        if (!ok) {
            engine::Log::Error("house/map.json: a site needs a name, a scene and numeric x and y; refused: " + s.dump());
            continue;
        }
        sites.push_back({s["name"].get<std::string>(), s["scene"].get<std::string>(), {s["x"].get<float>(), s["y"].get<float>()}});
    }
    // May be empty, when the list is empty or every entry was refused; the built-in sites do not
    // step in then.
    return sites;
}

void MapPoints::Awake() { instance = this; }
void MapPoints::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Scans in list order and skips null entries, so among points with equal keys the earliest wins.
engine::GameObject* MapPoints::FindQuiet(std::string_view name) const {
    std::string key = Key(name);
    for (engine::GameObject* p : points)
        if (p && Key(p->name()) == key) return p;
    return nullptr;
}

engine::GameObject* MapPoints::GetPoint(std::string_view name) const {
    engine::GameObject* p = FindQuiet(name);
    if (!p) engine::Log::Error("Point not found: " + Key(name));
    return p;
}

}  // namespace pofo
