/*
 * Mirrors a recipe onto the billboard's texts and pictures; Show sets them all afresh, so nothing
 * of the previous order remains.
 */
#include "game/minigames/games/pizza/DPRecipeeBillboard.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pofo {

namespace {
// Shows the first n pictures and hides the rest: n = 2 of 5 leaves 0 and 1 showing. An n above the
// list's size shows them all.
void ShowFirst(std::vector<engine::GameObject*>& pictures, int n) {
    for (size_t i = 0; i < pictures.size(); ++i) pictures[i]->SetActive(int(i) < n);
}
}  // namespace

void DPRecipeeBillboard::Show(const DPPizzaRecipe& recipe) {
    currentRecipe = recipe;
    if (recipeePanel) recipeePanel->SetActive(true);
    if (recipeeTitle) recipeeTitle->SetText(recipe.recipeeName);
    if (recipeeColumn1) recipeeColumn1->SetText(recipe.Column1());
    if (recipeeColumn2) recipeeColumn2->SetText(recipe.Column2());
    if (sauceRenderer) {
        sauceRenderer->gameObject().SetActive(recipe.sauce != DPPizzaSauce::None);
        // With no sauce the picture is hidden, so the ranch colour it falls back to is not seen.
        sauceRenderer->color = recipe.sauce == DPPizzaSauce::Tomato ? engine::Color::Hex(0xE8402A) : engine::Color::Hex(0xF4EBD0);
    }
    if (cheese) cheese->SetActive(recipe.cheese);
    ShowFirst(meatballs, recipe.meatballs);
    ShowFirst(peppers, recipe.peppers);
    ShowFirst(pepperonis, recipe.pepperonis);
}

void DPRecipeeBillboard::Hide() {
    if (recipeePanel) recipeePanel->SetActive(false);
}

}  // namespace pofo
