/*
 * Builds the house's interface in code: the top bar, then the plugged-in buttons, the settings
 * panel and the plugged-in panels. The order matters, since the settings need the gear made with
 * the bar and the last step counts the children already there. Each widget is wired as it is made:
 * an image or label comes first, then a component that drives it gets its pointer. DressStatusBars
 * stands apart: it takes need bars that already exist and gives them a place, a drawing and an
 * icon.
 */
#include "game/home/hud/HouseHud.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/Icons.h"
#include "game/art/UiArt.h"
#include "game/home/hud/AddCoinButton.h"
#include "game/home/hud/HudPlugins.h"
#include "game/home/hud/SettingsPanel.h"
#include "game/pet/NeedBar.h"
#include "game/ui/BarLook.h"
#include "game/ui/CurrentLevelDisplay.h"
#include "game/ui/EconomyDisplay.h"
#include "game/ui/EconomySkipperDisplay.h"
#include "game/ui/EconomyTicketsDisplay.h"
#include "game/ui/ShellArt.h"
#include "game/ui/ShellContent.h"
#include "game/ui/SoundSource.h"
#include "game/ui/TweenAnimation.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

void LevelBadge(GameObject& bar) {
    RectTransform& badge = Place(bar, "LevelBadge", {0, 1}, {0, 1}, {14, -12}, {176, 206});
    auto& display = badge.gameObject().AddComponent<CurrentLevelDisplay>();
    RectTransform& star = Place(badge.gameObject(), "Star", {0.5f, 1}, {0.5f, 1}, {0, 0}, {168, 168});
    ArtImage(star.gameObject(), art::LevelStar());
    RectTransform& level = Place(star.gameObject(), "Level", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -8}, {110, 80});
    LabelStyle style;
    style.size = 62.f;
    display.lvlDisplay = &Label(level.gameObject(), "1", style);
    RectTransform& exp = Place(badge.gameObject(), "ExpBar", {0.5f, 0}, {0.5f, 0}, {0, 2}, {164, 38});
    auto& fill = ArtImage(exp.gameObject(), art::BarBackground());
    auto& look = exp.gameObject().AddComponent<BarLook>();
    // BarLook and the level display share this one image, so replacing it means setting both
    // pointers. The look's `level` stays unset here, unlike the need bars in DressStatusBars.
    look.image = &fill;
    look.color = Color::Hex(0xFFC93C);
    display.expFillBar = &fill;
}

// A balance pill: icon, number and the display widget that animates it.
template <class Display>
GameObject& CurrencyPill(GameObject& bar, const char* name, const engine::Drawing& icon, float x, float width,
                         float numberRight) {
    RectTransform& pill = Place(bar, name, {0, 1}, {0, 1}, {x, -40}, {width, 112});
    PanelImage(pill.gameObject(), colors::Cream, 50.f);
    RectTransform& iconRect = Place(pill.gameObject(), "Icon", {0, 0.5f}, {0, 0.5f}, {8, 2}, {98, 98});
    ArtImage(iconRect.gameObject(), icon);
    RectTransform& amount = Fill(pill.gameObject(), "Amount");
    // The third inset keeps the number off whatever sits at the pill's right end. Coins passes 84
    // because its plus button, 80 wide and centred 46 from the edge, reaches 86 in; the other
    // pills have no button and pass 22.
    amount.Stretch(104, 16, numberRight, 22);
    LabelStyle style;
    style.size = 54.f;
    style.color = colors::Ink;
    style.outline = false;
    auto& text = Label(amount.gameObject(), "0", style);
    auto& animation = amount.gameObject().AddComponent<TweenAnimation>();
    AddCurrencyClips(animation, text);

    // Any type used as Display must have the five fields filled in below; a new currency widget
    // without one of them fails to compile.
    auto& display = pill.gameObject().AddComponent<Display>();
    display.pointsText = &text;
    display.textAnimation = &animation;
    auto& sound = pill.gameObject().AddComponent<SoundSource>();
    sound.outputGroup = "SFX";
    sound.volume = 0.8f;
    display.economySound = &sound;
    display.gainSound = SoundSource::Clip("coinGain");
    display.loseSound = SoundSource::Clip("coinLose");
    return pill.gameObject();
}

