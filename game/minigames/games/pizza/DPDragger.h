#pragma once
// The player's hands: a press on a bottle or a tray picks that source up and the piece
// follows the finger; a sauce pours from the bottle's nozzle (at the finger) while it is over
// the dough, and a topping or the cheese lands where it is let go on the dough. Let go
// anywhere else, or with no pizza on the belt, the piece just falls.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class RectTransform;
}

namespace pofo {

enum class PizzaSource { Ketchup = 0, Ranch, Cheese, Peppers, Pepperoni, Meatballs, None };
inline constexpr int kPizzaSources = 6;

class DPDragger : public engine::Component {
public:
    static inline DPDragger* instance = nullptr;
    std::array<engine::ui::RectTransform*, kPizzaSources> sources{};  // the hit areas
    std::array<engine::GameObject*, kPizzaSources> carried{};         // what follows the finger
    PizzaSource current = PizzaSource::None;

    PizzaSource SourceAt(engine::Vec2 canvasPoint) const;

    void Awake() override { instance = this; }
    void Update() override;
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    void Begin(engine::Vec2 p);
    void Hold(engine::Vec2 p);
    void Release(engine::Vec2 p);
    void Drop();
    engine::Vec2 last_;
};

}  // namespace pofo
