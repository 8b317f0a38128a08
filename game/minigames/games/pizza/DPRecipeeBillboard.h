#pragma once
// The billboard over the belt: the current order's name, its two columns of ingredients and
// pictures of the sauce, the cheese and each topping asked for.
#include <vector>

#include "engine/core/Component.h"
#include "game/minigames/games/pizza/PizzaRecipe.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

class DPRecipeeBillboard : public engine::Component {
public:
    static inline DPRecipeeBillboard* instance = nullptr;
    engine::GameObject* recipeePanel = nullptr;
    engine::ui::Text* recipeeTitle = nullptr;
    engine::ui::Text* recipeeColumn1 = nullptr;
    engine::ui::Text* recipeeColumn2 = nullptr;
    engine::ui::Image* sauceRenderer = nullptr;
    engine::GameObject* cheese = nullptr;
    std::vector<engine::GameObject*> meatballs, peppers, pepperonis;
    DPPizzaRecipe currentRecipe;

    void Show(const DPPizzaRecipe& recipe);
    void Hide();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
