// Pofo Find (minigame 11): a faint Pofo hides on a busy background under a camera's
// viewfinder; each find flashes, scores and hides it again, against the clock.
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/MinigameTimeLimit.h"
#include "game/minigames/framework/TimeToGameOver.h"
#include "game/minigames/framework/blocks/Decorations.h"
#include "game/minigames/games/find/FindArt.h"
#include "game/minigames/games/find/FindScene.h"
#include "game/minigames/games/find/FindingPofo.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

// Shared by the bar and the viewfinder, which ends where the bar begins.
constexpr float kTopBarHeight = 330.f;

// Place sets a single anchor point; the anchors are then spread over the parent's full width. With
// them spread, a width delta of 0 means exactly as wide as the parent.
RectTransform& Stretched(GameObject& parent, const char* name, float top, float height) {
    RectTransform& rt = Place(parent, name, {0.5f, 1}, {0.5f, 1}, {0, top}, {0, height});
    rt.SetAnchors({0, 1}, {1, 1});
    rt.SetSizeDelta({0, height});
    return rt;
}

// Also hands the bar to the game as upLimit. Anchored and pivoted at the top, it puts SearchTop at
// the parent's height minus 330: 1590 for a parent 1920 high.
void BuildTopBar(GameObject& playfield, FindingPofo& find, const MinigameScreens& screens, const TimeLimitSettings& limit) {
    RectTransform& bar = Stretched(playfield, "TopBar", 0, kTopBarHeight);
    ArtImage(bar.gameObject(), art::FindTopBar(), true);  // no taps through the bar
    find.upLimit = &bar;
    BuildTimeLimit(bar.gameObject(), screens, limit, {0, 0}, {40, 24}, {330, 130});

    RectTransform& hint = Place(bar.gameObject(), "Hint", {1, 0}, {1, 0}, {-40, 24}, {560, 130});
    PanelImage(hint.gameObject(), colors::Cream.WithAlpha(0.95f), 50.f);
    RectTransform& icon = Place(hint.gameObject(), "Pofo", {0, 0.5f}, {0, 0.5f}, {10, 0}, {120, 120});
    ArtImage(icon.gameObject(), art::PofoWhole());
    RectTransform& text = Place(hint.gameObject(), "Label", {1, 0.5f}, {1, 0.5f}, {-20, 0}, {400, 110});
    LabelStyle hintStyle;
    hintStyle.size = 46.f;
    hintStyle.color = colors::Ink;
    hintStyle.outline = false;
    Label(text.gameObject(), "¡ENCUENTRA A POFO!", hintStyle);
}

// Siblings are built from back to front: background, picture, viewfinder, top bar, flash.
void BuildFindScene(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load("minigames/find.json", kFindId);
    const TimeLimitSettings limit = LoadTimeLimit("minigames/find.json");
    MinigameScreens screens = BuildMinigameScreens(settings);
    GameObject& playfield = *screens.playfield;

    RectTransform& back = Fill(playfield, "Background");
    auto& rotator = back.gameObject().AddComponent<BackgroundRotator>();
    rotator.backgrounds = art::FindBackgrounds();
    // Shows the first drawing until the rotator changes it, so the list of backgrounds must not be
    // empty.
    rotator.image = &ArtImage(back.gameObject(), *rotator.backgrounds[0]);

    RectTransform& area = Fill(playfield, "Area");
    // Anchor and pivot are both the bottom-left corner, which is what MoveToRandPoint's
    // coordinates count from. The size is close to 512 * 0.2, the smallest the game draws.
    RectTransform& picture = Place(area.gameObject(), "Pofo", {0, 0}, {0, 0}, {100, 100}, {102, 102});
    // The last argument lets the image catch presses, which FindTapTarget on the same object
    // needs.
    auto& image = ArtImage(picture.gameObject(), art::PofoWhole(), true);
    picture.gameObject().AddComponent<FindTapTarget>();

    RectTransform& finder = Fill(playfield, "Viewfinder");
    finder.Stretch(0, 0, 0, kTopBarHeight);
    ArtImage(finder.gameObject(), art::FindViewfinder());

    GameObject& logic = GameObject::Create("Find", &playfield.transform());
    // Kept inactive while its fields are filled in. OnEnable flashes and moves the picture
    // straight away, so img, background, upLimit and flash must be set before the object is
    // switched on below.
    logic.SetActive(false);
    auto& find = logic.AddComponent<FindingPofo>();
    find.img = &image;
    find.background = &rotator;
    BuildTopBar(playfield, find, screens, limit);

    // Built last, so the white covers the top bar too. It starts invisible, and its group blocks
    // no raycasts, so presses still reach the picture underneath.
    RectTransform& flash = Fill(playfield, "Flash");
    SolidImage(flash.gameObject(), engine::colors::White, false);
    auto& group = flash.gameObject().AddComponent<engine::ui::CanvasGroup>();
    group.alpha = 0.f;
    group.blocksRaycasts = false;
    group.interactable = false;
    find.flash = &group;
    logic.SetActive(true);

}

// The initialiser runs at program start and adds the game to the registry; nothing reads the flag
// itself.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kFindId, "PofoFind", BuildFindScene, RegisterFindConsoleCommands});

}  // namespace
}  // namespace pofo
