// Pofo's stored facts and how the changers, the modes and the viewer turn them into its look.
#include <memory>

#include "PetFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/pet/AppereanceFigureChanger.h"
#include "game/pet/AppereanceMaterialPropChanger.h"
#include "game/pet/AppereanceObjectChanger.h"
#include "game/pet/AppereanceSpriteChanger.h"
#include "game/pet/EvolutionPromoMode.h"
#include "game/pet/HoursLeft.h"
#include "game/pet/NormalPofoUiToHide.h"
#include "game/pet/PlayerExpiredMode.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/pet/RotationFigureChanger.h"
#include "game/pet/SpriteRTXchanger.h"

namespace pettest {
namespace {

using pofo::PetSprite;
using pofo::PlayerStateAppereance;
using pofo::PofoShape;
using pofo::PofoState;

// Follows Pofo's look from the stored numbers to what is drawn. PlayerStateAppereance reads state
// and shape from Prefs and passes them to the changers below it, which look for a matching entry
// and set a sprite, an active flag, a material keyword or a rotation; several tests call a changer
// directly, without a pet. The evolution viewer, the expired mode and the countdown follow.
// Pictures made here are compared by identity, so two calls never give equal ones, whatever their
// names.
PetSprite Pic(const char* name) { return std::make_shared<engine::Drawing>(engine::Drawing{name, {1, 1}, {}}); }

using Look = PetFixture;

TEST_F(Look, StoredShapeAndStateFallBackToTheLivePetsDefaults) {
    struct Case {
        int stored;  // -1: absent
        bool livePet;
        PofoShape shape;
    };
    // A number that is no known shape counts like a missing one: the live pet's default decides,
    // or Circle when there is no pet. So 9 gives Square with the pet and Circle without it, while
    // 4 is valid and gives Gomb although the pet's default is Square.
    const Case cases[] = {{1, false, PofoShape::Square}, {9, true, PofoShape::Square}, {9, false, PofoShape::Circle},
                          {-1, true, PofoShape::Square}, {-3, false, PofoShape::Circle}, {4, true, PofoShape::Gomb}};
    for (const Case& c : cases) {
        // Removes the pet of the previous case, or the cases without a live pet would still find
        // its default; the new store drops the old number.
        Clean();
        Prefs::Install(Store::InMemory());
        // Only -1 leaves the key out. -3 really is stored, to test a negative number.
        if (c.stored != -1) Prefs::SetInt("CurrentPofoShape", c.stored);
        if (c.livePet) {
            auto& pet = GameObject::Create("Pofo").AddComponent<PlayerStateAppereance>();
            pet.defaultShape = PofoShape::Square;
            Frame();
        }
        EXPECT_EQ(PlayerStateAppereance::GetPofoShape(), c.shape) << "stored " << c.stored << " live " << c.livePet;
    }
    // The pet of the last case is still alive here; 7 is no known state and reads as Normal.
    Prefs::SetInt("CurrentPofoState", 7);
    EXPECT_EQ(PlayerStateAppereance::GetPofoState(), PofoState::Normal);
}

TEST_F(Look, SoundSuffixFollowsTheState) {
    const std::pair<PofoState, const char*> cases[] = {
        {PofoState::Normal, ""}, {PofoState::Evil, "EVIL"}, {PofoState::Radioactive, "RAD"}, {PofoState::Woman, ""}};
    for (auto [state, suffix] : cases) {
        // No pet is created in this test: the state goes into the store, and the suffix is worked
        // out from what is stored.
        PlayerStateAppereance::ChangePofoState(state);
        EXPECT_EQ(PlayerStateAppereance::GetAudioExtensionsByState(), suffix);
    }
}

// The pet applies its stored look to every changer below it, inactive ones too, when it
// starts; changing a fact afterwards only stores it.
TEST_F(Look, ThePetAppliesStateAndShapeToEveryChangerWhenItStarts) {
    // Stored before the pet is built, because it reads both facts when it starts.
    Prefs::SetInt("CurrentPofoState", int(PofoState::Evil));
    Prefs::SetInt("CurrentPofoShape", int(PofoShape::Pexu));
    PetSprite normal = Pic("normal"), evil = Pic("evil"), circle = Pic("circle"), pexu = Pic("pexu");
    engine::SpriteRenderer *stateSprite = nullptr, *shapeSprite = nullptr;
    GameObject* hidden = nullptr;
    // The batch holds back waking until the function returns, so the entries are filled in and
    // "Hidden" is already off when the pet starts. That makes "Hidden" a real test of reaching an
    // inactive changer.
    Build([&] {
        GameObject& pet = GameObject::Create("Pofo");
        pet.AddComponent<PlayerStateAppereance>();
        GameObject& a = GameObject::Create("A", &pet.transform());
        stateSprite = &a.AddComponent<engine::SpriteRenderer>();
        a.AddComponent<pofo::AppereanceSpriteChanger>().entries = {{PofoState::Normal, normal, nullptr},
                                                                   {PofoState::Evil, evil, nullptr}};
        hidden = &GameObject::Create("Hidden", &pet.transform());
        shapeSprite = &hidden->AddComponent<engine::SpriteRenderer>();
        hidden->AddComponent<pofo::AppereanceFigureChanger>().entries = {{PofoShape::Circle, circle, nullptr},
                                                                         {PofoShape::Pexu, pexu, nullptr}};
        hidden->SetActive(false);
    });
    Frame();
    EXPECT_EQ(stateSprite->drawing, evil);
    EXPECT_EQ(shapeSprite->drawing, pexu);
    PlayerStateAppereance::ChangePofoState(PofoState::Normal);
    Frame();
    EXPECT_EQ(stateSprite->drawing, evil) << "the picture changes only when the pet is built again";
    // The stored shape is still Pexu, yet the circle appears below: with true the call does not go
    // by the stored shape.
    PlayerStateAppereance::instance()->UpdateAppereance(true);
    EXPECT_EQ(stateSprite->drawing, normal);
    EXPECT_EQ(shapeSprite->drawing, circle);
}

TEST_F(Look, SpriteChangersPickTheRtxCounterpartOnlyWhereOneExists) {
    PetSprite normal = Pic("normal"), rtx = Pic("rtx"), evil = Pic("evil"), before = Pic("before");
    GameObject& g = GameObject::Create("Body");
    auto& sprite = g.AddComponent<engine::SpriteRenderer>();
    auto& changer = g.AddComponent<pofo::AppereanceSpriteChanger>();
    changer.entries = {{PofoState::Normal, normal, rtx}, {PofoState::Evil, evil, nullptr}};
    struct Case {
        bool rtxOn;
        PofoState state;
        PetSprite shown;
    };
    const Case cases[] = {{false, PofoState::Normal, normal},
                          {true, PofoState::Normal, rtx},
                          {true, PofoState::Evil, evil},  // no counterpart: the normal picture
                          {true, PofoState::Woman, before}};  // no entry: unchanged
    for (const Case& c : cases) {
        // Reset for each case, so that "unchanged" in the last one cannot be mistaken for a
        // picture left by the case before.
        sprite.drawing = before;
        // The same changer serves all the cases, so it has to read the setting anew at each call.
        Prefs::SetInt("RTX_ON", c.rtxOn ? 1 : 0);
        changer.ChangeAppereance(c.state);
        EXPECT_EQ(sprite.drawing, c.shown) << int(c.state) << " rtx " << c.rtxOn;
    }

    auto& rtxChanger = GameObject::Create("Hat").AddComponent<pofo::SpriteRTXchanger>();
    rtxChanger.sprite = normal;
    auto& hat = rtxChanger.gameObject().AddComponent<engine::SpriteRenderer>();
    Prefs::SetInt("RTX_ON", 1);
    // The changer picks its sprite when it is enabled. Its renderer and the setting came after it
    // was added, so it is switched off and on to choose again; the same is needed after the
    // counterpart is set.
    rtxChanger.gameObject().SetActive(false);
    rtxChanger.gameObject().SetActive(true);
    EXPECT_EQ(hat.drawing, normal) << "a missing counterpart keeps the normal sprite";
    rtxChanger.rtxCounterpart = rtx;
    rtxChanger.gameObject().SetActive(false);
    rtxChanger.gameObject().SetActive(true);
    EXPECT_EQ(hat.drawing, rtx);
}

TEST_F(Look, ObjectChangerStopsAtAnEntryWithoutObject) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    GameObject& c = GameObject::Create("C");
    auto& changer = GameObject::Create("Changer").AddComponent<pofo::AppereanceObjectChanger>();
    changer.entries = {{&a, PofoState::Normal}, {&b, PofoState::Evil}, {&c, PofoState::Woman}};
    // The object of the matching entry is shown and those of the other entries are hidden.
    changer.ChangeAppereance(PofoState::Evil);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(c.activeSelf());

