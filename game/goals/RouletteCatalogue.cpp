/*
 * Reads the prize wheel's pieces and potions from a JSON file and checks them before the roulette
 * may use them. Load goes through the potions before the pieces, because an icon may name a potion
 * by number and that number is checked against the potions already accepted. A bad entry adds a
 * line to the caller's error list and reading goes on, so one run can report several problems. If
 * the list grew during the call, the result is an empty catalogue. Current runs Load once for the
 * whole program and logs what it reports.
 */
#include "game/goals/RouletteCatalogue.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {
namespace {

bool PlainText(const std::string& s) { return !s.empty() && s.find_first_of(",\n\r") == std::string::npos; }

// The loop runs one step past the end so that the last part, which has no "-" after it, is checked
// like the others. "250-120-0" gives three parts and passes; "250--0" fails on its empty middle
// part.
bool ColorText(const std::string& s) {
    int parts = 0;
    size_t start = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        if (i < s.size() && s[i] != '-') continue;
        char* end = nullptr;
        const std::string part = s.substr(start, i - start);
        const double v = std::strtod(part.c_str(), &end);
        // strtod also accepts "inf" and "nan", which isfinite turns away. *end is non-zero when
        // text is left after the number, as in "12px".
        if (part.empty() || *end || !std::isfinite(v) || v < 0) return false;
        ++parts;
        start = i + 1;
    }
    return parts == 3;
}

}  // namespace

RouletteCatalogue RouletteCatalogue::Load(const std::filesystem::path& relative, std::vector<std::string>& errors) {
    RouletteCatalogue c;
    const std::string file = relative.generic_string();
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        errors.push_back(file + ": missing");
        return {};
    }
    // With exceptions turned off by the last argument, a syntax error comes back as a discarded
    // value instead of a throw.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        errors.push_back(file + ": not a JSON object");
        return {};
    }
    // The caller's list may already hold errors from elsewhere, so success is judged by whether
    // this call added to it.
    const size_t before = errors.size();
    // A missing shopName keeps the default, while prizePotions and pieces must be present.
    if (auto it = j.find("shopName"); it != j.end()) {
        if (it->is_string() && !it->get<std::string>().empty()) c.shopName = it->get<std::string>();
        else errors.push_back(file + ": shopName: not a shop name");
    }
    if (auto it = j.find("prizePotions"); it != j.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& p = (*it)[i];
            const std::string where = file + ": prizePotions[" + std::to_string(i) + "]";
            InventoryPrize item;
            // The fallback given to value() is a null JSON, so a missing key fails the type test
            // just as a wrong type does.
            if (!p.is_object() || !p.value("itemName", nlohmann::json()).is_string() ||
                !p.value("itemImageName", nlohmann::json()).is_string() || !p.value("itemColor", nlohmann::json()).is_string() ||
                !p.value("itemPrice", nlohmann::json()).is_number_integer() ||
                !p.value("itemNutrition", nlohmann::json()).is_number()) {
                errors.push_back(where + ": needs itemName, itemPrice, itemImageName, itemColor and itemNutrition");
                continue;
            }
            item.itemName = p["itemName"].get<std::string>();
            item.itemPrice = p["itemPrice"].get<int>();
            item.itemImageName = p["itemImageName"].get<std::string>();
            item.itemColor = p["itemColor"].get<std::string>();
            item.itemNutrition = p["itemNutrition"].get<float>();
            if (!PlainText(item.itemName) || !PlainText(item.itemImageName))
                errors.push_back(where + ": names must be non-empty and hold no \",\" or line break");
            else if (!ColorText(item.itemColor))
                errors.push_back(where + ": itemColor: not three non-negative numbers joined by \"-\"");
            else c.prizePotions.push_back(item);
        }
    } else {
        errors.push_back(file + ": prizePotions: not a list");
    }
    if (auto it = j.find("pieces"); it != j.end() && it->is_array()) {
        for (size_t i = 0; i < it->size(); ++i) {
            const auto& p = (*it)[i];
            const std::string where = file + ": pieces[" + std::to_string(i) + "]";
            // The order of these tests matters: p is const, so p["chance"] may only be read once
            // the key is known to exist.
            if (!p.is_object() || !p.value("icon", nlohmann::json()).is_string() ||
                !p.value("chance", nlohmann::json()).is_number() || !(p["chance"].get<double>() > 0)) {
                errors.push_back(where + ": needs an icon name and a positive chance");
                continue;
            }
            WheelPiece piece{p["icon"].get<std::string>(), p["chance"].get<float>(), int(c.wheelPieces.size())};
            // Potion numbers count from 1: with three potions accepted, "POTION3" passes and
            // "POTION4" is refused. A potion refused above lowers that count, so one bad potion
            // can bring a second error here.
            auto prize = piece.prize();
            if (!prize) errors.push_back(where + ": icon '" + piece.iconName + "' names no prize (MONEY, XP or POTION and a number)");
            else if (prize->kind == WheelPrize::Kind::Potion && prize->number > int(c.prizePotions.size()))
                errors.push_back(where + ": icon '" + piece.iconName + "' names a prize potion that is not listed");
            else {
                // A repeated icon is still added to the list, but its error is enough to refuse
                // the whole file.
                for (const auto& other : c.wheelPieces)
                    if (other.iconName == piece.iconName) errors.push_back(where + ": icon '" + piece.iconName + "' twice");
                c.wheelPieces.push_back(piece);
            }
        }
    } else {
        errors.push_back(file + ": pieces: not a list");
    }
    if (int(c.wheelPieces.size()) < kWheelSize)
        errors.push_back(file + ": pieces: a wheel needs at least " + std::to_string(kWheelSize) + " distinct pieces");
    if (errors.size() != before) return {};
    return c;
}

const RouletteCatalogue& RouletteCatalogue::Current() {
    // Built on the first call and shared by later ones. After a refused file it stays empty, with
    // the default shop name, until the program ends.
    static const RouletteCatalogue current = [] {
        std::vector<std::string> errors;
        RouletteCatalogue c = Load("goals/roulette.json", errors);
        for (const auto& e : errors) engine::Log::Error(e);
        return c;
    }();
    return current;
}

}  // namespace pofo
