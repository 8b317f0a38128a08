/*
 * Fills a settings struct from a JSON content file without throwing on a missing or malformed one.
 * Values are checked one key at a time, so a bad key adds an error and leaves its default while
 * the others still load. The overload without an error list runs the same load, then logs what was
 * collected.
 */
#include "game/minigames/framework/MinigameSettings.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"
#include "game/core/SceneManagerUtils.h"

namespace pofo {

MinigameSettings MinigameSettings::Load(const std::filesystem::path& relative, int id, std::vector<std::string>& errors) {
    MinigameSettings s;
    s.id = id;
    // Set before the file is opened, so the early returns below still hand back a titled struct.
    s.title = SceneManagerUtils::GetSceneName(id);
    const std::string file = relative.generic_string();
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        errors.push_back(file + ": missing");
        return s;
    }
    // With exceptions off, a syntax error gives a discarded value, which the next test catches.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return s;
    }
    auto bad = [&](const char* key, const char* what) { errors.push_back(file + ": " + key + ": " + what); };
    if (auto it = j.find("title"); it != j.end()) {
        if (it->is_string()) s.title = it->get<std::string>();
        else bad("title", "not a text");
    }
    if (auto it = j.find("scoreMoneyRatio"); it != j.end()) {
        if (it->is_number() && std::isfinite(it->get<double>()) && it->get<double>() > 0)
            s.scoreMoneyRatio = it->get<float>();
        else bad("scoreMoneyRatio", "not a positive number");
    }
    if (auto it = j.find("songs"); it != j.end()) {
        std::vector<std::string> songs;
        if (it->is_array())
            for (auto& song : *it)
                if (song.is_string() && !song.get<std::string>().empty()) songs.push_back(song.get<std::string>());
        // The size check makes one bad entry refuse the whole list: three entries with one empty
        // leave two, and 2 != 3 keeps the default songs.
        if (songs.empty() || songs.size() != it->size()) bad("songs", "needs a non-empty list of song names");
        else s.songs = std::move(songs);
    }
    // An absent key is no error; 0 or 1 in place of a boolean is.
    auto flag = [&](const char* key, bool& field) {
        if (auto it = j.find(key); it != j.end()) {
            if (it->is_boolean()) field = it->get<bool>();
            else bad(key, "not true or false");
        }
    };
    flag("landscape", s.landscape);
    flag("showScore", s.showScore);
    flag("pauseButton", s.pauseButton);
    if (auto it = j.find("powerupSeconds"); it != j.end()) {
        if (it->is_number_integer() && it->get<int>() > 0 && it->get<int>() < 60) s.powerupSeconds = it->get<int>();
        else bad("powerupSeconds", "not a whole number of seconds between 1 and 59");
    }
    return s;
}

MinigameSettings MinigameSettings::Load(const std::filesystem::path& relative, int id) {
    std::vector<std::string> errors;
    MinigameSettings s = Load(relative, id, errors);
    for (auto& e : errors) engine::Log::Error(e);
    return s;
}

}  // namespace pofo
