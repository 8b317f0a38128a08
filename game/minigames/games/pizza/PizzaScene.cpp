// Pofo Pizza (minigame 25): a pizzeria counter with a belt of dough, a chalk billboard with the
// order, Pofo the chef, squeeze bottles and ingredient trays to drag from.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/framework/MinigameScreens.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/MinigameTuning.h"
#include "game/minigames/games/pizza/DPConveyorBelt.h"
#include "game/minigames/games/pizza/DPDragger.h"
#include "game/minigames/games/pizza/DPPizza.h"
#include "game/minigames/games/pizza/DPRecipeeBillboard.h"
#include "game/minigames/games/pizza/DPSpawner.h"
#include "game/minigames/games/pizza/PizzaArt.h"
#include "game/minigames/games/pizza/PizzaScene.h"
#include "game/ui/UiKit.h"

namespace pofo {
namespace {

using engine::GameObject;
using engine::Vec2;
using engine::ui::RectTransform;
using namespace pofo::ui;
using namespace pizzalayout;

// Width and height of the dough. The sauce takes 0.95 of it (380) and the cheese 0.9 (360), which
// leaves a rim of 10 and 20 around them.
constexpr float kPizzaSize = 400.f;
constexpr int kPicturesPerTopping = 5;

LabelStyle Chalk(float size, engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter) {
    LabelStyle s;
    s.size = size;
    s.color = Color::Hex(0xF6F2E6);
    s.outline = false;
    s.alignment = align;
    return s;
}

// Builds the chef and the billboard, and gives the board pointers to the parts it works with:
// panel, title, columns, sauce and cheese pictures and a list per topping. Title and columns start
// with no text.
void BuildBillboard(GameObject& playfield, DPRecipeeBillboard& board) {
    RectTransform& chef = Place(playfield, "Chef", {0, 1}, {0, 1}, {12, -420}, {230, 230});
    ArtImage(chef.gameObject(), art::PofoWhole());
    RectTransform& hat = Place(chef.gameObject(), "Hat", {0.5f, 1}, {0.5f, 0.5f}, {0, -30}, {150, 150});
    ArtImage(hat.gameObject(), art::PizzaChefHat());

    RectTransform& panel = Place(playfield, "Billboard", {0.5f, 1}, {0.5f, 1}, {110, -215}, {820, 450});
    ArtImage(panel.gameObject(), art::PizzaBillboard());
    board.recipeePanel = &panel.gameObject();
    board.recipeeTitle = &Label(Place(panel.gameObject(), "Title", {0.5f, 1}, {0.5f, 1}, {0, -30}, {740, 90}).gameObject(), "", Chalk(66.f));
    using engine::ui::TextAnchor;
    board.recipeeColumn1 = &Label(Place(panel.gameObject(), "Column1", {0, 1}, {0, 1}, {50, -130}, {440, 200}).gameObject(), "",
                                  Chalk(40.f, TextAnchor::UpperLeft));
    board.recipeeColumn2 = &Label(Place(panel.gameObject(), "Column2", {1, 1}, {1, 1}, {-30, -130}, {290, 200}).gameObject(), "",
                                  Chalk(40.f, TextAnchor::UpperLeft));
    RectTransform& row = Place(panel.gameObject(), "Pictures", {0.5f, 0}, {0.5f, 0}, {0, 36}, {740, 64});
    RectTransform& sauce = Place(row.gameObject(), "Sauce", {0, 0.5f}, {0, 0.5f}, {0, 0}, {64, 64});
    board.sauceRenderer = &ArtImage(sauce.gameObject(), art::PizzaSauceLayer());
    RectTransform& cheese = Place(row.gameObject(), "Cheese", {0, 0.5f}, {0, 0.5f}, {70, 0}, {64, 64});
    ArtImage(cheese.gameObject(), art::PizzaCheeseLayer());
    board.cheese = &cheese.gameObject();
    // One row per topping, with a pointer to the board's own list, so that a single loop lays out
    // the pictures and fills all three lists.
    struct Kind {
        const char* name;
        const engine::Drawing* look;
        std::vector<GameObject*>* list;
    } kinds[] = {{"Pepperoni", &art::PizzaPepperoni(), &board.pepperonis},
                 {"Meatball", &art::PizzaMeatball(), &board.meatballs},
                 {"Pepper", &art::PizzaPepper(0), &board.peppers}};
    // The groups start at x 150, 352 and 554: five steps of 38 plus a gap of 12. Pictures are 44
    // wide, so neighbours overlap by 6.
    float x = 150;
    for (auto& k : kinds) {
        for (int i = 0; i < kPicturesPerTopping; ++i) {
            RectTransform& pic = Place(row.gameObject(), k.name, {0, 0.5f}, {0, 0.5f}, {x + 38.f * float(i), 0}, {44, 44});
            ArtImage(pic.gameObject(), *k.look);
            k.list->push_back(&pic.gameObject());
        }
        x += 38.f * kPicturesPerTopping + 12.f;
    }
    // The billboard starts hidden; board.recipeePanel is the handle for showing it.
    panel.gameObject().SetActive(false);
}

// Anchor and pivot are both at the bottom centre, so a position in pizzalayout is the middle of a
// source's lower edge.
RectTransform& Source(GameObject& playfield, const char* name, Vec2 at, Vec2 size) {
    return Place(playfield, name, {0.5f, 0}, {0.5f, 0}, at, size);
}

// A tray with a few of its pieces on it.
RectTransform& ToppingTray(GameObject& playfield, const char* name, Vec2 at, const engine::Drawing& piece) {
    RectTransform& tray = Source(playfield, name, at, {300, 190});
    ArtImage(tray.gameObject(), art::PizzaTray(), true);
    // Offsets from the tray's middle. Some are closer together than a piece's 78, so the pieces
    // overlap like a heap.
    const Vec2 spots[] = {{-80, -20}, {0, 10}, {80, -25}, {-40, 35}, {45, 40}};
    for (Vec2 s : spots) {
        RectTransform& p = Place(tray.gameObject(), "Piece", {0.5f, 0.5f}, {0.5f, 0.5f}, s, {78, 78});
        ArtImage(p.gameObject(), piece);
    }
    return tray;
}

// Makes the picture of an item being dragged. It takes no raycasts, so that it doesn't get in the
// way of what lies under it, and it starts inactive.
GameObject& Carried(GameObject& carry, const char* name, const engine::Drawing& look, Vec2 size, Vec2 pivot) {
    RectTransform& rt = Place(carry, name, {0, 0}, pivot, {0, 0}, size);
    ArtImage(rt.gameObject(), look).raycastTarget = false;
    rt.gameObject().SetActive(false);
    return rt.gameObject();
}

// Builds one pizza as a child of the belt, from the bottom layer up: dough, sauce, cheese, then an
// empty holder for toppings. The spawner reaches it through pizzaPref.
DPPizza& MakePizza(GameObject& belt, Vec2 start) {
    RectTransform& rt = Place(belt, "Pizza", {0.5f, 0.5f}, {0.5f, 0.5f}, start, {kPizzaSize, kPizzaSize});
    GameObject& g = rt.gameObject();
    RectTransform& dough = Fill(g, "Dough");
    ArtImage(dough.gameObject(), art::PizzaDough()).raycastTarget = false;
    RectTransform& sauce = Place(g, "Sauce", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPizzaSize * 0.95f, kPizzaSize * 0.95f});
    auto& sauceImage = ArtImage(sauce.gameObject(), art::PizzaSauceLayer());
    sauceImage.raycastTarget = false;
    // Zero width and height hide the sauce at first; the bot takes a sauceScale of 1 as a full
    // layer. The cheese has no such growth here: its object is simply inactive.
    sauce.transform().SetLocalScale({0.f, 0.f, 1.f});
    RectTransform& cheese = Place(g, "Cheese", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPizzaSize * 0.9f, kPizzaSize * 0.9f});
    ArtImage(cheese.gameObject(), art::PizzaCheeseLayer()).raycastTarget = false;
    cheese.gameObject().SetActive(false);
    RectTransform& toppings = Fill(g, "Toppings");
    auto& pizza = g.AddComponent<DPPizza>();
    pizza.pizzaDough = &dough;
    pizza.sauce = &sauceImage;
    pizza.cheese = &cheese.gameObject();
    pizza.toppings = &toppings;
    return pizza;
}

