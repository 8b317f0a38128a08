#pragma once
// Pizza orders: what a pizza needs, how a finished pizza is judged against it, the billboard's
// texts, and the four order lists from content (base, easy, medium, hard) with the tier that
// the n-th pizza of a game draws from.
#include <filesystem>
#include <string>
#include <vector>

namespace pofo {

enum class DPPizzaSauce { Tomato = 0, Ranch = 1, None = 2 };

struct DPPizzaRecipe {
    std::string recipeeName;
    DPPizzaSauce sauce = DPPizzaSauce::Tomato;
    bool cheese = false;
    int meatballs = 0, pepperonis = 0, peppers = 0;

    // This (a pizza as made) meets `order`: same sauce and cheese, at least the toppings asked.
    bool Equals(const DPPizzaRecipe& order) const;
    std::string Column1() const;
    std::string Column2() const;
};

struct PizzaOrders {
    DPPizzaRecipe baseRecipe;
    std::vector<DPPizzaRecipe> easyRecipes, mediumRecipes, hardRecipes;

    // The orders pizza number `pizzaCount` (1 for the first) may take. An empty tier gives
    // the tier below it, down to the base order, so there is always a candidate.
    std::vector<DPPizzaRecipe> Candidates(int pizzaCount) const;

    // From content; problems go to `errors` ("file: key: what") and a missing or bad base
    // order keeps the default (tomato and cheese).
    static PizzaOrders Load(const std::filesystem::path& relative, std::vector<std::string>& errors);
};

}  // namespace pofo
