/*
 * Follows a potion from being consumed to what the player sees and hears. PotionConsumed and
 * ProcessSpecialFood write needs, looks and effect flags to saved state, which the first tests
 * read back as short strings. The fixture replaces the startSequence hook with a recorder, so
 * those tests learn which show was requested without playing it; the last test runs the show
 * itself on PlayerPotionAnim. Between them come the screen effects, the mixer blend and the room
 * dirt, stepped with Seconds, Frame or rendered audio.
 */
#include "ShopFixture.h"
#include "engine/app/Content.h"
#include "engine/audio/Mixer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/SoundSource.h"
#include "game/ui/VolumeController.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/goals/QuestTracker.h"
#include "game/home/lab/DrugEffect.h"
#include "game/home/lab/PlayerPotionAnim.h"
#include "game/home/lab/PotionEffects.h"
#include "game/home/lab/RoomDirt.h"
#include "game/home/lab/SpecialFood.h"
#include "game/home/wardrobe/PlayerColor.h"
#include "game/pet/PlayerExpiredMode.h"
#include "game/pet/PlayerStateAppereance.h"

namespace shoptest {
namespace {

// The hooks are static and outlive a test, so they are set in SetUp and cleared in TearDown.
struct Potions : ShopFixture {
    std::vector<PotionType> shows;
    void SetUp() override {
        ShopFixture::SetUp();
        // Captures this, so the hook must be gone before the fixture object is destroyed.
        PotionEffects::startSequence = [this](PotionType t) { shows.push_back(t); };
        PotionEffects::draw = nullptr;
        // Starts the needs low but not empty, so that filling one, emptying one and leaving one
        // alone all give different digits.
        for (const char* k : {"Energy", "Clean", "Hunger", "Health", "Happiness"}) Prefs::SetFloat(k, 0.2f);
    }
    void TearDown() override {
        PotionEffects::startSequence = nullptr;
        PotionEffects::draw = nullptr;
        ShopFixture::TearDown();
    }
    // Writes the five needs in tenths with nothing between them. A full need takes two digits:
    // "102222" reads 10, 2, 2, 2, 2, which is full energy and the rest at 0.2.
    static std::string Needs() {
        std::string out;
        for (const char* k : {"Energy", "Clean", "Hunger", "Health", "Happiness"})
            out += std::to_string(int(Prefs::GetFloat(k) * 10 + 0.5f));
        return out;
    }
    // Joins the saved looks into one string, so a single comparison also catches a flag that
    // should not have changed. The last two characters are the drug and neon flags, which other
    // tests cut off with substr.
    static std::string Looks() {
        return std::string(PofoStateName(PlayerStateAppereance::GetPofoState())) + "/" +
               PofoShapeName(PlayerStateAppereance::GetPofoShape()) +
               " skibidi=" + (PlayerStateAppereance::GetPofoSkibidiMode() ? "1" : "0") +
               " black=" + (PlayerColor::GetSavedBlackFX() ? "1" : "0") +
               " holo=" + (PlayerColor::GetSavedHologram() ? "1" : "0") + " rtx=" + std::to_string(Prefs::GetInt("RTX_ON")) +
               " fx=" + (DrugEffect::DrugOn() ? "1" : "0") + (DrugEffect::NeonOn() ? "1" : "0");
    }
};

TEST_F(Potions, SimplePotionsFillNeedsWithoutAShow) {
    struct Case {
        // The last code fills everything but Clean: "102101010" reads 10, 2, 10, 10, 10.
        float code;
        const char* needs;  // energy clean hunger health happiness, tenths
    } cases[] = {{0.1f, "102222"}, {0.2f, "222102"}, {0.3f, "221022"}, {0.4f, "222210"}, {0.5f, "102101010"}};
    for (const auto& c : cases) {
        for (const char* k : {"Energy", "Clean", "Hunger", "Health", "Happiness"}) Prefs::SetFloat(k, 0.2f);
        // Switched on again for each case, since the health potion turns it off and the others
        // must be seen to leave it on.
        DrugEffect::StartDrugEffect();
        PotionEffects::PotionConsumed(c.code);
        EXPECT_EQ(Needs(), c.needs) << c.code;
        EXPECT_EQ(DrugEffect::DrugOn(), c.code != 0.2f) << "only health cures the effects";
    }
    EXPECT_TRUE(shows.empty());
}

TEST_F(Potions, EachDeadlyPotionStoresItsLookAndFullNeedsAtOnceAndTheSameOneUndoesIt) {
    struct Case {
        float code;
        PotionType type;
        const char* looks;
    } cases[] = {
        {0.6f, PotionType::Toxic, "Evil/Circle skibidi=0 black=0 holo=0 rtx=0 fx=00"},
        {0.7f, PotionType::Radioactive, "Radioactive/Circle skibidi=0 black=0 holo=0 rtx=0 fx=00"},
        {0.8f, PotionType::Square, "Normal/Square skibidi=0 black=0 holo=0 rtx=0 fx=00"},
        {0.9f, PotionType::Skibidi, "Normal/Circle skibidi=1 black=0 holo=0 rtx=0 fx=00"},
        {1.0f, PotionType::Black, "Normal/Circle skibidi=0 black=1 holo=0 rtx=0 fx=00"},
        {1.1f, PotionType::Hologram, "Normal/Circle skibidi=0 black=0 holo=1 rtx=0 fx=00"},
        {1.2f, PotionType::RTX, "Normal/Circle skibidi=0 black=0 holo=0 rtx=1 fx=00"},
        {1.5f, PotionType::Pexu, "Normal/Pexu skibidi=0 black=0 holo=0 rtx=0 fx=00"},
        {1.7f, PotionType::Gomb, "Normal/Gomb skibidi=0 black=0 holo=0 rtx=0 fx=00"},
        {1.8f, PotionType::PofoMama, "Normal/PofoMama skibidi=0 black=0 holo=0 rtx=0 fx=00"},
        {1.9f, PotionType::PofoA, "Woman/Circle skibidi=0 black=0 holo=0 rtx=0 fx=00"},
    };
    const std::string plain = "Normal/Circle skibidi=0 black=0 holo=0 rtx=0 fx=00";
    for (const auto& c : cases) {
        shows.clear();
        for (const char* k : {"Energy", "Clean", "Hunger", "Health", "Happiness"}) Prefs::SetFloat(k, 0.2f);
        PotionEffects::PotionConsumed(c.code);
        // No show has run, only the recorder, so the look must be stored by PotionConsumed itself
        // and cannot wait for the animation to end.
        EXPECT_EQ(Looks(), c.looks) << c.code;
        EXPECT_EQ(Needs(), "1010101010") << c.code;
        EXPECT_EQ(shows, std::vector<PotionType>{c.type}) << c.code;
        // The second dose undoes the look, which also hands the next case a plain pet to start
        // from.
        PotionEffects::PotionConsumed(c.code);
        EXPECT_EQ(Looks(), plain) << c.code << " twice";
    }
}

TEST_F(Potions, CuringResetsEveryTransformationAndExpiredSkipsTheRefill) {
    // State, shape and the separate flags are stored apart, so these potions add up instead of
    // replacing one another.
    for (float code : {0.6f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f}) PotionEffects::PotionConsumed(code);
    // The same number means different things by route: eaten as food, 1.2 turns neon on; consumed
    // as a potion in the loop above, it set RTX.
    SpecialFood::ProcessSpecialFood(1.2f);
    EXPECT_EQ(Looks(), "Evil/Square skibidi=1 black=1 holo=1 rtx=1 fx=01");
    PotionEffects::PotionConsumed(1.4f);
    EXPECT_EQ(Looks(), "Normal/Circle skibidi=0 black=0 holo=0 rtx=0 fx=00");
    EXPECT_EQ(shows.back(), PotionType::Curador);

    // The deadly potions above filled the needs, so they are lowered again; otherwise a missing
    // refill could not be told from a full one.
    for (const char* k : {"Energy", "Clean", "Hunger", "Health", "Happiness"}) Prefs::SetFloat(k, 0.2f);
    PotionEffects::PotionConsumed(1.6f);
    EXPECT_EQ(shows.back(), PotionType::Vencida);
    EXPECT_TRUE(PlayerExpiredMode::IsExpired());
    EXPECT_EQ(Needs(), "22220");  // happiness emptied, nothing refilled
}

TEST_F(Potions, TheRandomPotionDrawsADeadlyOneAndCountsOnceForTheQuests) {
    QuestData quest;
    quest.questType = QuestType::EatPotions;
    quest.questQuantity = 5;
    QuestTracker::SetQuestTracker(1, quest);
    int asked = 0;
    // The hook receives the pool size and returns an index from zero, so 7 is the last of 8 and
    // resolves to the curing potion.
    PotionEffects::draw = [&](int count) {
        ++asked;
        EXPECT_EQ(count, 8);
        return 7;  // the last of the pool
    };
    PotionEffects::PotionConsumed(1.3f);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(shows, std::vector<PotionType>{PotionType::Curador});
    // The random potion turns into another potion on the way, but the quest must see one potion
    // eaten, not two.
    EXPECT_EQ(QuestTracker::GetQuestProgress(1), 1);
    // Without a fixed draw every pick is a deadly potion, never the random code again.
    PotionEffects::draw = nullptr;
    for (int i = 0; i < 50; ++i) {
        const float code = PotionEffects::GetRandomPotion();
        EXPECT_TRUE(PotionEffects::SequenceFor(code)) << code;
        EXPECT_NE(code, 1.3f);
    }
}

TEST_F(Potions, TheStewsTurnTheScreenEffectsOnAndTheirWeightsFollow) {
    GameObject::Create("Fx").AddComponent<DrugEffect>();
    // Starts well above zero so that the stew emptying Health is visible.
    Prefs::SetFloat("Health", 0.8f);
    SpecialFood::ProcessSpecialFood(1.1f);
    EXPECT_EQ(Prefs::GetFloat("Health"), 0.f);
    EXPECT_EQ(Looks().substr(Looks().size() - 2), "10");
    // The flag is already on here, but the weight follows later: still exactly 0 after 0.5 s,
    // above 0.9 after 4.5 s.
    Seconds(0.5);
    EXPECT_EQ(DrugEffect::instance()->drugEffectWeight, 0.f);  // the start delay
    Seconds(4);
    EXPECT_GT(DrugEffect::instance()->drugEffectWeight, 0.9f);
    EXPECT_TRUE(DrugEffect::instance()->EffectOn() && DrugEffect::instance()->DrugWins());
    SpecialFood::ProcessSpecialFood(1.2f);
    EXPECT_EQ(Looks().substr(Looks().size() - 2), "01");
    Seconds(5);
    EXPECT_FALSE(DrugEffect::instance()->DrugWins());
    SpecialFood::ProcessSpecialFood(0.5f);  // any other food: nothing
    EXPECT_EQ(Looks().substr(Looks().size() - 2), "01");
}

// The shipped mixer, with the master's low-pass exposed so the blend can be read.
TEST_F(Potions, TheDrugFlagBlendsTheMixerToTheDrugSnapshotOverASecondAndBack) {
    engine::audio::MixerLayout layout;
    std::vector<std::string> errors;
    ASSERT_TRUE(engine::audio::LoadMixerLayout((engine::ContentDir() / "sounds/mixer.json").string(), layout, errors));
    // Added before the mixer is built from this layout. Only the copy in memory changes, not the
    // shipped file.
    layout.exposed.push_back({"masterLowPass", layout.FindGroup("Master"), engine::audio::GroupParam::LowPass});
    engine::audio::Mixer mixer(layout);
    // SoundSource is given the address of a local, so it must be set back to null before the test
    // returns.
    SoundSource::InstallMixer(&mixer);
    GameObject::Create("Volume").AddComponent<VolumeController>();
    // Holds one second at two floats per frame, so render must not be asked for more than 1 second
    // at a time.
    std::vector<float> out(size_t(mixer.SampleRate()) * 2);
    auto render = [&](float seconds) { mixer.Render(out.data(), int(seconds * float(mixer.SampleRate()))); };
    float open = 0, low = 0;
    ASSERT_TRUE(mixer.GetFloat("masterLowPass", open));

    // Set before the component exists, to cover a pet that was already drugged when the scene
    // starts.
    Prefs::SetInt("_DEffect", 1);  // a drugged pet: the effect object starts on the drug mix
    GameObject::Create("Fx").AddComponent<DrugEffect>();
    Frame();
    EXPECT_EQ(mixer.TargetSnapshot(), DrugEffect::kDrugSnapshot);
    // The blend advances with the audio rendered, not with frames: half a second of a one-second
    // blend gives a progress of 0.5.
    render(0.5f);
    EXPECT_NEAR(mixer.TransitionProgress(), 0.5f, 0.01f);
    ASSERT_TRUE(mixer.GetFloat("masterLowPass", low));
    EXPECT_LT(low, open);
    // 0.5 + 0.6 = 1.1 seconds, past the end of the blend, so the exact target can be expected.
    render(0.6f);
    ASSERT_TRUE(mixer.GetFloat("masterLowPass", low));
    EXPECT_FLOAT_EQ(low, 4200.f);  // the drug snapshot's muffle, reached

    SpecialFood::ProcessSpecialFood(1.2f);  // the neon stew stops the drug, and its sound
    // No frame has run since the stew, so the snapshot must be switched inside the call.
    EXPECT_EQ(mixer.TargetSnapshot(), DrugEffect::kNormalSnapshot);
    render(1.f);
    ASSERT_TRUE(mixer.GetFloat("masterLowPass", low));
    EXPECT_FLOAT_EQ(low, open);
    DrugEffect::StartDrugEffect();
    EXPECT_EQ(mixer.TargetSnapshot(), DrugEffect::kDrugSnapshot);
    SoundSource::InstallMixer(nullptr);
}

TEST_F(Potions, TheBlastDirtiesEveryRoomPictureInThePotionsColour) {
    GameObject& rooms = GameObject::Create("Rooms");
    for (int i = 0; i < 2; ++i) {
        GameObject& room = GameObject::Create("Room" + std::to_string(i), &rooms.transform());
        auto& sr = room.AddComponent<SpriteRenderer>();
        // A picture that paints nothing; its size is enough for the layer to be measured against.
        sr.drawing = std::make_shared<const Drawing>(Drawing{"Plain", {1080, 1920}, [](Canvas&, const Material&, Vec2) {}});
        sr.size = {10.8f, 19.2f};
        GameObject::Create("Lamp", &room.transform()).AddComponent<SpriteRenderer>();
    }
    std::vector<Material*> dirty = DirtyRoomMaterials(rooms);
    EXPECT_EQ(dirty.size(), 6u) << "two dirt layers, two rooms, two lamps";
    // Laying the dirt again would give 8 materials; the second call must find the layers of the
    // first.
    EXPECT_EQ(DirtyRoomMaterials(rooms).size(), 6u) << "the layers are laid once";
    auto* layer = rooms.transform().Find("Room1/RoomDirt")->gameObject().GetComponent<SpriteRenderer>();
    EXPECT_EQ(layer->size, (Vec2{10.8f, 19.2f}));
    // The layer must sort above the room picture, or the picture would cover the dirt.
    EXPECT_GT(layer->sortingOrder, rooms.transform().Find("Room1")->gameObject().GetComponent<SpriteRenderer>()->sortingOrder);

    // Clear until the keyword is on; then marks in the given colour.
    auto covered = [](const Image& im, Color8 near) {
        int n = 0;
        for (int y = 0; y < im.Height(); ++y)
            for (int x = 0; x < im.Width(); ++x) {
                const Color8 p = im.At(x, y);
                n += p.a > 150 && std::abs(p.r - near.r) < 40 && std::abs(p.g - near.g) < 40 && std::abs(p.b - near.b) < 40;
            }
        return n;
    };
    // A reference to the layer's own material, so the keyword and colours set below are the ones
    // it draws with.
    Material& m = layer->material;
    const Image off = RenderDrawing(RoomDirtDrawing(), m, {108, 192});
    for (int i = 0; i < off.Width() * off.Height(); ++i) ASSERT_EQ(off.Data()[i].a, 0);
    m.EnableKeyword(kShowDirt);
    m.SetColor(kDirtColor, Color{0.25f, 0.35f, 0.1f, 1});
    const Image green = RenderDrawing(RoomDirtDrawing(), m, {108, 192});
    m.SetColor(kDirtColor, Color{0.2f, 0.75f, 0.9f, 1});
    const Image cyan = RenderDrawing(RoomDirtDrawing(), m, {108, 192});
    // The expected bytes are the colour times 255: 0.25, 0.35 and 0.1 give 64, 89 and 26. The cyan
    // is 102 away in green and 204 in blue, so no pixel can count for both, and a zero proves the
    // marks take the given colour alone. 200 pixels is about 1% of the 108 by 192 image.
    EXPECT_GT(covered(green, {64, 89, 26, 255}), 200);
    EXPECT_EQ(covered(green, {51, 191, 230, 255}), 0);
    EXPECT_GT(covered(cyan, {51, 191, 230, 255}), 200);
}

TEST_F(Potions, TheShowEndsInTheNoticeOrForTheExpiredOneInExpiredMode) {
    GameObject& pet = GameObject::Create("Pet");
    auto& anim = pet.AddComponent<PlayerPotionAnim>();
    GameObject& body = GameObject::Create("Body", &pet.transform());
    GameObject& notice = GameObject::Create("Notice");
    anim.pofoBody = &body;
    anim.finalPopup.canvasGroup = &notice.AddComponent<engine::ui::CanvasGroup>();
    anim.finalPopup.text = &notice.AddComponent<engine::ui::Text>();
    GameObject& ashes = GameObject::Create("Ashes");
    GameObject& squareAshes = GameObject::Create("SquareAshes");
    // Two entries, so the test can tell that the ashes are picked by potion type and not simply
    // all shown.
    anim.potionAshes = {{PotionType::Toxic, &ashes, {}}, {PotionType::Square, &squareAshes, {}}};
    GameObject& ui = GameObject::Create("Ui");
    anim.mainInterface = &ui.AddComponent<engine::ui::CanvasGroup>();
    Frame();

    anim.StartPotionEffect(PotionType::Square);
    EXPECT_EQ(PlayerPotionAnim::Phase(), "start POCION CUADRADA");
    // Checked before any time passes: the interface is hidden by the call itself.
    EXPECT_EQ(anim.mainInterface->alpha, 0.f);
    // Running time from here: explosion at 0.4 s, rising at 2.4, death at 4.4, notice at 6.5, and
    // the notice fully opaque by 10.5. A change to a stage's length moves every later check.
    Seconds(0.4);
    EXPECT_EQ(anim.stage(), PlayerPotionAnim::Stage::Explosion);
    Seconds(2);
    EXPECT_GT(body.transform().position().y, 0.f);  // rising
    Seconds(2);
    EXPECT_EQ(anim.stage(), PlayerPotionAnim::Stage::Death);
    // The body gives way to the ashes and stays off, which is why it is switched on again before
    // the second show.
    EXPECT_FALSE(body.activeSelf());
    EXPECT_TRUE(squareAshes.activeSelf());
    EXPECT_FALSE(ashes.activeSelf());
    Seconds(2.1);
    EXPECT_EQ(anim.stage(), PlayerPotionAnim::Stage::Notice);
    EXPECT_EQ(anim.finalPopup.text->text(), "Mataste a Pofo con POCION CUADRADA!");
    Seconds(4);
    EXPECT_FLOAT_EQ(anim.finalPopup.canvasGroup->alpha, 1.f);

    // A new show cancels the running one; the expired potion ends with no notice.
    body.SetActive(true);
    // Started while the first show's notice is still up, so the notice must vanish in the call and
    // not at a later stage.
    anim.StartPotionEffect(PotionType::Vencida);
    EXPECT_FALSE(notice.activeSelf());
    // The first show had reached its notice by 6.5 s, so at 7 s a missing notice means it was left
    // out, not that it is still to come.
    Seconds(7);
    EXPECT_EQ(anim.stage(), PlayerPotionAnim::Stage::Done);
    EXPECT_FALSE(notice.activeSelf());
    // This ending skips the notice but must still give the interface back.
    EXPECT_EQ(anim.mainInterface->alpha, 1.f);
}

}  // namespace
}  // namespace shoptest
