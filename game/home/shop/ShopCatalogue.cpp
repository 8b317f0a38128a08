/*
 * Reads a shop's JSON file into a checked list of goods. Load gives up on the whole file only when
 * it cannot be opened, does not parse or lacks a usable shopName; a bad entry is dropped alone,
 * with a message naming its index. Kitchen and Laboratory go through Cached, which loads a file on
 * first request and logs what Load reported.
 */
#include "game/home/shop/ShopCatalogue.h"

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"
#include "engine/core/Log.h"

namespace pofo {
namespace {

bool PlainText(const std::string& s) { return !s.empty() && s.find_first_of(",\n\r") == std::string::npos; }

bool ColorText(const std::string& s) {
    auto color = StoreItemInfo::StringToColor(s);
    if (!color || s.find_first_of(",\n\r ") != std::string::npos) return false;
    size_t dashes = 0;
    for (char ch : s) dashes += ch == '-';
    // Counting dashes refuses signs that the parser might accept: "1-0-0" has two, "-1-0-0" has
    // three.
    return dashes == 2 && color->r >= 0 && color->g >= 0 && color->b >= 0;
}

const ShopCatalogue& Cached(const char* file) {
    static std::vector<std::pair<std::string, ShopCatalogue>> cache;
    for (const auto& [name, c] : cache)
        if (name == file) return c;
    std::vector<std::string> errors;
    ShopCatalogue c = ShopCatalogue::Load(std::string("shop/") + file, errors);
    for (const auto& e : errors) engine::Log::Error(e);
    // A failed load is stored as well, so a broken file is neither read nor reported again.
    cache.emplace_back(file, std::move(c));
    return cache.back().second;
}

}  // namespace

const StoreItemInfo* ShopCatalogue::Find(const std::string& itemName) const {
    for (const auto& i : items)
        if (i.itemName == itemName) return &i;
    return nullptr;
}

ShopCatalogue ShopCatalogue::Load(const std::filesystem::path& relative, std::vector<std::string>& errors) {
    ShopCatalogue c;
    const std::string file = relative.generic_string();
    std::ifstream in(engine::ContentDir() / relative);
    if (!in) {
        errors.push_back(file + ": missing");
        return c;
    }
    // With exceptions turned off, a syntax error yields a discarded value, which is tested first
    // below. The object test must also come before value(), which throws on anything but an
    // object.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.value("shopName", nlohmann::json()).is_string() ||
        !PlainText(j["shopName"].get<std::string>())) {
        errors.push_back(file + ": needs an object with a shopName");
        return c;
    }
    c.shopName = j["shopName"].get<std::string>();
    c.rejectIfFull = j.value("rejectIfFull", false);
    const nlohmann::json items = j.value("items", nlohmann::json::array());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& p = items[i];
        const std::string where = file + ": items[" + std::to_string(i) + "]";
        // A missing key becomes a null value and fails its type test, so the get calls below
        // cannot throw on a wrong type. A price written as 5.0 is not an integer and is refused.
        if (!p.is_object() || !p.value("itemName", nlohmann::json()).is_string() ||
            !p.value("itemImageName", nlohmann::json()).is_string() || !p.value("itemColor", nlohmann::json()).is_string() ||
            !p.value("itemPrice", nlohmann::json()).is_number_integer() || !p.value("itemNutrition", nlohmann::json()).is_number()) {
            errors.push_back(where + ": needs itemName, itemPrice (an integer), itemImageName, itemColor and itemNutrition");
            continue;
        }
        StoreItemInfo item{p["itemName"].get<std::string>(), 0, p["itemImageName"].get<std::string>(),
                           p["itemColor"].get<std::string>(), p["itemNutrition"].get<float>()};
        // Read wide and checked before narrowing: 3000000000 is refused here instead of
        // overflowing the int. The chain reports only the first problem of an entry.
        const auto price = p["itemPrice"].get<long long>();
        if (price < 0 || price > 1000000000) errors.push_back(where + ": itemPrice must be 0 or more");
        else if (!PlainText(item.itemName) || !PlainText(item.itemImageName))
            errors.push_back(where + ": names must be non-empty, without ',' or line breaks");
        else if (!ColorText(item.itemColor)) errors.push_back(where + ": itemColor must be three non-negative numbers r-g-b");
        else if (!std::isfinite(item.itemNutrition)) errors.push_back(where + ": itemNutrition must be a number");
        else if (c.Find(item.itemName)) errors.push_back(where + ": '" + item.itemName + "' is listed twice");
        else {
            item.itemPrice = int(price);
            c.items.push_back(std::move(item));
        }
    }
    return c;
}

const ShopCatalogue& ShopCatalogue::Kitchen() { return Cached("kitchen.json"); }
const ShopCatalogue& ShopCatalogue::Laboratory() { return Cached("laboratory.json"); }

}  // namespace pofo
