/*
 * Builds a start menu button whose label shows the saved player mode, and flips that mode on each
 * click.
 */
#include "game/minigames/games/duel/PlayersSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/framework/OnePandTwoP.h"
#include "game/ui/UiKit.h"

namespace pofo {

using namespace pofo::ui;

namespace {
const char* ModeText(bool onePlayer) { return onePlayer ? "1 JUGADOR" : "2 JUGADORES"; }
}  // namespace

void AddPlayersSwitch(engine::GameObject& startMenu, std::function<void(bool onePlayer)> onChange) {
    engine::ui::RectTransform& rt = Place(startMenu, "Players", {0.5f, 0.5f}, {0.5f, 1}, {0, -580}, {620, 150});
    engine::ui::Button& button = ArtButton(rt.gameObject(), colors::Sky, ModeText(OnePandTwoP::IsOnePlayer()), 60.f);
    engine::ui::Text* label = rt.gameObject().GetComponentInChildren<engine::ui::Text>(true);
    // The listener outlives this call, so it captures copies. It reads the mode at click time, not
    // when the button was built, and saves the new one before onChange, so that a callback asking
    // OnePandTwoP gets the new value.
    button.onClick.AddListener([label, onChange] {
        const bool onePlayer = !OnePandTwoP::IsOnePlayer();
        OnePandTwoP::SetOnePlayer(onePlayer);
        if (label) label->SetText(ModeText(onePlayer));
        if (onChange) onChange(onePlayer);
    });
}

}  // namespace pofo
