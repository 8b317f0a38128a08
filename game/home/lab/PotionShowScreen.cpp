/*
 * Builds the objects that PlayerPotionAnim animates and draws their pictures in code.
 * BuildPotionShow puts soot, ashes, vignette, flash and notice on a canvas of its own, adds the
 * black backdrop and the eye glow as sprites in the world, and fills in the component's fields. It
 * ends by installing PotionEffects::startSequence, the link through which a drunk potion starts
 * the show. Pofo has to be in the scene beforehand, or the show runs without body, pupils and
 * glow.
 */
#include "game/home/lab/PotionShowScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Paint.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/ArtKit.h"
#include "game/home/lab/PlayerPotionAnim.h"
#include "game/home/lab/RoomDirt.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::Canvas;
using engine::GameObject;
using engine::Material;
using engine::Paint;
using engine::Path;
using engine::ui::RectTransform;
using namespace pofo::ui;

namespace {

constexpr int kShowSorting = 40;  // over the house, under the loading screen and pop-ups

// Built on first use and shared afterwards, like the other pictures here. The centre is clear, the
// tint is still faint at 55% of the radius, and it then closes to almost opaque at the rim.
const engine::Drawing& Vignette() {
    static const engine::Drawing d{"PotionVignette", {540, 960},
                                   [](Canvas& c, const Material&, engine::Vec2) {
                                       c.Fill(Path::Rect({0, 0, 540, 960}),
                                              Paint::Radial({270, 520}, {420, 640},
                                                            {{0.f, Color{0.3f, 0, 0.05f, 0}},
                                                             {0.55f, Color{0.25f, 0, 0.05f, 0.15f}},
                                                             {1.f, Color{0.08f, 0, 0.02f, 0.95f}}}));
                                   },
                                   std::vector<engine::DrawingInput>{}};
    return d;
}

// The eyes mirror each other around x 200, the middle of the picture. Halos of radius 95 just fit
// the height of 200, from 5 to 195.
const engine::Drawing& GlowingEyes() {
    static const engine::Drawing d{"PotionGlowingEyes", {400, 200},
                                   [](Canvas& c, const Material&, engine::Vec2) {
                                       for (float x : {120.f, 280.f}) {
                                           c.Fill(Path::Circle({x, 100}, 95),
                                                  Paint::Radial({x, 100}, 95, Color{1, 0.2f, 0.1f, 0.8f},
                                                                Color{1, 0.1f, 0, 0}));
                                           // Painted after its halo so that the bright core stays
                                           // on top.
                                           c.Fill(Path::Ellipse({x, 100}, {34, 26}), Color{1, 0.95f, 0.8f, 1});
                                       }
                                   },
                                   std::vector<engine::DrawingInput>{}};
    return d;
}

// Layers go from back to front: shadow, pile, embers. Both ends of the outline lie at y 165, which
// gives the pile a flat base close to the shadow at 160.
const engine::Drawing& AshPile() {
    static const engine::Drawing d{"PotionAshes", {400, 180},
                                   [](Canvas& c, const Material&, engine::Vec2) {
                                       art::GroundShadow(c, {200, 160}, {190, 20}, 0.35f);
                                       Path pile;
                                       pile.MoveTo({20, 165});
                                       pile.CubicTo({60, 60}, {150, 40}, {200, 50});
                                       pile.CubicTo({260, 40}, {350, 70}, {380, 165});
                                       pile.Close();
                                       art::IconShape(c, pile, 40, 165,
                                                      {Color::Hex(0x7A7480), Color::Hex(0x35303A), Color::Hex(0x1E1A22)});
                                       // Only the first element names std::tuple; the others take
                                       // that type from it. Each holds x, y and radius.
                                       for (auto [x, y, r] : {std::tuple{120.f, 110.f, 10.f}, {230.f, 90.f, 14.f},
                                                               {300.f, 130.f, 9.f}, {170.f, 140.f, 7.f}})
                                           c.Fill(Path::Circle({x, y}, r), Color::Hex(0xFF7A30).WithAlpha(0.85f));
                                   },
                                   std::vector<engine::DrawingInput>{}};
    return d;
}

// Six soft blotches that fade to nothing at their rims. Where two overlap the soot gets darker, so
// moving one also changes its neighbours.
const engine::Drawing& Soot() {
    static const engine::Drawing d{"PotionSoot", {540, 960},
                                   [](Canvas& c, const Material&, engine::Vec2) {
                                       for (auto [x, y, r] : {std::tuple{90.f, 700.f, 120.f}, {450.f, 640.f, 140.f},
                                                               {270.f, 820.f, 160.f}, {60.f, 300.f, 90.f},
                                                               {480.f, 260.f, 110.f}, {300.f, 480.f, 100.f}})
                                           c.Fill(Path::Circle({x, y}, r),
                                                  Paint::Radial({x, y}, r, Color{0.1f, 0.08f, 0.06f, 0.55f},
                                                                Color{0.1f, 0.08f, 0.06f, 0}));
                                   },
                                   std::vector<engine::DrawingInput>{}};
    return d;
}

// An image with no drawing assigned, stretched over the parent; the flash needs nothing but its
// colour.
engine::ui::Image& Overlay(GameObject& parent, const char* name) {
    GameObject& o = Fill(parent, name).gameObject();
    return o.AddComponent<engine::ui::Image>();
}

}  // namespace

