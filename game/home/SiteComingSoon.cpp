/*
 * Builds a whole stand-by screen on a canvas: the city map behind, then a cream card with the
 * caller's title, a fixed message and a button that leads to scene 0. Nothing is returned or kept,
 * as the button's listener captures nothing and works through statics. The map transition is built
 * after the rest.
 */
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/home/CityArt.h"
#include "game/home/HomeScene.h"
#include "game/home/MapTransition.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

void BuildSiteComingSoon(GameObject& canvas, const std::string& title) {
    ArtImage(Fill(canvas, "City").gameObject(), art::CityMap());
    RectTransform& card = Place(canvas, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, 720});
    PanelImage(card.gameObject(), colors::Cream, 56.f);
    LabelStyle big;
    big.size = 92.f;
    big.color = colors::Title;
    Label(Place(card.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -60}, {800, 140}).gameObject(), title, big);
    LabelStyle text;
    text.size = 60.f;
    text.color = colors::Ink;
    text.outline = false;
    Label(Place(card.gameObject(), "Message", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {800, 200}).gameObject(), "¡Abre muy pronto!", text);
    RectTransform& home = Place(card.gameObject(), "Casa", {0.5f, 0}, {0.5f, 0}, {0, 60}, {420, 140});
    ArtButton(home.gameObject(), colors::Green, "Casa", 60.f).onClick.AddListener([] {
        // Set before LoadScene: the flag is static, so it outlasts this scene's objects and can
        // still be read once scene 0 is up.
        MapTransition::startTransition = true;
        engine::SceneManager::LoadScene(0);
    });
    BuildMapTransition(canvas);
}

}  // namespace pofo
