// Fenko Barber (minigame 6): a barber shop with a customer in the chair; the razor shaves the
// hair the guide marks, against the clock. Pofo, the barber, looks on from the corner.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Drawing.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/art/PofoArt.h"
#include "game/art/UiArt.h"
#include "game/minigames/framework/BonusEffects.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameArt.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/MinigameTimeLimit.h"
#include "game/minigames/framework/blocks/XLButton.h"
#include "game/minigames/games/barber/BarberArt.h"
#include "game/minigames/games/barber/BarberScene.h"
#include "game/minigames/games/barber/FenkoShaver.h"
#include "game/minigames/games/barber/FenkoTurns.h"
#include "game/minigames/games/barber/MaskDrawing.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;
using namespace pofo::ui;

// Both seats are squares of this size and the face layers fill them, which keeps the square
// drawings undistorted.
constexpr float kFaceSize = 720.f;

// The hair drawing as a guide: red where hair grows.
std::shared_ptr<const engine::Image> MakeGuide(int character) {
    // Rendered at the guide's own resolution, so one pixel is one mask cell. Alpha above 127
    // counts as hair, which turns soft edges into a hard yes or no; the rest becomes cyan, with no
    // red in it.
    engine::Image hair = engine::RenderDrawing(art::BarberHair(character), engine::Material{}, {kBarberGuidePixels, kBarberGuidePixels});
    engine::Image guide(hair.Width(), hair.Height());
    for (size_t i = 0, n = size_t(hair.Width()) * size_t(hair.Height()); i < n; ++i)
        guide.Data()[i] = hair.Data()[i].a > 127 ? engine::Color8{255, 0, 0, 255} : engine::Color8{0, 255, 255, 255};
    return std::make_shared<const engine::Image>(std::move(guide));
}

// Stacks the layers of one customer in a seat: head first, then the features, then the hair over
// them. The variants of a feature lie on top of each other with the first one active, so changing
// a look means switching objects on and off.
FenkoFace BuildFace(GameObject& seat, int character, const std::shared_ptr<const engine::Image>& guide) {
    FenkoFace f;
    GameObject& face = Fill(seat, character ? "Quimo" : "Fenko").gameObject();
    f.face = &face;
    ArtImage(Fill(face, "Head").gameObject(), art::BarberHead(character));
    const char* names[] = {"Brows", "Eyes", "Mouth"};
    for (int part = 0; part < 3; ++part)
        for (int v = 0; v < art::kBarberVariants; ++v) {
            const engine::Drawing& look = part == 0 ? art::BarberBrows(v) : part == 1 ? art::BarberEyes(v) : art::BarberMouth(v);
            GameObject& g = Fill(face, names[part]).gameObject();
            ArtImage(g, look);
            g.SetActive(v == 0);
            f.parts[size_t(part)].push_back(&g);
        }
    RectTransform& hair = Fill(face, "Hair");
    // No picture is set here; the image is handed to the mask, which looks after the hair. It also
    // ignores raycasts, so it does not take touches from what lies beneath.
    auto& hairImage = hair.gameObject().AddComponent<engine::ui::Image>();
    hairImage.raycastTarget = false;
    face.SetActive(false);
    auto& mask = face.AddComponent<MaskDrawing>();
    mask.character = character;
    mask.area = &hair;
    mask.hair = &hairImage;
    // The mask is recorded only if it accepts the guide. Otherwise f.mask keeps its default, so
    // users of a face have to allow for one that cannot be shaved.
    if (mask.AcceptGuide(guide)) f.mask = &mask;
    return f;
}

