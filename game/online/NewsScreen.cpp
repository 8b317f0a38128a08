/*
 * Builds the news button with its badge and the news window, and hands the badge and window to
 * NewsCheckNewVer. That component decides when either is shown: the button calls its OpenNews,
 * which hides the badge and activates the window. Both start hidden, and the window's OK button
 * only hides it again.
 */
#include "game/online/NewsScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/online/NewsCheckNewVer.h"
#include "game/online/OnlineArt.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {
// The card has room for exactly these rows: the third ends 272 + 2 * 218 + 196 = 904 below the top
// and the OK button starts at 1160 - 210 = 950. A fourth would run into the button.
constexpr int kNewsLines = 3;  // news_1 .. news_3 in the localization table
}

void BuildNewsButton(GameObject& canvas, NewsCheckNewVer& news) {
    RectTransform& button = Place(canvas, "NewsButton", {1, 1}, {1, 1}, {-20, -486}, {150, 150});
    // The check may be gone before the button, so the listener holds a Ref and tests it at each
    // click.
    engine::Ref<NewsCheckNewVer> owner(&news);
    ArtButton(button.gameObject(), colors::Sky, "").onClick.AddListener([owner] {
        if (owner) owner->OpenNews();
    });
    RectTransform& icon = Fill(button.gameObject(), "Icon");
    icon.Stretch(22, 30, 22, 14);
    ArtImage(icon.gameObject(), art::NewsIcon());

    RectTransform& badge = Place(button.gameObject(), "Badge", {1, 1}, {0.5f, 0.5f}, {-14, -14}, {72, 72});
    ArtImage(badge.gameObject(), art::BadgeDot());
    LabelStyle mark;
    mark.size = 46.f;
    mark.outline = false;
    Label(Fill(badge.gameObject(), "Mark", 8).gameObject(), "!", mark);
    // Stays hidden until a version result asks for it.
    badge.gameObject().SetActive(false);
    news.notification = &badge.gameObject();
}

void BuildNewsWindow(GameObject& canvas, NewsCheckNewVer& news) {
    RectTransform& screen = Fill(canvas, "News");
    SolidImage(screen.gameObject(), Color{0.12f, 0.06f, 0.22f, 0.55f});
    RectTransform& card = Place(screen.gameObject(), "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {920, 1160});
    PanelImage(card.gameObject(), colors::Cream, 64.f);

    RectTransform& icon = Place(card.gameObject(), "Icon", {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {230, 230});
    ArtImage(icon.gameObject(), art::NewsIcon());
    RectTransform& title = Place(card.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -126}, {760, 130});
    LabelStyle titleStyle;
    titleStyle.size = 84.f;
    titleStyle.color = colors::Title;
    LocalizedLabel(title.gameObject(), "menu_news", titleStyle);

    LabelStyle line;
    line.size = 42.f;
    line.color = colors::Ink;
    line.outline = false;
    line.bold = false;
    line.alignment = engine::ui::TextAnchor::MiddleLeft;
    for (int i = 0; i < kNewsLines; ++i) {
        std::string name = "Line" + std::to_string(i + 1);
        // Rows are 196 high and 218 apart, which leaves gaps of 22; their tops lie at -272, -490
        // and -708.
        RectTransform& row = Place(card.gameObject(), name, {0.5f, 1}, {0.5f, 1}, {0, -272.f - i * 218.f}, {780, 196});
        PanelImage(row.gameObject(), Color::Hex(0xF3E9FF), 40.f).raycastTarget = false;
        RectTransform& dot = Place(row.gameObject(), "Dot", {0, 0.5f}, {0.5f, 0.5f}, {52, 0}, {44, 44});
        ArtImage(dot.gameObject(), art::BadgeDot());
        RectTransform& text = Fill(row.gameObject(), "Text");
        // The left inset of 96 clears the dot, which is centred at 52 and ends at 74.
        text.Stretch(96, 18, 26, 18);
        LocalizedLabel(text.gameObject(), "news_" + std::to_string(i + 1), line);
    }

    GameObject* window = &screen.gameObject();
    RectTransform& ok = Place(card.gameObject(), "OkButton", {0.5f, 0}, {0.5f, 0}, {0, 60}, {460, 150});
    // The button sits inside the window, so the plain pointer is valid whenever it can be clicked.
    // Nothing is stored here, as OpenNews already started saving the version.
    LocalizedArtButton(ok.gameObject(), colors::Green, "button_ok", 64.f).onClick.AddListener([window] {
        window->SetActive(false);
    });
    screen.gameObject().SetActive(false);
    news.openNewsButton = window;
}

}  // namespace pofo
