// The naming panel of the first visit and the profile card, on the real screens.
#include <string>

#include "PetFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/pet/PetScreens.h"
#include "game/pet/PofoGeneralInfo.h"
#include "game/pet/PofoNameAsk.h"
#include "game/ui/CurrentLevelDisplay.h"

namespace pettest {
namespace {

using pofo::PofoNameAsk;

// The tests share one canvas, which has to exist before Ask or BuildProfileCard is called. A test
// that clears the world must create the canvas again, because the old pointer no longer leads to a
// live object.
struct Name : PetFixture {
    GameObject* canvas = nullptr;
    void SetUp() override {
        PetFixture::SetUp();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<engine::ui::Canvas>().rectTransform();
    }
    // Builds the panel from scratch and runs one frame before handing it back, so a test reads the
    // panel after it has settled whether to show itself.
    PofoNameAsk* Ask() {
        PofoNameAsk* ask = BuildNamingPanel(*canvas).GetComponent<PofoNameAsk>();
        Frame();
        return ask;
    }
    // Empties the field so each call starts from nothing, types through the UI automation and
    // returns what the field kept, which may be shorter than the text. A typing step that fails is
    // reported but does not stop the test.
    static std::string Typed(PofoNameAsk* ask, const std::string& text) {
        ask->inputField->SetText("");
        auto r = ui::UiAutomation::TypeText(ask->inputField->gameObject(), text);
        EXPECT_TRUE(r.ok) << r.message;
        Frame();
        return ask->inputField->text();
    }
    // Walks the string one character at a time: the lead byte gives the length, and each byte
    // after it must start with the bits 10. A name cut inside a character fails here.
    static bool ValidUtf8(const std::string& s) {
        for (size_t i = 0; i < s.size();) {
            unsigned char c = s[i];
            // For example 0xF0 >> 3 is 30, so four bytes follow from the emoji's lead byte, while
            // a stray 0x98 matches no pattern and gives 0.
            int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
            if (!n || i + n > s.size()) return false;
            for (int k = 1; k < n; ++k)
                if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
            i += n;
        }
        return true;
    }
};

TEST_F(Name, TheFirstVisitAsksAndTheNameIsCutAsItIsTyped) {
    PofoNameAsk* ask = Ask();
    ASSERT_TRUE(ask->pofoNamePanel->activeSelf());
    EXPECT_FALSE(ask->okButton->interactable()) << "nothing typed yet";
    // Calling Ok directly goes past the disabled button, so the refusal of an empty name has to
    // come from Ok itself.
    ask->Ok();
    EXPECT_FALSE(PofoNameAsk::IsNameSetup()) << "an empty name is never stored";

    struct Case {
        std::string typed, kept;
    };
    const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 code units
    // The limit is 15 UTF-16 units. Fourteen letters and the emoji make 16, so the whole emoji is
    // dropped; thirteen and the emoji make exactly 15 and stay. "Ñandú" is 5 units in 7 bytes and
    // passes unchanged.
    const Case cases[] = {{"Abcdefghijklmnopqrst", "Abcdefghijklmno"},
                          {"Abcdefghijklmn" + emoji, "Abcdefghijklmn"},  // the emoji would pass 15
                          {"Abcdefghijklm" + emoji, "Abcdefghijklm" + emoji},
                          {"Ñandú", "Ñandú"}};
    for (const Case& c : cases) {
        std::string kept = Typed(ask, c.typed);
        EXPECT_EQ(kept, c.kept);
        EXPECT_TRUE(ValidUtf8(kept));
        EXPECT_TRUE(ask->okButton->interactable());
    }
    Typed(ask, "Abcdefghijklmnopqrst");
    ui::UiAutomation::Tap(ask->okButton->gameObject());
    Frame();
    EXPECT_EQ(Prefs::GetString("playerName"), "Abcdefghijklmno");
    EXPECT_FALSE(ask->pofoNamePanel->activeSelf());

    // Named once: the next visit never asks again.
    World::Clear();
    // Clearing the world took the canvas with it but not the stored name, which is what keeps the
    // panel hidden this time.
    canvas = &GameObject::Create("Canvas");
    canvas->AddComponent<engine::ui::Canvas>().rectTransform();
    EXPECT_FALSE(Ask()->pofoNamePanel->activeSelf());
}

TEST_F(Name, StoringCutsLongNamesWithoutSplittingACharacter) {
    // This path does not go through the input field, so the cut must happen on storing too. "Pofo"
    // and ten x make 14 units and the emoji would make 16. The cut ends there: "y" would fit as
    // the fifteenth unit but is not pulled forward.
    PofoNameAsk::SetNewPlayerName("Pofo" + std::string(10, 'x') + "\xF0\x9F\x90\xB8" + "yz");
    EXPECT_EQ(Prefs::GetString("playerName"), "Pofo" + std::string(10, 'x'));
}

TEST_F(Name, TheCardShowsThePlainNameAndFollowsTheBadgeItListensTo) {
    GameObject& badgeObject = GameObject::Create("Badge");
    auto& badge = badgeObject.AddComponent<CurrentLevelDisplay>();
    GameObject& card = BuildProfileCard(*canvas);
    auto* info = card.GetComponent<pofo::PofoGeneralInfo>();
    Frame();
    EXPECT_EQ(info->nameText->text(), "SIN NOMBRE");
    EXPECT_EQ(info->lvlText->text(), "Nivel 1");
    EXPECT_EQ(badge.OnLevelUp.Count(), 1u);

    // The level is not set directly: the money raises it, and the frames give the badge and then
    // the card time to follow.
    EconomySystem::AddMoney(70);
    Frames(3);
    EXPECT_EQ(info->lvlText->text(), "Nivel 11");

    // A second badge appears: the card leaves the one it listened to, not the newest.
    card.SetActive(false);
    // Hiding and showing the card must remove one listener and add one; a count of 2 would mean
    // the old one stayed.
    card.SetActive(true);
    EXPECT_EQ(badge.OnLevelUp.Count(), 1u);
    auto& newer = GameObject::Create("Badge2").AddComponent<CurrentLevelDisplay>();
    Frame();
    // The card must unsubscribe from the badge it remembers. If it looked a badge up again here,
    // it could pick the newer one and leave its listener on the first.
    card.SetActive(false);
    EXPECT_EQ(badge.OnLevelUp.Count(), 0u);
    EXPECT_EQ(newer.OnLevelUp.Count(), 0u);

    // The name is written straight to Prefs while the card is hidden, so it can only show up
    // because the card reads it again when enabled.
    Prefs::SetString("playerName", "<b>Rojo</b>");
    card.SetActive(true);
    EXPECT_EQ(info->nameText->text(), "<b>Rojo</b>");
    EXPECT_FALSE(info->nameText->richText) << "the player's text is never read for tags";
}

// The card shows from the start, under the naming panel: the name typed there reaches it
// without the card being reopened.
TEST_F(Name, TheCardShowingDuringTheFirstVisitTakesTheNewName) {
    GameObject& card = BuildProfileCard(*canvas);
    auto* info = card.GetComponent<pofo::PofoGeneralInfo>();
    PofoNameAsk* ask = Ask();
    ASSERT_EQ(info->nameText->text(), "SIN NOMBRE");
    Typed(ask, "Bigotes");
    auto r = ui::UiAutomation::Tap(ask->okButton->gameObject());
    ASSERT_TRUE(r.ok) << r.message;
    Frame();
    EXPECT_EQ(info->nameText->text(), "Bigotes");

    // A card that went away leaves no listener behind for later names.
    const size_t listening = PofoNameAsk::NameChanged().Count();
    // The event is static and may have other listeners, so the count is compared with the one
    // before and not with zero.
    card.SetActive(false);
    EXPECT_EQ(PofoNameAsk::NameChanged().Count(), listening - 1);
    // The hidden card does not hear this change; it catches up from the stored name when it is
    // shown again.
    PofoNameAsk::SetNewPlayerName("Otro");
    card.SetActive(true);
    EXPECT_EQ(info->nameText->text(), "Otro");
}

// In the house the card is built before the badge: it still follows that badge.
TEST_F(Name, ACardBuiltBeforeTheBadgeFollowsIt) {
    GameObject* card = nullptr;
    // The card is made first, so no badge can be found at that moment. The later level text proves
    // that the link is made after both exist.
    Build([&] {
        card = &BuildProfileCard(*canvas);
        GameObject::Create("Badge").AddComponent<CurrentLevelDisplay>();
    });
    Frame();
    EconomySystem::AddMoney(70);
    Frames(3);
    EXPECT_EQ(card->GetComponent<pofo::PofoGeneralInfo>()->lvlText->text(), "Nivel 11");
}

}  // namespace
}  // namespace pettest
