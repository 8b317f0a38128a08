#pragma once
// The pizza on the belt: its dough, the sauce layer that grows while the right sauce pours,
// the cheese layer and the toppings placed on it, and the order it is made for.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "game/minigames/games/pizza/PizzaRecipe.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace pofo {

enum class PizzaTopping { Pepper, Pepperoni, Meatball };

class DPPizza : public engine::Component {
public:
    static inline DPPizza* instance = nullptr;
    static constexpr float kSauceDone = 0.95f;

    engine::GameObject* cheese = nullptr;          // the cheese layer, hidden until placed
    engine::ui::Image* sauce = nullptr;            // scaled 0..1 with sauceScale
    engine::ui::RectTransform* pizzaDough = nullptr;
    engine::ui::RectTransform* toppings = nullptr;  // where placed pieces go
    engine::Color tomatoColor = engine::Color::Hex(0xE8402A), ranchColor = engine::Color::Hex(0xF4EBD0);
    DPPizzaSauce sauceType = DPPizzaSauce::Tomato;
    float sauceScale = 0;
    int meatballs = 0, pepperonis = 0, peppers = 0;
    DPPizzaRecipe order;

    void SetOrder(const DPPizzaRecipe& recipe);
    // Pours `kind` for `seconds`; only the pizza's own sauce takes.
    bool AddSauce(DPPizzaSauce kind, float seconds);
    void ShowCheese();
    bool hasCheese() const;
    void PlaceTopping(PizzaTopping kind, engine::Vec2 canvasPoint);
    bool OverDough(engine::Vec2 canvasPoint) const;
    // The pizza as it stands: sauce only when nearly full, cheese when shown.
    DPPizzaRecipe AsMade() const;
    bool Matches() const { return AsMade().Equals(order); }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
