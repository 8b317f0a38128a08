/*
 * Follows money, tickets, skippers and experience from the economy calls to what the screen shows.
 * The badge tests load a small scene with a pop-up canvas and a level badge, add money and run a
 * frame so the badge can refresh and perhaps announce a level. The currency tests build single
 * widgets, which update inside the economy call itself through a callback slot. Both halves lean
 * on static state, namely the last level seen and those slots, so the order of creating, disabling
 * and changing matters.
 */
#include <string>

#include "ShellFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/home/hud/AddCoinButton.h"
#include "game/ui/EconomyDisplay.h"
#include "game/ui/EconomySkipperDisplay.h"
#include "game/ui/EconomyTicketsDisplay.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"
#include "game/ui/TweenAnimation.h"

namespace shelltest {
namespace {

struct Badge : ShellFixture {
    PopUpManager* popUps = nullptr;
    engine::ui::Text* level = nullptr;
    engine::ui::Image* bar = nullptr;

    // The pointers are filled by the scene callback, so popUps, level and bar are usable only
    // after Open. The frame at the end gives the badge its first refresh, and tests that need
    // earlier experience store it before calling.
    void Open() {
        SceneManager::ClearBuildList();
        SceneManager::Register("House", [this](Scene&) {
            popUps = &BuildPopUpCanvas(ShellContent{});
            GameObject& badge = GameObject::Create("Badge");
            auto& display = badge.AddComponent<CurrentLevelDisplay>();
            display.lvlDisplay = level = &GameObject::Create("Level", &badge.transform()).AddComponent<engine::ui::Text>();
            display.expFillBar = bar = &GameObject::Create("Exp", &badge.transform()).AddComponent<engine::ui::Image>();
        });
        SceneManager::LoadSceneImmediate(0);
        Frame();
    }
};

TEST_F(Badge, TheFirstDisplayAfterStartNeverAnnounces) {
    Prefs::SetInt("pofoTotalExp", 500);
    Open();
    EXPECT_EQ(level->text(), "33");
    // The expected values fit levels that cost 7 each for the first ten, then 14, 21 and 28 for
    // each following ten. 70 + 140 + 210 = 420 reaches level 31, the remaining 80 buy two more at
    // 28, and 24 of 28 are left, which is 0.8571.
    EXPECT_NEAR(bar->fillAmount(), 0.8571f, 1e-3);
    EXPECT_EQ(popUps->Describe(), "none");
    // The level is recorded even though nothing was announced, so a later rise is measured from
    // 33.
    EXPECT_EQ(CurrentLevelDisplay::lastLv, 33);
}

TEST_F(Badge, SeventyCoinsFromZeroAnnounceLevelElevenOnce) {
    Open();
    EXPECT_EQ(level->text(), "1");
    EconomySystem::AddMoney(70);
    Frame();
    EXPECT_EQ(level->text(), "11");
    // Ten levels are gained in one step, yet there is one notice and it names the final level.
    EXPECT_EQ(popUps->Describe(), "SUBISTE DE NIVEL! | Ahora estás en el nivel 11! | OK!");
    popUps->Hide();
    // More experience within the same level refreshes the badge without a notice.
    EconomySystem::AddMoney(5);
    Frame();
    // The first 70 points are used up by levels 1 to 10, which leaves 5 of the 14 that level 11
    // needs.
    EXPECT_NEAR(bar->fillAmount(), 5.f / 14.f, 1e-4);
    EXPECT_EQ(popUps->Describe(), "none");
}

TEST_F(Badge, ALevelUpWhileAPopUpShowsIsNeverAnnounced) {
    Open();
    PopUpManager::ShowTiredPopUp();
    EconomySystem::AddMoney(7);
    Frame();
    EXPECT_EQ(level->text(), "2");
    EXPECT_EQ(popUps->Describe().substr(0, 13), "POFO CANSADO!");
    popUps->Hide();
    // Ten frames give a postponed notice ample time to appear if there were one.
    Frames(10);
    EXPECT_EQ(popUps->Describe(), "none");  // lastLv moved on: the level is not announced later
    // The total is now 14, which is level 3. With no pop-up in the way, announcing works again.
    EconomySystem::AddMoney(7);
    Frame();
    EXPECT_EQ(popUps->Describe(), "SUBISTE DE NIVEL! | Ahora estás en el nivel 3! | OK!");
}

TEST_F(Badge, ALevelGainedWithNoBadgeIsAnnouncedAtTheNextRefresh) {
    // With a level already recorded, the refresh in Open does not count as the first display, so
    // the rise from 1 to 11 is announced.
    CurrentLevelDisplay::lastLv = 1;  // a badge saw level 1 earlier in this run
    EconomySystem::AddMoney(70);      // in a minigame: no badge
    Open();
    EXPECT_EQ(popUps->Describe(), "SUBISTE DE NIVEL! | Ahora estás en el nivel 11! | OK!");
}

struct Currency : ShellFixture {
    struct Widget {
        EconomyDisplay* display;
        engine::ui::Text* text;
        TweenAnimation* animation;
    };
    template <class T>
    Widget Make(const char* name) {
        GameObject& g = GameObject::Create(name);
        // The object is inactive until its text, animation and sound are attached, so the display
        // wakes with all of them in place.
        g.SetActive(false);
        auto& display = g.AddComponent<T>();
        GameObject& label = GameObject::Create("Amount", &g.transform());
        auto& text = label.AddComponent<engine::ui::Text>();
        auto& animation = label.AddComponent<TweenAnimation>();
        AddCurrencyClips(animation, text);
        display.pointsText = &text;
        display.textAnimation = &animation;
        g.AddComponent<SoundSource>().clip = Tone("coinGain");
        g.SetActive(true);
        Frame();  // subscribes one frame later
        return {&display, &text, &animation};
    }
};

TEST_F(Currency, FreshInstallShowsStartingBalancesAndChangesAnimate) {
    Widget coins = Make<EconomyDisplay>("Coins");
    Widget tickets = Make<EconomyTicketsDisplay>("Tickets");
    Widget skips = Make<EconomySkipperDisplay>("Skippers");
    EXPECT_EQ(coins.text->text(), "50");
    EXPECT_EQ(tickets.text->text(), "1");
    EXPECT_EQ(skips.text->text(), "0");
    EXPECT_EQ(coins.animation->lastPlayed(), "");  // shown without animation

    struct Case {
        void (*change)();
        Widget* widget;
        const char* shows;
        const char* clip;
    };
    // The cases run in order on the same balances: 50 + 1000 = 1050, less 1049 leaves 1; tickets
    // go 1, 4, 3 and skippers 0, 2, 1. Moving a case changes the expected texts after it.
    const Case cases[] = {
        {[] { AddCoinButton().AddCoins(); }, &coins, "1050", "gain"},
        {[] { EconomySystem::Buy(1049); }, &coins, "1", "lose"},
        {[] { EconomySystem::AddTickets(3); }, &tickets, "4", "gain"},
        {[] { EconomySystem::UseTicket(); }, &tickets, "3", "lose"},
        {[] { EconomySystem::AddSkippers(2); }, &skips, "2", "gain"},
        {[] { EconomySystem::UseSkipper(); }, &skips, "1", "lose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shows);
        c.change();
        // No frame is run after the change, so the text, clip and sound must all be updated within
        // the economy call.
        EXPECT_EQ(c.widget->text->text(), c.shows);
        EXPECT_EQ(c.widget->animation->lastPlayed(), c.clip);
        EXPECT_TRUE(c.widget->display->gameObject().GetComponent<SoundSource>()->IsPlaying());
    }
    // Neither the starting 50 coins nor the 1049 spent affect experience, which counts just the
    // 1000 gained.
    EXPECT_EQ(PofoLevel::GetSavedExp(), 1000);  // the button's coins are experience too
}

TEST_F(Currency, UnreadableShownTextCountsAsAGainAndOnlyTheLastWidgetListens) {
    Widget first = Make<EconomyDisplay>("First");
    Widget second = Make<EconomyDisplay>("Second");
    // The display picks its clip by comparing with the number it shows. Words give it nothing to
    // compare, so a drop from 50 to 40 plays the gain clip.
    second.text->SetText("muchas");
    EconomySystem::TakeCurrency("Money", 10);
    EXPECT_EQ(second.animation->lastPlayed(), "gain");
    EXPECT_EQ(second.text->text(), "40");
    EXPECT_EQ(first.text->text(), "50");  // stale until shown again

    // Disabling a widget empties the slot even though another registered since.
    first.display->gameObject().SetActive(false);
    EXPECT_FALSE(EconomySystem::OnMoneyChanged);
    // The balance rises to 41, but with the slot empty the second widget keeps showing 40.
    EconomySystem::AddMoney(1);
    EXPECT_EQ(second.text->text(), "40");
}

}  // namespace
}  // namespace shelltest
