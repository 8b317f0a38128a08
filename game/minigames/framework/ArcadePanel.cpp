/*
 * Builds the arcade button and, under the same canvas, a dimmed full-screen panel with a card, a
 * masked scroll area and a list of game tiles. BuildArcadeButton lays it all out once while the
 * panel is active and then hides it; from there the arcade and close buttons just switch the panel
 * on and off. Opening it enables the RecordLabel on the tiles, so records are read afresh though
 * nothing is rebuilt. A tile's play button passes the game's id to ArcadeGames::LoadGame, which
 * does the energy check.
 */
#include "game/minigames/framework/ArcadePanel.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/ArcadeGames.h"
#include "game/minigames/framework/MinigameArt.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/core/SceneManagerUtils.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

// Two columns of tiles: twenty games fit on the card without scrolling.
constexpr float kRow = 138.f;
constexpr float kTileWidth = 420.f;

// Records change while the panel is closed, so each row reads its own when shown.
class RecordLabel : public engine::Component {
public:
    engine::ui::Text* text = nullptr;
    int id = 0;
    // Runs when the panel opens, as activating the panel enables its rows. A record of zero or
    // less shows as new.
    void OnEnable() override {
        const int record = MinigameMenu::GetHighscore(id);
        if (text) text->SetText(record > 0 ? "RECORD: " + std::to_string(record) : "¡NUEVO!");
    }
};

void GameRow(GameObject& list, const MinigameDefinition& game, int index) {
    // Even indexes go left and odd ones right, at x = -218 and 218, which leaves 16 units between
    // the 420-wide tiles. The integer division below puts a pair on one row: indexes 2 and 3 both
    // get y = -148.
    const float x = (index % 2 == 0 ? -1.f : 1.f) * (kTileWidth / 2 + 8);
    RectTransform& row = Place(list, "Game" + std::to_string(game.id), {0.5f, 1}, {0.5f, 1},
                               {x, -10 - float(index / 2) * kRow}, {kTileWidth, kRow - 14});
    PanelImage(row.gameObject(), Color::Hex(0xEDE4FF), 36.f);
    RectTransform& icon = Place(row.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {12, 0}, {96, 96});
    ArtImage(icon.gameObject(), art::PofoWhole());
    RectTransform& name = Place(row.gameObject(), "Name", {0, 1}, {0, 1}, {112, -8}, {296, 50});
    LabelStyle nameStyle;
    nameStyle.size = 40.f;
    nameStyle.color = colors::Ink;
    nameStyle.outline = false;
    nameStyle.alignment = engine::ui::TextAnchor::MiddleLeft;
    Label(name.gameObject(), SceneManagerUtils::GetSceneName(game.id), nameStyle);
    RectTransform& record = Place(row.gameObject(), "Record", {0, 0}, {0, 0}, {112, 10}, {160, 44});
    LabelStyle recordStyle = nameStyle;
    recordStyle.size = 30.f;
    recordStyle.color = Color::Hex(0x7A55E0);
    // The label's text and id are set after the component is added, so OnEnable has to accept a
    // null text. Opening the finished panel enables the label again with both in place.
    auto& label = record.gameObject().AddComponent<RecordLabel>();
    label.text = &Label(record.gameObject(), "", recordStyle);
    label.id = game.id;
    RectTransform& play = Place(row.gameObject(), "Play", {1, 0}, {1, 0}, {-12, 8}, {140, 64});
    // The click comes after this function has returned, so the listener carries its own copy of
    // the id.
    const int id = game.id;
    ArtButton(play.gameObject(), colors::Green, "JUGAR", 34.f).onClick.AddListener([id] { ArcadeGames::LoadGame(id); });
}

}  // namespace

void BuildArcadeButton(GameObject& canvas) {
    RectTransform& button = Place(canvas, "Arcade", {0, 0}, {0, 0}, {30, 40}, {170, 170});
    ArtButton(button.gameObject(), Color::Hex(0xB79CFF), "");
    RectTransform& glyph = Fill(button.gameObject(), "Icon", 22);
    ArtImage(glyph.gameObject(), art::ArcadeIcon());

    RectTransform& panel = Fill(canvas, "ArcadePanel");
    RaiseToLayer(panel.gameObject());  // over the house's buttons, whatever is built after
    SolidImage(panel.gameObject(), Color{0.1f, 0.06f, 0.2f, 0.55f});
    const auto games = MinigameRegistry::All();
    // An odd count is rounded up to a full row. With 21 games there are 11 rows and the list is
    // 1538 high; the card would need 1858, stops at 1820, and its 1490-high viewport scrolls the
    // rest.
    const float listHeight = 20 + float((games.size() + 1) / 2) * kRow;
    const float cardHeight = std::min(1820.f, 320.f + listHeight);
    RectTransform& card = Place(panel.gameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {940, cardHeight});
    PanelImage(card.gameObject(), colors::Cream, 56.f);
    RectTransform& title = Place(card.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -40}, {800, 140});
    LabelStyle titleStyle;
    titleStyle.size = 100.f;
    titleStyle.color = colors::Title;
    Label(title.gameObject(), "ARCADE", titleStyle);
    // A list longer than the card scrolls inside it.
    RectTransform& viewport = Place(card.gameObject(), "Viewport", {0.5f, 1}, {0.5f, 1}, {0, -190}, {880, cardHeight - 330});
    viewport.gameObject().AddComponent<engine::ui::Mask>();
    SolidImage(viewport.gameObject(), Color{1, 1, 1, 0.01f});
    RectTransform& list = Place(viewport.gameObject(), "List", {0.5f, 1}, {0.5f, 1}, {0, 0}, {880, listHeight});
    auto& scroll = viewport.gameObject().AddComponent<engine::ui::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ui::ScrollRect::Movement::Clamped;
    scroll.SetContent(&list);
    for (int i = 0; i < int(games.size()); ++i) GameRow(list.gameObject(), games[size_t(i)], i);
    RectTransform& close = Place(card.gameObject(), "Close", {0.5f, 0}, {0.5f, 0}, {0, 30}, {380, 110});
    // Both listeners below keep this raw pointer, so the panel must live as long as the two
    // buttons.
    GameObject* panelObject = &panel.gameObject();
    ArtButton(close.gameObject(), colors::Rose, "CERRAR", 54.f).onClick.AddListener([panelObject] { panelObject->SetActive(false); });
    panel.gameObject().SetActive(false);
    // Opened above whatever the house built after it.
    button.gameObject().GetComponent<engine::ui::Button>()->onClick.AddListener([panelObject] {
        panelObject->transform().SetAsLastSibling();
        panelObject->SetActive(true);
    });
}

}  // namespace pofo
