// Pofo Pizza: judging a pizza against its order, the billboard texts, the order tiers with
// their fallback, the content checks, and the real scene: pouring, dragging, the belt, the
// end of the belt both ways, drops between pizzas and revives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "TouchGameFixture.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EconomySystem.h"
#include "game/minigames/games/pizza/DPConveyorBelt.h"
#include "game/minigames/games/pizza/DPDragger.h"
#include "game/minigames/games/pizza/DPPizza.h"
#include "game/minigames/games/pizza/DPSpawner.h"
#include "game/minigames/games/pizza/PizzaRecipe.h"
#include "game/minigames/games/pizza/PizzaScene.h"

namespace minigametest {
namespace {

using S = DPPizzaSauce;

// The name comes last here but first in the recipe, and the three numbers are meatballs,
// pepperonis and peppers, so R(S::Tomato, true, 0, 2) is tomato, cheese and 2 pepperonis.
DPPizzaRecipe R(S sauce, bool cheese, int meatballs = 0, int pepperonis = 0, int peppers = 0, std::string name = "") {
    return {std::move(name), sauce, cheese, meatballs, pepperonis, peppers};
}

// Sauce and cheese must be the same on both sides, while a topping count may exceed the order: 3
// pepperonis meet an order for 2, but 1 does not.
TEST(PizzaOrders, APizzaMeetsItsOrderWithTheRightBaseAndAtLeastTheToppings) {
    struct Case {
        DPPizzaRecipe made, order;
        bool match;
    } cases[] = {
        {R(S::Tomato, true), R(S::Tomato, true), true},
        {R(S::Tomato, true, 0, 3), R(S::Tomato, true, 0, 2), true},   // an extra pepperoni is fine
        {R(S::Tomato, true, 0, 1), R(S::Tomato, true, 0, 2), false},  // one short
        {R(S::Tomato, true), R(S::Tomato, false), false},             // unwanted cheese
        {R(S::Tomato, false), R(S::Tomato, true), false},             // missing cheese
        {R(S::Ranch, true), R(S::Tomato, true), false},
        {R(S::None, false, 1), R(S::None, false, 1), true},
        {R(S::None, true), R(S::Tomato, true), false},                // sauce not full
    };
    // The direction matters: Equals is called on the made pizza with the order as argument.
    // Swapped, the extra pepperoni case would compare 2 made against 3 ordered and fail.
    for (const Case& c : cases) EXPECT_EQ(c.made.Equals(c.order), c.match);
}

// Column1 holds sauce, cheese and pepperonis, Column2 meatballs and peppers. A topping with a
// count of zero gets no line, but an order without sauce still shows a bare "- Salsa".
TEST(PizzaOrders, BillboardTexts) {
    EXPECT_EQ(R(S::Tomato, true, 0, 2).Column1(), "- Salsa de Tomate\n- Queso\n- 2 Pepperonis");
    EXPECT_EQ(R(S::Ranch, false).Column1(), "- Salsa Ranch");
    EXPECT_EQ(R(S::None, true).Column1(), "- Salsa\n- Queso");
    EXPECT_EQ(R(S::Tomato, true, 1, 0, 3).Column2(), "- 1 Albondigas\n- 3 Pimientos");
    EXPECT_EQ(R(S::Tomato, true, 0, 0, 2).Column2(), "- 2 Pimientos");  // trimmed
    EXPECT_EQ(R(S::Tomato, true).Column2(), "");
}

// The cases sit on the tier edges: pizza 1 is base only, 2 to 5 mix base and easy, 6 and 7 are
// easy, 8 to 16 medium, and 17 onwards hard.
TEST(PizzaOrders, TiersByPizzaNumberAndAnEmptyTierFallsBack) {
    PizzaOrders o;
    o.baseRecipe = R(S::Tomato, true, 0, 0, 0, "base");
    o.easyRecipes = {R(S::Tomato, true, 0, 1, 0, "easy")};
    o.mediumRecipes = {R(S::Ranch, true, 0, 0, 0, "medium")};
    o.hardRecipes = {R(S::Ranch, true, 2, 2, 2, "hard")};
    // Joins the names with commas, so one string comparison checks which recipes are offered and
    // in what order.
    auto names = [](const std::vector<DPPizzaRecipe>& list) {
        std::string s;
        for (auto& r : list) s += (s.empty() ? "" : ",") + r.recipeeName;
        return s;
    };
    struct Case {
        int pizza;
        const char* names;
    } cases[] = {{1, "base"}, {2, "base,easy"}, {5, "base,easy"}, {6, "easy"}, {7, "easy"},
                 {8, "medium"}, {16, "medium"}, {17, "hard"}, {40, "hard"}};
    for (const Case& c : cases) EXPECT_EQ(names(o.Candidates(c.pizza)), c.names) << c.pizza;
    // Tiers are emptied from the hardest down, so each step makes the fallback go further: pizza
    // 17 gets medium, then easy, and pizza 20 ends at base. Pizza 3, which mixes base and easy,
    // keeps base alone.
    o.hardRecipes.clear();
    EXPECT_EQ(names(o.Candidates(17)), "medium");
    o.mediumRecipes.clear();
    EXPECT_EQ(names(o.Candidates(17)), "easy");
    EXPECT_EQ(names(o.Candidates(9)), "easy");
    o.easyRecipes.clear();
    EXPECT_EQ(names(o.Candidates(3)), "base");
    EXPECT_EQ(names(o.Candidates(20)), "base");
}

// A bad entry costs only itself and adds one error: easy keeps "E" and drops "X". A tier that
// isn't a list ends up empty.
TEST(PizzaOrders, ContentIsCheckedOrderByOrder) {
    // The process id keeps test processes that run at the same time out of each other's directory.
    const auto dir = std::filesystem::temp_directory_path() / ("pofo-pizza-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "minigames");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(dir / "minigames" / "pizza.json") << R"({
      "base": {"name": "B", "sauce": "Ranch"},
      "easy": [{"name": "E", "sauce": "Tomato", "pepperonis": 2}, {"name": "X", "sauce": "Mustard"}],
      "medium": [{"name": "M", "sauce": "Tomato", "meatballs": 9}, {"sauce": "Tomato"}],
      "hard": {"name": "H"}
    })";
    setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    std::vector<std::string> errors;
    const PizzaOrders o = PizzaOrders::Load("minigames/pizza.json", errors);
    // This has to come before the second Load below, which must read the shipped orders and not
    // the directory removed on the next line.
    unsetenv("POFO_CONTENT_DIR");
    std::filesystem::remove_all(dir);
    EXPECT_EQ(o.baseRecipe.recipeeName, "B");
    EXPECT_EQ(o.baseRecipe.sauce, S::Ranch);
    ASSERT_EQ(o.easyRecipes.size(), 1u);
    EXPECT_EQ(o.easyRecipes[0].pepperonis, 2);
    EXPECT_TRUE(o.mediumRecipes.empty());
    EXPECT_TRUE(o.hardRecipes.empty());
    // Errors come in tier order, and the index is the entry's place in the JSON list, counted from
    // 0.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[0].find("easy[1]: sauce"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("medium[0]: meatballs"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("medium[1]: name"), std::string::npos) << errors[2];
    EXPECT_NE(errors[3].find("hard: not a list"), std::string::npos) << errors[3];
    // The shipped orders load clean.
    errors.clear();
    const PizzaOrders shipped = PizzaOrders::Load("minigames/pizza.json", errors);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FALSE(shipped.hardRecipes.empty());
}

// Touches are given in canvas coordinates, and every press, move and lift runs a frame so the game
// sees each phase. Pizza() and Dough() dereference DPPizza::instance, which is null between
// pizzas, so call them only while one is on the belt.
struct PizzaScene : TouchGameFixture {
    void SetUp() override {
        TouchGameFixture::SetUp();
        OpenRealGame(kPizzaId);
        ASSERT_NE(DPPizza::instance, nullptr);
    }
    static DPPizza& Pizza() { return *DPPizza::instance; }
    static Vec2 Dough() { return Pizza().pizzaDough->worldCenter(); }
    // The enum value is the index into the dragger's sources, so the two must keep the same order.
    static Vec2 SourceCentre(PizzaSource s) { return DPDragger::instance->sources[size_t(s)]->worldCenter(); }
    static void Press(Vec2 p) {
        InputInjector::TouchDownCanvas(0, p);
        Frame();
    }
    static void Move(Vec2 p) {
        InputInjector::TouchMoveCanvas(0, p);
        Frame();
    }
    static void Lift(Vec2 p) {
        InputInjector::TouchUpCanvas(0, p);
        Frame();
    }
    // Drags a source onto the dough's centre and holds it there for `seconds`.
    static void DragOn(PizzaSource s, double seconds = 0, Vec2 at = {}) {
        Press(SourceCentre(s));
        Move({Dough().x + at.x, Dough().y + at.y});
        // One move per frame at 60 frames a second: 1.2 seconds gives 72 moves. The dough's centre
        // is read again each time because the belt keeps carrying it away from the finger.
        for (int i = 0; i < int(seconds * 60); ++i) Move({Dough().x + at.x, Dough().y + at.y});
        Lift({Dough().x + at.x, Dough().y + at.y});
    }
    static void UntilOnScreen() {
        // The dough moves towards larger x. The cap of 900 frames keeps a stopped belt from
        // hanging the test.
        for (int i = 0; i < 900 && Dough().x < 250.f; ++i) Frame();
    }
};

TEST_F(PizzaScene, SauceAndCheeseMakeTheBaseOrderWhichRushesOnAndScores) {
    EXPECT_EQ(Pizza().order.recipeeName, "MARGARITA");
    UntilOnScreen();
    DragOn(PizzaSource::Ranch, 0.5);  // the wrong sauce pours nothing
    EXPECT_FLOAT_EQ(Pizza().sauceScale, 0.f);
    DragOn(PizzaSource::Ketchup, 1.2);
    EXPECT_FLOAT_EQ(Pizza().sauceScale, 1.f);
    EXPECT_FALSE(Pizza().Matches());
    // Read before the cheese completes the order, because the match makes the pizza rush and would
    // change the value.
    const float travel = DPConveyorBelt::instance->travel;
    DragOn(PizzaSource::Cheese);
    EXPECT_TRUE(Pizza().Matches());
    // Kept only to compare addresses; the pizza may be gone by then, so it must not be
    // dereferenced.
    DPPizza* first = &Pizza();
    ASSERT_LT(travel, 0.8f);
    Seconds(1.0);  // 20 times the belt's speed: the rest of the belt in a second at most
    EXPECT_NE(DPPizza::instance, first);
    EXPECT_EQ(Score(), 1);
    EXPECT_NEAR(Time::timeScale(), 1.02f, 1e-4f);
    Seconds(1.1);
    ASSERT_NE(DPPizza::instance, nullptr) << "the next pizza a second later";
    EXPECT_EQ(DPSpawner::instance->pizzaCount, 2);
}

TEST_F(PizzaScene, AWrongPizzaAtTheEndLosesAndARevivePutsANewOneOnTheBelt) {
    UntilOnScreen();
    DragOn(PizzaSource::Ketchup, 1.2);
    DragOn(PizzaSource::Pepperoni, 0, {60, 40});  // extra toppings are fine, but no cheese
    EXPECT_EQ(Pizza().pepperonis, 1);
    EXPECT_FALSE(Over());
    // Runs for at most 1800 frames, 30 seconds, and stops as soon as the unfinished pizza reaches
    // the end.
    for (int i = 0; i < 60 * 30 && !Over(); ++i) Frame();
    ASSERT_TRUE(Over());
    EXPECT_EQ(DPPizza::instance, nullptr);
    EXPECT_EQ(Score(), 0);
    // A drop with no pizza on the belt is a plain miss.
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    Frames(2);
    EXPECT_FALSE(Over());
    ASSERT_NE(DPPizza::instance, nullptr) << "a revive brings the next pizza";
    // The count goes on after the lost pizza, so the revive brings number 2 and doesn't start
    // again at 1.
    EXPECT_EQ(DPSpawner::instance->pizzaCount, 2);
}

TEST_F(PizzaScene, ADropBetweenPizzasIsIgnored) {
    // Finish the first pizza, then drop pieces on the empty belt while the next is due.
    UntilOnScreen();
    DragOn(PizzaSource::Ketchup, 1.2);
    DragOn(PizzaSource::Cheese);
    // Waits for the finished pizza to leave, so that the drops below fall in the gap before the
    // next one.
    for (int i = 0; i < 120 && DPPizza::instance; ++i) Frame();
    ASSERT_EQ(DPPizza::instance, nullptr);
    // A fixed point, since Dough() can't be asked without a pizza.
    const Vec2 beltMiddle{540, 900};
    Press(SourceCentre(PizzaSource::Meatballs));
    Move(beltMiddle);
    Lift(beltMiddle);
    Press(SourceCentre(PizzaSource::Ketchup));
    Move(beltMiddle);
    // Holding the ketchup still for these frames runs the pouring with no pizza under it, which a
    // quick drop would not do.
    Seconds(0.2);
    Lift(beltMiddle);
    EXPECT_EQ(DPDragger::instance->current, PizzaSource::None);
    Seconds(1.0);
    ASSERT_NE(DPPizza::instance, nullptr);
    // Zero meatballs and sauce show that nothing dropped in the gap was saved up for the new
    // pizza. The single point is the first pizza's.
    EXPECT_EQ(Pizza().meatballs, 0);
    EXPECT_FLOAT_EQ(Pizza().sauceScale, 0.f);
    EXPECT_EQ(Score(), 1);
    EXPECT_FALSE(Over());
}

}  // namespace
}  // namespace minigametest