// Reads settings, orders and tuning from one JSON file, then builds the screens and, on their
// playfield, the board, belt, spawner and dragger. Problems in orders or tuning are logged and the
// scene is still built.
void BuildPizzaScene(engine::Scene&) {
    MinigameSettings settings = MinigameSettings::Load("minigames/pizza.json", kPizzaId);
    std::vector<std::string> errors;
    PizzaOrders orders = PizzaOrders::Load("minigames/pizza.json", errors);
    // Defaults, passed by address so that LoadTuning can replace them. Each row also gives a lower
    // and upper limit, such as 0.01 and 1 for the belt speed.
    float beltSpeed = 0.05f, scroll = 220.f;
    LoadTuning("minigames/pizza.json", {{"beltSpeed", &beltSpeed, 0.01f, 1.f}, {"scrollSpeed", &scroll, 0.f, 2000.f}}, errors);
    for (auto& e : errors) engine::Log::Error(e);
    MinigameScreens screens = BuildMinigameScreens(settings);
    GameObject& playfield = *screens.playfield;
    ArtImage(Fill(playfield, "Kitchen").gameObject(), art::PizzaKitchen());

    GameObject& logic = GameObject::Create("Pizzeria", &playfield.transform());
    auto& board = logic.AddComponent<DPRecipeeBillboard>();
    BuildBillboard(playfield, board);

    RectTransform& beltRect = Place(playfield, "Belt", {0, 0.5f}, {0.5f, 0.5f}, {0, kBeltOffset}, {0, 380});
    // Stretched between the playfield's sides; the size delta of 80 takes it 40 past each one, so
    // the belt's ends lie outside.
    beltRect.SetAnchors({0, 0.5f}, {1, 0.5f});
    beltRect.SetSizeDelta({80, 380});
    ArtImage(beltRect.gameObject(), art::PizzaBelt());
    RectTransform& stripes = Fill(beltRect.gameObject(), "Stripes");
    stripes.Stretch(-120, 46, 0, 46);
    ArtImage(stripes.gameObject(), art::PizzaBeltStripes());
    auto& belt = beltRect.gameObject().AddComponent<DPConveyorBelt>();
    // A pizza's path in the belt's own coordinates, 1520 long. MakePizza gets the same start
    // below, so the two must change together.
    belt.start = {-kPizzaTravel, 0};
    belt.end = {kPizzaTravel, 0};
    belt.speed = beltSpeed;
    belt.offsetSpeed = scroll;
    belt.stripes = &stripes;

    auto& spawner = logic.AddComponent<DPSpawner>();
    spawner.orders = std::move(orders);
    // The callback is kept after this function returns, so it captures a plain pointer by value
    // rather than a reference to a local.
    GameObject* beltObject = &beltRect.gameObject();
    spawner.pizzaPref = [beltObject]() -> DPPizza& { return MakePizza(*beltObject, {-kPizzaTravel, 0}); };

    auto& dragger = logic.AddComponent<DPDragger>();
    RectTransform& ketchup = Source(playfield, "Ketchup", kKetchup, {150, 280});
    ArtImage(ketchup.gameObject(), art::PizzaBottle(false), true);
    RectTransform& ranch = Source(playfield, "Ranch", kRanch, {150, 280});
    ArtImage(ranch.gameObject(), art::PizzaBottle(true), true);
    RectTransform& cheese = Source(playfield, "Cheese", kCheese, {380, 200});
    ArtImage(cheese.gameObject(), art::PizzaTray(), true);
    ArtImage(Fill(cheese.gameObject(), "Pile", 20).gameObject(), art::PizzaCheesePile());
    // The order matters: the bot indexes this list by PizzaSource, and the carried list below
    // follows the same order. With two entries swapped, a drag would start at the wrong source.
    dragger.sources = {&ketchup, &ranch, &cheese,
                       &ToppingTray(playfield, "Peppers", kPeppers, art::PizzaPepper(0)),
                       &ToppingTray(playfield, "Pepperoni", kPepperoni, art::PizzaPepperoni()),
                       &ToppingTray(playfield, "Meatballs", kMeatballs, art::PizzaMeatball())};
    GameObject& carry = Fill(playfield, "Carry").gameObject();
    // Bottles have their pivot at the bottom centre and the other pictures in their middle, so a
    // position sets a bottle's lower edge but a piece's centre.
    dragger.carried = {&Carried(carry, "Ketchup", art::PizzaBottle(false), {150, 280}, {0.5f, 0}),
                       &Carried(carry, "Ranch", art::PizzaBottle(true), {150, 280}, {0.5f, 0}),
                       &Carried(carry, "Cheese", art::PizzaCheesePile(), {200, 120}, {0.5f, 0.5f}),
                       &Carried(carry, "Pepper", art::PizzaPepper(0), {90, 90}, {0.5f, 0.5f}),
                       &Carried(carry, "Pepperoni", art::PizzaPepperoni(), {90, 90}, {0.5f, 0.5f}),
                       &Carried(carry, "Meatball", art::PizzaMeatball(), {80, 80}, {0.5f, 0.5f})};

    // Set now: play may start before the scene's components wake.
    DPSpawner::instance = &spawner;
    DPConveyorBelt::instance = &belt;
    DPRecipeeBillboard::instance = &board;
    DPDragger::instance = &dragger;
    DPSpawner* s = &spawner;
    // The first pizza is asked for by Play, not by building the scene; a revive goes to the same
    // spawner.
    screens.menu->onPlay.AddListener([s] { s->SpawnPizza(0.f); });
    screens.gameOver->onRevive.AddListener([s] { s->Revive(); });
}

// Runs during static initialisation: the registry gets the id, name, builder and console commands,
// and the bool exists just to make that call happen.
[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kPizzaId, "PofoPizza", BuildPizzaScene, RegisterPizzaConsoleCommands});

}  // namespace
}  // namespace pofo