GameObject& IconButton(GameObject& parent, const char* name, Vec2 anchor, Vec2 pos, Vec2 size, Color color,
                       const engine::Drawing& icon) {
    RectTransform& rt = Place(parent, name, anchor, anchor, pos, size);
    ArtButton(rt.gameObject(), color, "");
    RectTransform& glyph = Fill(rt.gameObject(), "Icon");
    // The insets are shares of the button's size, so the glyph scales with it. For the 118 gear
    // button they leave about 80 by 83, slightly nearer one end to suit the button's shape.
    glyph.Stretch(size.x * 0.16f, size.y * 0.2f, size.x * 0.16f, size.y * 0.1f);
    ArtImage(glyph.gameObject(), icon);
    return rt.gameObject();
}

}  // namespace

void BuildHouseHud(GameObject& canvas, const ShellContent& content, const HudPlugins& plugins) {
    RectTransform& bar = Place(canvas, "TopBar", {0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, 230});
    LevelBadge(bar.gameObject());
    // Positions across the 1080 wide bar are worked out by hand: the badge spans 14 to 190, Coins
    // 198 to 498, Tickets 508 to 722, Skippers 732 to 934 and the gear 948 to 1066. Widening one
    // means moving those after it.
    GameObject& coins = CurrencyPill<EconomyDisplay>(bar.gameObject(), "Coins", art::CoinIcon(), 198, 300, 84);
    RectTransform& add = Place(coins, "AddCoins", {1, 0.5f}, {0.5f, 0.5f}, {-46, 4}, {80, 80});
    auto& adder = add.gameObject().AddComponent<AddCoinButton>();
    // `adder` belongs to the button's own object, so the captured reference goes when the button
    // does.
    ArtButton(add.gameObject(), colors::Green, "+", 60.f).onClick.AddListener([&adder] { adder.AddCoins(); });
    CurrencyPill<EconomyTicketsDisplay>(bar.gameObject(), "Tickets", art::TicketIcon(), 508, 214, 22);
    CurrencyPill<EconomySkipperDisplay>(bar.gameObject(), "Skippers", art::SkipTokenIcon(), 732, 202, 22);
    GameObject& gear =
        IconButton(bar.gameObject(), "SettingsButton", {1, 1}, {-14, -38}, {118, 118}, colors::Sky, art::GearIcon());

    if (plugins.buttons) plugins.buttons(canvas);
    // The panels draw in their own layers, so the buttons the scene adds after the HUD stay
    // under them: the settings, and the plugged-in panels over the settings.
    RaiseToLayer(BuildSettingsPanel(canvas, content, gear, plugins), kPanelLayer);
    if (plugins.panels) {
        // The panels' builder returns nothing, so its additions are found by child index: with 5
        // children before and 7 after, 5 and 6 are raised. This relies on new children going to
        // the end.
        const int before = canvas.transform().childCount();
        plugins.panels(canvas);
        for (int i = before; i < canvas.transform().childCount(); ++i)
            RaiseToLayer(canvas.transform().GetChild(i).gameObject(), kPanelLayer + 1);
    }
}

// Needs five non-null bars and a RectTransform on every object passed in, since none is checked.
void DressStatusBars(GameObject& statusBars, NeedBar* const bars[5]) {
    RectTransform* panel = RectTransform::Of(statusBars);
    panel->SetAnchors({0.5f, 1}, {0.5f, 1});
    panel->SetPivot({0.5f, 1});
    panel->SetSizeDelta({1050, 236});
    panel->SetAnchoredPosition({0, -226});
    PanelImage(statusBars, colors::Cream, 56.f);
    // Paired with `bars` by index, so both must keep the same order or a need shows another's
    // icon.
    const engine::Drawing* icons[] = {&art::EnergyIcon(), &art::CleanlinessIcon(), &art::HungerIcon(), &art::HealthIcon(),
                                      &art::HappinessIcon()};
    for (int i = 0; i < 5; ++i) {
        GameObject& object = bars[i]->gameObject();
        RectTransform* rt = RectTransform::Of(object);
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        rt->SetPivot({0.5f, 0});
        rt->SetSizeDelta({172, 48});
        // Centres fall at -412, -206, 0, 206 and 412. Bars 172 wide leave gaps of 34, and the
        // outer edges at 498 stay inside the panel's half width of 525.
        rt->SetAnchoredPosition({-412.f + i * 206.f, 42});
        auto& image = ArtImage(object, art::BarBackground());
        auto& look = object.AddComponent<BarLook>();
        look.image = &image;
        look.level = bars[i];
        // Anchored to the bar's top with its own pivot at the bottom, so it stands 6 above the
        // bar. It ends at 42 + 48 + 6 + 112 = 208 of the panel's 236.
        RectTransform& icon = Place(object, "Icon", {0.5f, 1}, {0.5f, 0}, {0, 6}, {112, 112});
        ArtImage(icon.gameObject(), *icons[i]);
    }
}

}  // namespace pofo