    // Shown again, so that hiding it proves the entries before the empty one are still handled.
    a.SetActive(true);
    // The walk goes in order and ends at the entry without object. C matches Woman but comes after
    // it, so it stays hidden, as the call above left it.
    changer.entries = {{&a, PofoState::Normal}, {nullptr, PofoState::Evil}, {&c, PofoState::Woman}};
    changer.ChangeAppereance(PofoState::Woman);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(c.activeSelf()) << "nothing is shown after the entry without object";
}

TEST_F(Look, KeywordAndRotationChangersFollowTheirEntries) {
    GameObject& g = GameObject::Create("Body");
    auto& sprite = g.AddComponent<engine::SpriteRenderer>();
    auto& keywords = g.AddComponent<pofo::AppereanceMaterialPropChanger>();
    keywords.entries = {{"_EVIL_ON", PofoState::Evil}, {"_RAD_ON", PofoState::Radioactive}};
    // The changer writes to the material of the sprite renderer on its own object, and only the
    // keyword of the matching state ends up on.
    keywords.ChangeAppereance(PofoState::Radioactive);
    EXPECT_FALSE(sprite.material.IsKeywordEnabled("_EVIL_ON"));
    EXPECT_TRUE(sprite.material.IsKeywordEnabled("_RAD_ON"));

    auto& turn = GameObject::Create("Ear").AddComponent<pofo::RotationFigureChanger>();
    // Two entries match Square. The walk does not stop at the first, so the turn of 10 is
    // overwritten by 45, and 90 belongs to another shape.
    turn.entries = {{PofoShape::Square, {0, 0, 10}}, {PofoShape::Square, {0, 0, 45}}, {PofoShape::Gomb, {0, 0, 90}}};
    turn.ChangeAppereance(PofoShape::Square);
    EXPECT_EQ(turn.transform().localEulerAngles(), (Vec3{0, 0, 45})) << "the last matching entry wins";
}

TEST_F(Look, EvolutionViewerNeverRedrawsForeverAndDoesNothingWithoutForms) {
    GameObject& normal = GameObject::Create("Pofo");
    GameObject& play = GameObject::Create("Play");
    auto make = [&](int forms) {
        GameObject& viewer = GameObject::Create("Evolution");
        // Kept inactive until the fields and forms are in place, because switching the viewer on
        // is what starts it.
        viewer.SetActive(false);
        auto& mode = viewer.AddComponent<pofo::EvolutionPromoMode>();
        mode.normalPofo = &normal;
        mode.playMode = &play;
        for (int i = 0; i < forms; ++i) mode.evolvedPofos.push_back(&GameObject::Create("Form"));
        return &mode;
    };
    pofo::EvolutionPromoMode* none = make(0);
    none->gameObject().SetActive(true);
    // An index of -1 means that no form is shown. With an empty list the viewer must leave the
    // normal pet visible, or nothing would be on screen.
    EXPECT_EQ(none->currentIndex, -1);
    EXPECT_TRUE(normal.activeSelf());

    pofo::EvolutionPromoMode* one = make(1);
    one->gameObject().SetActive(true);
    one->Evolve();  // with one form a redraw would never end
    // Evolve has to move to a form other than the current one; with a single form there is none,
    // so the index stays at 0.
    EXPECT_EQ(one->currentIndex, 0);
    EXPECT_FALSE(normal.activeSelf());
    EXPECT_TRUE(one->evolvedPofos[0]->activeSelf());

    pofo::EvolutionPromoMode* three = make(3);
    three->gameObject().SetActive(true);
    // Repeated because one lucky draw proves little: if each of three forms were equally likely,
    // repeats included, twenty rounds without a repeat would happen about three times in ten
    // thousand.
    for (int i = 0; i < 20; ++i) {
        int before = three->currentIndex;
        three->Evolve();
        EXPECT_NE(three->currentIndex, before);
        // Exactly one form may be active at a time, the one at currentIndex.
        for (int f = 0; f < 3; ++f) EXPECT_EQ(three->evolvedPofos[f]->activeSelf(), f == three->currentIndex);
    }
    // Closing undoes all that opening did: no form is chosen, the normal pet and the play mode are
    // back, and the viewer switches itself off.
    three->Close();
    EXPECT_EQ(three->currentIndex, -1);
    EXPECT_TRUE(normal.activeSelf());
    EXPECT_TRUE(play.activeSelf());
    EXPECT_FALSE(three->gameObject().activeSelf());
}

TEST_F(Look, ExpiredModeHidesThePetAndTheNormalInterfaceAndLastsUntilEnded) {
    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& bars = GameObject::Create("Bars", &canvas.transform());
    auto& barsGroup = bars.AddComponent<engine::ui::CanvasGroup>();
    bars.AddComponent<pofo::NormalPofoUiToHide>();
    GameObject& endPanel = GameObject::Create("EndPanel", &canvas.transform());
    GameObject& inner = GameObject::Create("Inner", &endPanel.transform());
    auto& endGroup = inner.AddComponent<engine::ui::CanvasGroup>();
    inner.SetActive(false);  // found below it, inactive too
    // An inverted group works the other way round: visible during the expired mode and hidden once
    // everything normal is shown again.
    endPanel.AddComponent<pofo::NormalPofoUiToHide>().invert = true;

    GameObject& pet = GameObject::Create("Pofo");
    pet.transform().SetLocalPosition({1, 2, 0});
    GameObject& seat = GameObject::Create("Seat");
    // Stored before the component exists, so the mode starts by itself in the first frame, with no
    // call from the test.
    Prefs::SetInt("PofoExpiredMode", 1);
    auto& mode = GameObject::Create("ExpiredMode").AddComponent<pofo::PlayerExpiredMode>();
    mode.pofoBody = &pet;
    mode.skibidiBody = &seat;
    int copies = 0;
    // The copy has to be created under the given parent, because the test looks for it below the
    // mode's transform; the counter shows how often a copy is asked for.
    mode.expiredPofo = [&copies](engine::Transform& parent) -> GameObject& {
        ++copies;
        return GameObject::Create("Expired", &parent);
    };
    Frame();
    EXPECT_FALSE(pet.activeSelf());
    EXPECT_FALSE(seat.activeSelf());
    EXPECT_EQ(copies, 1);
    engine::Transform* copy = mode.transform().Find("Expired");
    ASSERT_NE(copy, nullptr);
    // The copy takes the pet's place half a unit higher: a pet at (1, 2, 0) gives (1, 2.5, 0).
    EXPECT_EQ(copy->localPosition(), (Vec3{1, 2.5f, 0}));
    EXPECT_EQ(barsGroup.alpha, 0.f);
    EXPECT_FALSE(barsGroup.interactable);
    EXPECT_FALSE(barsGroup.blocksRaycasts);
    EXPECT_EQ(endGroup.alpha, 1.f);
    EXPECT_TRUE(endGroup.interactable);
    mode.StartExpiredMode();
    EXPECT_EQ(copies, 1) << "one expired pet, however often the mode starts";

    // Both kinds of group swap: the normal one returns to full alpha and the inverted one fades to
    // 0.
    pofo::NormalPofoUiToHide::ShowAll();
    EXPECT_EQ(barsGroup.alpha, 1.f);
    EXPECT_EQ(endGroup.alpha, 0.f);
    // Two groups are listed before this. An entry left behind would refer to a destroyed object
    // the next time the groups are shown or hidden.
    GameObject::DestroyImmediate(&endPanel);
    EXPECT_EQ(pofo::NormalPofoUiToHide::instances().size(), 1u) << "the list is collected again after a group goes";
}

TEST_F(Look, CountdownToMidnight) {
    // Counts to the next midnight, so exactly at midnight a full 24:00:00 is left, not zero.
    // 10:05:09 leaves 24:00:00 less 10:05:09, which is 13:54:51, and the last day of the year is
    // no special case.
    const std::pair<DateTime, const char*> cases[] = {{DateTime::FromParts(2025, 6, 15, 23, 59, 30), "00:00:30"},
                                                      {DateTime::FromParts(2025, 6, 15, 0, 0, 0), "24:00:00"},
                                                      {DateTime::FromParts(2025, 12, 31, 10, 5, 9), "13:54:51"}};
    for (auto [now, text] : cases) EXPECT_EQ(pofo::HoursLeft::Countdown(now), text);
}

}  // namespace
}  // namespace pettest