// The order in which children are added to the root is also their depth: soot lies lowest, then
// ashes, vignette and flash, with the notice on top. Keep that order when adding a part. The
// returned component belongs to the PotionShow object.
PlayerPotionAnim& BuildPotionShow(GameObject& houseCanvas) {
    GameObject& root = GameObject::Create("PotionShow");
    auto& canvas = root.AddComponent<engine::ui::Canvas>();
    canvas.sortingOrder = kShowSorting;
    canvas.rectTransform();
    auto& anim = root.AddComponent<PlayerPotionAnim>();
    anim.mainInterface = houseCanvas.GetComponent<engine::ui::CanvasGroup>();
    // The show fades the whole house interface through this group, so one is added if the canvas
    // has none. The show has its own root canvas and is not hidden along with it.
    if (!anim.mainInterface) anim.mainInterface = &houseCanvas.AddComponent<engine::ui::CanvasGroup>();

    // If Pofo is missing these fields stay null or empty, which PlayerPotionAnim checks for before
    // using them.
    if (GameObject* pofo = GameObject::Find("Pofo")) {
        anim.pofoBody = pofo;
        if (engine::Transform* s = pofo->transform().Find("Look/Skibidi")) anim.skibidiBody = &s->gameObject();
        // Only objects named exactly "Eyes" count as pupils, so the "EyesGlow" sprite made further
        // down would not be mistaken for one.
        for (auto* eyes : pofo->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (eyes->gameObject().name() == "Eyes") anim.pupils.push_back(&eyes->gameObject());
    }
    // The pointer leads into the SpriteRenderer itself, so it is good only while that renderer
    // exists. Finding a material here also keeps startSequence from searching "Rooms" later.
    if (GameObject* room = GameObject::Find("Room"))
        if (auto* sr = room->GetComponent<engine::SpriteRenderer>()) anim.roomMeshes.push_back(&sr->material);

    GameObject& soot = Fill(root, "Soot").gameObject();
    auto& sootImage = ArtImage(soot, Soot());
    // Without this the soot, which covers the screen, would catch the taps meant for what lies
    // below it.
    sootImage.raycastTarget = false;
    soot.SetActive(false);
    anim.dirt = &soot;

    // A world sprite and not a child of the canvas, because it has to sort behind Pofo, which is
    // drawn in the world.
    GameObject& black = GameObject::Create("PotionBlackBg");
    auto& blackSprite = black.AddComponent<engine::SpriteRenderer>();
    // The picture has no size of its own and fills whatever area it is given. It is painted white
    // so that the renderer's colour alone decides the tint.
    blackSprite.drawing = std::make_shared<const engine::Drawing>(
        engine::Drawing{"PotionBlack", {0, 0}, [](Canvas& c, const Material&, engine::Vec2 area) {
                            c.Fill(Path::Rect({0, 0, area.x, area.y}), Color{1, 1, 1, 1});
                        },
                        std::vector<engine::DrawingInput>{}});
    blackSprite.size = {12.f, 21.f};
    blackSprite.sortingOrder = -50;
    // Transparent until the Explosion stage sets the colour from blackBgColor.
    blackSprite.color = Color{0, 0, 0, 0};
    anim.blackBg = &blackSprite;
    // 520 by 234 is the 400 by 180 drawing scaled by 1.3, so the pile keeps its proportions.
    RectTransform& ashes = Place(root, "Ashes", {0.5f, 0}, {0.5f, 0}, {0, 300}, {520, 234});
    ArtImage(ashes.gameObject(), AshPile());
    ashes.gameObject().SetActive(false);
    // One pile of ashes; each potion stains the rooms in its own colour.
    GameObject* pile = &ashes.gameObject();
    // The Death stage falls back to the first entry, so Toxic's colour also serves the types not
    // listed: Pexu, Gomb, PofoMama and PofoA. Vencida is absent as well but ends before that
    // stage.
    anim.potionAshes = {{PotionType::Toxic, pile, Color{0.25f, 0.35f, 0.1f, 1}},
                        {PotionType::Radioactive, pile, Color{0.45f, 0.85f, 0.1f, 1}},
                        {PotionType::Square, pile, Color{0.35f, 0.2f, 0.55f, 1}},
                        {PotionType::Skibidi, pile, Color{0.45f, 0.3f, 0.15f, 1}},
                        {PotionType::Black, pile, Color{0.08f, 0.07f, 0.1f, 1}},
                        {PotionType::Hologram, pile, Color{0.2f, 0.75f, 0.9f, 1}},
                        {PotionType::RTX, pile, Color{0.9f, 0.45f, 0.1f, 1}},
                        {PotionType::Curador, pile, Color{0.85f, 0.3f, 0.45f, 1}}};

    if (anim.pofoBody) {
        // As a child of the body the glow rises with it and needs no movement code. Its size of
        // 5.2 by 2.6 keeps the 2:1 shape of the drawing.
        GameObject& glow = GameObject::Create("EyesGlow", &anim.pofoBody->transform());
        glow.transform().SetLocalPosition({0, 0.1f, 0});
        auto& sr = glow.AddComponent<engine::SpriteRenderer>();
        sr.drawing = std::make_shared<const engine::Drawing>(GlowingEyes());
        sr.size = {5.2f, 2.6f};
        sr.sortingOrder = 30;
        // Starts invisible; SetGlow changes only the alpha.
        sr.color.a = 0;
        anim.eyesGlow = &sr;
    }
    GameObject& vignette = Fill(root, "Vignette").gameObject();
    auto& vignetteImage = ArtImage(vignette, Vignette());
    vignetteImage.raycastTarget = false;
    anim.dramaticVignette = &vignetteImage;
    auto& shock = Overlay(root, "Shock");
    shock.raycastTarget = false;
    anim.shockEffect = &shock;
    // The Start stage also clears these, but only once a potion is drunk. Without this the flash
    // and vignette could cover the house from the moment it is built.
    for (engine::ui::Graphic* g : {anim.dramaticVignette, anim.shockEffect})
        g->color.a = 0;

    GameObject& notice = Fill(root, "FinalPopup").gameObject();
    SolidImage(notice, Color{0, 0, 0, 0.35f});
    // One group on the outer object fades the dark backdrop, card, text and button together.
    anim.finalPopup.canvasGroup = &notice.AddComponent<engine::ui::CanvasGroup>();
    RectTransform& card = Place(notice, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {900, 620});
    PanelImage(card.gameObject(), colors::Cream, 56.f);
    LabelStyle style;
    style.size = 64.f;
    style.color = Color::Hex(0xD8323C);
    RectTransform& text = Place(card.gameObject(), "Text", {0.5f, 1}, {0.5f, 1}, {0, -60}, {800, 320});
    // Left empty here; the Notice stage writes the text for the potion that was drunk.
    anim.finalPopup.text = &Label(text.gameObject(), "", style);
    RectTransform& button = Place(card.gameObject(), "Button", {0.5f, 0}, {0.5f, 0}, {0, 50}, {520, 150});
    // Loading the scene again rebuilds Pofo from the stored look, which is how the effect of the
    // potion becomes visible.
    ArtButton(button.gameObject(), colors::Green, "VOLVER A CASA", 52.f).onClick.AddListener([] {
        engine::SceneManager::LoadScene(0);
    });
    anim.finalPopup.button = &button.gameObject();
    // Switched off until the Notice stage, so the backdrop and button cannot get in the way of the
    // house.
    notice.SetActive(false);

    // startSequence is static and can outlive this scene, so the lambda captures nothing and asks
    // for the current instance on each call. With no instance it returns, and the effect already
    // stored stays in place.
    PotionEffects::startSequence = [](PotionType type) {
        PlayerPotionAnim* show = PlayerPotionAnim::instance();
        if (!show) return;
        // The rooms are built after the shops, and the camera may be in any of them.
        if (show->roomMeshes.empty())
            if (GameObject* rooms = GameObject::Find("Rooms")) show->roomMeshes = DirtyRoomMaterials(*rooms);
        // The backdrop covers only 12 by 21 units, so it is centred on the camera for each show.
        // Depth is fixed at 0, and only x and y follow the camera.
        if (GameObject* camera = GameObject::Find("MainCamera"); camera && show->blackBg) {
            const engine::Vec3 at = camera->transform().position();
            show->blackBg->transform().SetPosition({at.x, at.y, 0});
        }
        // Comes last because the stages use the room materials and the backdrop prepared above.
        show->StartPotionEffect(type);
    };
    return anim;
}

}  // namespace pofo