// Puts the screen together from back to front, then joins the parts: the turns own the seats and
// faces, the shaver moves the razor, and the XL button enlarges it. The razor's layer is added
// after the seats and the button so that it lies over them.
void BuildBarberScene(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load("minigames/barber.json", kBarberId);
    const TimeLimitSettings limit = LoadTimeLimit("minigames/barber.json");
    MinigameScreens screens = BuildMinigameScreens(settings);
    GameObject& playfield = *screens.playfield;
    ArtImage(Fill(playfield, "Shop").gameObject(), art::BarberShop());
    RectTransform& chair = Place(playfield, "Chair", {0.5f, 0.5f}, {0.5f, 1}, {0, -120}, {760, 760});
    ArtImage(chair.gameObject(), art::BarberChair());
    RectTransform& barber = Place(playfield, "Pofo", {0, 0}, {0, 0}, {20, 30}, {280, 280});
    ArtImage(barber.gameObject(), art::PofoWhole());

    GameObject& logic = GameObject::Create("Barber", &playfield.transform());
    auto& turns = logic.AddComponent<FenkoTurns>();
    // Rendering is done once per character, and the shared pointer lets both seats use the same
    // guide: two renders serve four faces.
    const std::shared_ptr<const engine::Image> guides[] = {MakeGuide(0), MakeGuide(1)};
    for (int s = 0; s < 2; ++s) {
        RectTransform& seat = Place(playfield, s ? "Seat1" : "Seat0", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kFaceSize, kFaceSize});
        seat.SetAnchoredPosition({0, 80});
        turns.seats[size_t(s)] = &seat;
        // Each seat holds both customers, indexed by seat and then character, so either one can
        // appear in either seat.
        for (int c = 0; c < 2; ++c) turns.fenkos[size_t(s)][size_t(c)] = BuildFace(seat.gameObject(), c, guides[c]);
        seat.gameObject().SetActive(false);
    }
    BuildTimeLimit(playfield, screens, limit, {0, 1}, {30, -200}, {330, 130});

    // The XL pick-up pops up at one of three places around the chair.
    auto& xl = logic.AddComponent<XLButton>();
    const Vec2 places[] = {{-380, 420}, {380, 420}, {380, -300}};
    // The places are tiny objects without a picture, used as position markers for the button.
    for (Vec2 p : places) xl.positions.push_back(&Place(playfield, "XLPlace", {0.5f, 0.5f}, {0.5f, 0.5f}, p, {10, 10}).gameObject());
    RectTransform& button = Place(playfield, "XL", {0.5f, 0.5f}, {0.5f, 0.5f}, places[0], {190, 150});
    ArtButton(button.gameObject(), Color::Hex(0xFFC93C), "XL", 80.f);
    button.gameObject().SetActive(false);
    xl.button = &button.gameObject();

    GameObject& carry = Fill(playfield, "Carry").gameObject();
    // The pivot is the top centre, where the blade's edge is drawn, and the anchor is the parent's
    // lower left corner. FenkoShaver::Update relies on both when it sets the anchored position to
    // the tip.
    RectTransform& razor = Place(carry, "Razor", {0, 0}, {0.5f, 1}, {0, 0}, {120, 200});
    ArtImage(razor.gameObject(), art::BarberRazor()).raycastTarget = false;
    razor.gameObject().SetActive(false);
    auto& shaver = logic.AddComponent<FenkoShaver>();
    shaver.razor = &razor.gameObject();
    // Taken while the razor still has its normal size, because the XL scale is computed from it
    // and later restored to it.
    shaver.ogScale = razor.transform().localScale();
    FenkoShaver* sh = &shaver;
    XLButton* x = &xl;
    // The callback outlives this function, so it keeps pointers to the components. Taking the
    // pick-up enlarges the razor and then removes the button.
    xl.ActivateXL = [sh, x] {
        sh->ActivateXL();
        x->DeactivateButton();
    };
    if (screens.bonus) AddBonusWash(*screens.bonus, "Glare", Color::Hex(0xE6D2FF));

    // Set now: play may start before the scene's components wake.
    FenkoTurns::instance = &turns;
    FenkoShaver::instance = &shaver;
    XLButton::instance = &xl;
    CharacterRandom::ch = Character::Undefined;
    FenkoTurns* t = &turns;
    // A revive starts the turns just as the first play does, so StartTurns has to work again after
    // EndTurns.
    screens.menu->onPlay.AddListener([t] { t->StartTurns(); });
    screens.gameOver->onGameOver.AddListener([t] { t->EndTurns(); });
    screens.gameOver->onRevive.AddListener([t] { t->StartTurns(); });
}

// Registration happens while this constant is initialised, before anyone asks for the game by its
// id.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kBarberId, "FenkoBarber", BuildBarberScene, RegisterBarberConsoleCommands});

}  // namespace
}  // namespace pofo
