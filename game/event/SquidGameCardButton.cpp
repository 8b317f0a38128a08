/*
 * Guards the way into the event in two steps: OnClick checks the level and shows an invitation,
 * and accepting it runs Accept, which checks energy and loads the event scene. BuildSquidGameCard
 * makes the card and wires its button to OnClick. The handlers are static, so the lambdas capture
 * nothing that could go out of scope.
 */
#include "game/event/SquidGameCardButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/PofoLevel.h"
#include "game/minigames/framework/ArcadeGames.h"
#include "game/event/EventArt.h"
#include "game/event/EventScene.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/UiKit.h"

namespace pofo {

void SquidGameCardButton::OnClick() {
    // Level 19 is turned away and 20 gets in. The message spells out the number, so it has to
    // change together with kMinLevel.
    if (PofoLevel::GetPlayerLevelInfo().first < kMinLevel) {
        PopUpManager::ShowSimplePopUp("NO PERMITIDO",
                                      "Necesitas ser nivel 20 para poder participar en los <color=red>POFO GAMES</color>", "OK",
                                      "Forbidden", false);
        return;
    }
    PopUpParameters p;
    p.title = "INVITACION";
    p.message = "Has sido invitado a participar en los <color=red>POFO GAMES</color>, Quieres participar?";
    p.buttonText = "ACEPTAR";
    p.sfxName = "sfx_swoosh";
    p.closeOnOk = true;
    p.showCloseButton = true;
    p.closeButtonAction = [] {};
    p.forceChange = true;
    // Energy is looked at on acceptance, not when the invitation opens, so the value is the one at
    // that press.
    p.buttonAction = [] { Accept(); };
    if (PopUpManager* popUps = PopUpManager::instance()) popUps->ShowPopUp(p);
}

void SquidGameCardButton::Accept() {
    // Exactly 0.15 is enough to enter.
    if (ArcadeGames::LiveEnergy() < kMinEnergy) {
        PopUpManager::ShowTiredPopUp();
        return;
    }
    engine::SceneManager::LoadScene(kEventSceneName);
}

void BuildSquidGameCard(engine::GameObject& canvas) {
    using namespace pofo::ui;
    engine::ui::RectTransform& card = Place(canvas, "SquidGameCard", {0, 0}, {0, 0}, {236, 36}, {210, 126});
    ArtImage(card.gameObject(), art::EventInvitationCard(), true);
    auto& button = card.gameObject().AddComponent<engine::ui::Button>();
    button.onClick.AddListener([] { SquidGameCardButton::OnClick(); });
    // A child of the card, so the label is placed relative to it and moves with it.
    engine::ui::RectTransform& label = Place(card.gameObject(), "Label", {0.5f, 0}, {0.5f, 0}, {0, 10}, {190, 38});
    LabelStyle style;
    style.size = 26.f;
    style.color = engine::Color::Hex(0xF0386B);
    Label(label.gameObject(), "POFO GAMES", style);
}

}  // namespace pofo
