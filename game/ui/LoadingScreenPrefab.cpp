/*
 * Builds the start-up screen's object tree in code and hands its parts to the FakeLoadingScreen on
 * the root. The visible pieces are the backdrop and its children, and the backdrop's object is
 * what the behaviour gets as its loadingScreen. The behaviour itself sits one level higher, beside
 * the canvas, so it is not part of the object it is given.
 */
#include "game/ui/LoadingScreenPrefab.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/art/PofoArt.h"
#include "game/art/UiArt.h"
#include "game/ui/BarLook.h"
#include "game/ui/FakeLoadingScreen.h"
#include "game/ui/PofoIdle.h"
#include "game/ui/ShellArt.h"
#include "game/ui/ShellContent.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {
// Lower than the pop-up canvas's 100, so a forced pop-up is drawn over this screen.
constexpr int kLoadingSorting = 50;
}

FakeLoadingScreen& BuildLoadingScreen(const ShellContent& content, GameObject* song) {
    GameObject& root = GameObject::Create("LoadingCanvas");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = kLoadingSorting;
    canvas.rectTransform();  // now, so that the children below lay out inside it
    auto& screen = root.AddComponent<FakeLoadingScreen>();
    screen.song = song;

    RectTransform& backdrop = Fill(root, "Screen");
    ArtImage(backdrop.gameObject(), art::LoadingBackdrop(), true);
    screen.loadingScreen = &backdrop.gameObject();

    RectTransform& title = Place(backdrop.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -250}, {900, 240});
    LabelStyle titleStyle;
    titleStyle.size = 190.f;
    Label(title.gameObject(), content.loadingTitle, titleStyle);

    // The pivot lies 50/512 of the height up, about 55 of the 560 units, so PofoIdle's squash
    // works about the feet and not the centre.
    RectTransform& pofo = Place(backdrop.gameObject(), "Pofo", {0.5f, 0.5f}, {0.5f, 50.f / 512.f}, {0, -180}, {560, 560});
    auto& whole = ArtImage(pofo.gameObject(), art::PofoWhole());
    whole.material().SetKeyword(art::kEyeHappy, false);
    auto& idle = pofo.gameObject().AddComponent<PofoIdle>();
    idle.eyes = &whole.material();
    // Faster and deeper than PofoIdle's defaults of 2.6 and 0.025: one breath lasts 6.28 / 5,
    // about 1.26 seconds.
    idle.breathSpeed = 5.f;
    idle.breathDepth = 0.05f;

    RectTransform& bar = Place(backdrop.gameObject(), "Bar", {0.5f, 0}, {0.5f, 0.5f}, {0, 470}, {820, 70});
    auto& track = ArtImage(bar.gameObject(), art::BarBackground());
    auto& slider = bar.gameObject().AddComponent<engine::ui::Slider>();
    auto& look = bar.gameObject().AddComponent<BarLook>();
    look.image = &track;
    look.slider = &slider;
    look.color = Color::Hex(0xFF8FC1);
    // The bar's look and the screen's behaviour share this one slider.
    screen.slider = &slider;

    RectTransform& progress = Place(backdrop.gameObject(), "Progress", {0.5f, 0}, {0.5f, 0.5f}, {0, 380}, {900, 80});
    LabelStyle progressStyle;
    progressStyle.size = 50.f;
    screen.progressText = &Label(progress.gameObject(), "", progressStyle);
    return screen;
}

}  // namespace pofo
