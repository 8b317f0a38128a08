/*
 * Keeps what has been put on the pizza and turns it into a recipe that Matches can compare with
 * the order. SetOrder comes first, as it picks the one sauce AddSauce accepts; pouring, ShowCheese
 * and PlaceTopping then change the state that AsMade reads.
 */
#include "game/minigames/games/pizza/DPPizza.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/games/pizza/PizzaArt.h"
#include "game/ui/UiKit.h"

namespace pofo {

void DPPizza::SetOrder(const DPPizzaRecipe& recipe) {
    order = recipe;
    sauceType = recipe.sauce;
    if (sauce) sauce->color = sauceType == DPPizzaSauce::Tomato ? tomatoColor : ranchColor;
}

bool DPPizza::AddSauce(DPPizzaSauce kind, float seconds) {
    if (kind != sauceType || sauceType == DPPizzaSauce::None) return false;
    // Seconds add straight to the scale, so a full layer takes one second of pouring; 0.9 plus 0.2
    // stops at 1.
    sauceScale = std::clamp(sauceScale + seconds, 0.f, 1.f);
    if (sauce) sauce->transform().SetLocalScale({sauceScale, sauceScale, 1.f});
    return true;
}

void DPPizza::ShowCheese() {
    if (cheese) cheese->SetActive(true);
}

bool DPPizza::hasCheese() const { return cheese && cheese->activeSelf(); }

bool DPPizza::OverDough(engine::Vec2 p) const {
    if (!pizzaDough) return false;
    const engine::Vec2 c = pizzaDough->worldCenter();
    // The dough counts as a circle as wide as its rect, edge included: 400 wide gives a radius of
    // 200.
    const float r = pizzaDough->size().x * 0.5f;
    return (p.x - c.x) * (p.x - c.x) + (p.y - c.y) * (p.y - c.y) <= r * r;
}

void DPPizza::PlaceTopping(PizzaTopping kind, engine::Vec2 canvasPoint) {
    if (!toppings) return;
    const engine::Vec2 c = toppings->worldCenter();
    const engine::Drawing& look = kind == PizzaTopping::Pepperoni ? art::PizzaPepperoni()
                                  : kind == PizzaTopping::Meatball ? art::PizzaMeatball()
                                                                   : art::PizzaPepper(engine::Random::Range(0, 2));
    const float size = kind == PizzaTopping::Meatball ? 70.f : 78.f;
    auto& piece = ui::Place(toppings->gameObject(), "Topping", {0.5f, 0.5f}, {0.5f, 0.5f},
                            {canvasPoint.x - c.x, canvasPoint.y - c.y}, {size, size});
    ui::ArtImage(piece.gameObject(), look).raycastTarget = false;
    piece.gameObject().transform().SetLocalEulerAngles({0.f, 0.f, engine::Random::Range(0.f, 360.f)});
    // AsMade reports these counts, not the child objects, so each placed piece must raise one.
    if (kind == PizzaTopping::Pepperoni) ++pepperonis;
    else if (kind == PizzaTopping::Meatball) ++meatballs;
    else ++peppers;
}

DPPizzaRecipe DPPizza::AsMade() const {
    DPPizzaRecipe r;
    // A layer at exactly 0.95 still counts as no sauce. An order without sauce refuses every pour,
    // so its scale stays 0 and reads as None here.
    r.sauce = sauceScale > kSauceDone ? sauceType : DPPizzaSauce::None;
    r.cheese = hasCheese();
    r.meatballs = meatballs;
    r.pepperonis = pepperonis;
    r.peppers = peppers;
    return r;
}

}  // namespace pofo
