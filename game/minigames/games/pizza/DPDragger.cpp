/*
 * Turns the first touch into picking up, carrying and letting go of one source at a time. Update
 * routes the touch phase to Begin, Hold or Release, and Drop ends a carry that does not land on
 * the dough. They share current, which indexes both sources and carried and must not be None when
 * Drop runs. Sauce reaches DPPizza from Hold, frame by frame; cheese and toppings reach it from
 * Release.
 */
#include "game/minigames/games/pizza/DPDragger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/pizza/DPPizza.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

using engine::Vec2;

namespace {
bool IsSauce(PizzaSource s) { return s == PizzaSource::Ketchup || s == PizzaSource::Ranch; }
void Sound(const char* name) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name);
}
}  // namespace

// Where hit areas overlap, the lowest index wins; null and inactive ones are passed over.
PizzaSource DPDragger::SourceAt(Vec2 p) const {
    for (int i = 0; i < kPizzaSources; ++i)
        if (sources[size_t(i)] && sources[size_t(i)]->gameObject().activeInHierarchy() && sources[size_t(i)]->ContainsWorldPoint(p))
            return PizzaSource(i);
    return PizzaSource::None;
}

void DPDragger::Update() {
    if (!MinigameMenu::GameInputAllowed()) {
        // Losing input in mid-carry drops the piece, so it is not left hanging.
        if (current != PizzaSource::None) Drop();
        return;
    }
    const auto& touches = engine::Input::touches();
    if (touches.empty()) {
        if (current != PizzaSource::None) Drop();
        return;
    }
    const engine::Touch& t = touches.front();
    const Vec2 p = t.canvasPosition;
    if (t.phase == engine::TouchPhase::Began) Begin(p);
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) Release(p);
    else Hold(p);
}

void DPDragger::Begin(Vec2 p) {
    current = SourceAt(p);
    if (current == PizzaSource::None) return;
    if (IsSauce(current)) {
        Sound("sauce");
        if (auto* shelf = sources[size_t(current)]) engine::Tweens::PunchScale(shelf->transform(), {0.15f, -0.1f, 0.f}, 0.3f);
    }
    engine::GameObject* piece = carried[size_t(current)];
    // A shrink still running from Drop would fight the new carry and hide the piece when it
    // completes.
    engine::Tweens::Kill(piece);
    piece->SetActive(true);
    Hold(p);
}

void DPDragger::Hold(Vec2 p) {
    if (current == PizzaSource::None) return;
    last_ = p;
    engine::GameObject* piece = carried[size_t(current)];
    // Drop shrinks the piece to 0, so one picked up again needs its full scale back.
    piece->transform().SetLocalScale({1.f, 1.f, 1.f});
    if (auto* rt = engine::ui::RectTransform::Of(*piece)) {
        // The position is counted from the parent's minimum corner: a parent centred at (500, 300)
        // and sized 1000 x 600 gives (0, 0).
        const Vec2 parent = rt->parentRect() ? rt->parentRect()->worldCenter() - rt->parentRect()->size() * 0.5f : Vec2{};
        rt->SetAnchoredPosition({p.x - parent.x, p.y - parent.y});
    }
    DPPizza* pizza = DPPizza::instance;
    if (IsSauce(current) && pizza && pizza->OverDough(p))
        pizza->AddSauce(current == PizzaSource::Ketchup ? DPPizzaSauce::Tomato : DPPizzaSauce::Ranch, engine::Time::deltaTime());
}

void DPDragger::Release(Vec2 p) {
    if (current == PizzaSource::None) return;
    DPPizza* pizza = DPPizza::instance;
    // Between pizzas there is no dough to land on: the piece falls like any other miss.
    if (!IsSauce(current) && pizza && pizza->OverDough(p)) {
        Sound("pop");
        // Cheese is a single layer, so the landing point matters only for toppings.
        if (current == PizzaSource::Cheese) pizza->ShowCheese();
        else pizza->PlaceTopping(current == PizzaSource::Peppers ? PizzaTopping::Pepper
                                 : current == PizzaSource::Pepperoni ? PizzaTopping::Pepperoni
                                                                     : PizzaTopping::Meatball,
                                 p);
        carried[size_t(current)]->SetActive(false);
        current = PizzaSource::None;
        return;
    }
    Drop();
}

void DPDragger::Drop() {
    engine::GameObject* piece = carried[size_t(current)];
    current = PizzaSource::None;
    engine::Tweens::Kill(piece);
    // The callback holds the piece itself, since current is already None and may name another
    // source by then.
    engine::Tweens::Scale(piece->transform(), {0.f, 0.f, 1.f}, 0.25f).SetEase(engine::Ease::InBack).OnComplete([piece] {
        piece->SetActive(false);
    });
}

}  // namespace pofo
