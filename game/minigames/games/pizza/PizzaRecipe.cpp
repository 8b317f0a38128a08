/*
 * Loads the pizza orders from JSON, picks those a given pizza may draw from, judges a made pizza
 * and writes an order's text in two columns. Load passes each entry through ReadRecipe, leaves out
 * the bad ones and reports them by file and key, so one mistake doesn't lose the other orders.
 * Candidates works on the loaded lists alone and has a recipe to give even when they are empty.
 */
#include "game/minigames/games/pizza/PizzaRecipe.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/Content.h"

namespace pofo {

// Not symmetric: call it on the pizza as made. Three pepperonis meet an order for two, but two
// don't meet an order for three.
bool DPPizzaRecipe::Equals(const DPPizzaRecipe& order) const {
    return sauce == order.sauce && cheese == order.cheese && meatballs >= order.meatballs &&
           pepperonis >= order.pepperonis && peppers >= order.peppers;
}

std::string DPPizzaRecipe::Column1() const {
    std::string s = sauce == DPPizzaSauce::Tomato ? "- Salsa de Tomate" : sauce == DPPizzaSauce::Ranch ? "- Salsa Ranch" : "- Salsa";
    if (cheese) s += "\n- Queso";
    if (pepperonis > 0) s += "\n- " + std::to_string(pepperonis) + " Pepperonis";
    return s;
}

// The peppers line starts with a line break because meatballs may come before it. Without
// meatballs the trim below removes that break, and with neither topping the column is empty.
std::string DPPizzaRecipe::Column2() const {
    std::string s;
    if (meatballs >= 1) s += "- " + std::to_string(meatballs) + " Albondigas";
    if (peppers > 0) s += "\n- " + std::to_string(peppers) + " Pimientos";
    const auto first = s.find_first_not_of(" \n");
    return first == std::string::npos ? std::string() : s.substr(first);
}

std::vector<DPPizzaRecipe> PizzaOrders::Candidates(int pizzaCount) const {
    std::vector<DPPizzaRecipe> out;
    if (pizzaCount <= 5) out.push_back(baseRecipe);  // the count before this pizza is at most 4
    const int before = pizzaCount - 1;
    if (before > 0) {
        const std::vector<DPPizzaRecipe>* tiers[] = {&easyRecipes, &mediumRecipes, &hardRecipes};
        // Pizzas 2 to 7 draw from easy, 8 to 16 from medium, 17 and later from hard. Pizzas 2 to 5
        // also have the base order in the list, and pizza 1 has nothing else.
        int tier = before < 7 ? 0 : before < 16 ? 1 : 2;
        while (tier >= 0 && tiers[tier]->empty()) --tier;
        if (tier >= 0) out.insert(out.end(), tiers[tier]->begin(), tiers[tier]->end());
    }
    if (out.empty()) out.push_back(baseRecipe);
    return out;
}

namespace {

// Fills r field by field and stops at the first problem, so on false r may be half filled and the
// caller must drop it. Cheese and counts left out keep their defaults.
bool ReadRecipe(const nlohmann::json& j, const std::string& where, DPPizzaRecipe& r, std::vector<std::string>& errors) {
    auto bad = [&](const std::string& what) {
        errors.push_back(where + ": " + what);
        return false;
    };
    if (!j.is_object()) return bad("not an object");
    auto name = j.find("name");
    if (name == j.end() || !name->is_string() || name->get<std::string>().empty()) return bad("name: needs a text");
    r.recipeeName = name->get<std::string>();
    auto sauce = j.find("sauce");
    const std::string s = sauce != j.end() && sauce->is_string() ? sauce->get<std::string>() : "";
    if (s == "Tomato") r.sauce = DPPizzaSauce::Tomato;
    else if (s == "Ranch") r.sauce = DPPizzaSauce::Ranch;
    else if (s == "None") r.sauce = DPPizzaSauce::None;
    else return bad("sauce: not Tomato, Ranch or None");
    if (auto c = j.find("cheese"); c != j.end()) {
        if (!c->is_boolean()) return bad("cheese: not true or false");
        r.cheese = c->get<bool>();
    }
    struct Count {
        const char* key;
        int* field;
    } counts[] = {{"meatballs", &r.meatballs}, {"pepperonis", &r.pepperonis}, {"peppers", &r.peppers}};
    for (auto& c : counts) {
        auto it = j.find(c.key);
        if (it == j.end()) continue;
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 5)
            return bad(std::string(c.key) + ": not a whole number from 0 to 8");
        *c.field = it->get<int>();
    }
    return true;
}

}  // namespace

PizzaOrders PizzaOrders::Load(const std::filesystem::path& relative, std::vector<std::string>& errors) {
    PizzaOrders o;
    o.baseRecipe = {"MARGARITA", DPPizzaSauce::Tomato, true, 0, 0, 0};
    const std::string file = relative.generic_string();
    std::ifstream in(engine::ContentDir() / relative);
    // With exceptions off, bad JSON gives a discarded value, which the next test catches together
    // with a missing file and a top level that isn't an object.
    nlohmann::json j = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!in || j.is_discarded() || !j.is_object()) {
        errors.push_back(file + ": missing or not a JSON object");
        return o;
    }
    if (auto base = j.find("base"); base != j.end()) {
        // Read into a spare recipe, so that a bad base leaves the default untouched.
        DPPizzaRecipe r;
        if (ReadRecipe(*base, file + ": base", r, errors)) o.baseRecipe = r;
    } else {
        errors.push_back(file + ": base: missing");
    }
    struct Tier {
        const char* key;
        std::vector<DPPizzaRecipe>* list;
    } tiers[] = {{"easy", &o.easyRecipes}, {"medium", &o.mediumRecipes}, {"hard", &o.hardRecipes}};
    for (auto& t : tiers) {
        auto it = j.find(t.key);
        if (it == j.end()) continue;
        if (!it->is_array()) {
            errors.push_back(file + ": " + t.key + ": not a list");
            continue;
        }
        // A bad entry is reported with its index, such as easy[2], and left out; the rest of the
        // list still loads.
        for (size_t i = 0; i < it->size(); ++i) {
            DPPizzaRecipe r;
            if (ReadRecipe((*it)[i], file + ": " + t.key + "[" + std::to_string(i) + "]", r, errors)) t.list->push_back(r);
        }
    }
    return o;
}

}  // namespace pofo
