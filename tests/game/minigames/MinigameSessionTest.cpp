// The shared minigame session: entry and its energy gate, score multipliers, the ramp and the
// pause, the game-over panel (revive window, results, record, payout, coins x2, once only),
// power-ups, the two clocks, and the scene data checks.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "MinigameFixture.h"
#include "engine/ui/Slider.h"
#include "game/minigames/framework/ArcadeGames.h"
#include "game/minigames/framework/CountScore.h"
#include "game/minigames/framework/DificultyIncreasing.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GamePowerups.h"
#include "game/minigames/framework/IncreasingScoreStats.h"
#include "game/minigames/framework/MinigameSettings.h"
#include "game/minigames/framework/PauseMenu.h"
#include "game/core/SceneManagerUtils.h"
#include "game/minigames/framework/TimeToGameOver.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/art/Icons.h"
#include "game/pet/NeedBar.h"

namespace minigametest {
namespace {

constexpr const char* kOk = "PopUpCanvas/PopUp/Frame/Panel/OkButton";

// Brackets the energy gate from both sides: 0.149 is refused with a pop-up and leaves the house
// active, while 0.15 is let in, so the limit itself counts as rested.
TEST_F(MinigameFixture, TheArcadeLetsOnlyARestedPofoIn) {
    PlayerStatusBars::instance->energyBar->SetFillAmount(0.149f);
    EXPECT_FALSE(ArcadeGames::LoadGame(1));
    Frames(20);
    EXPECT_EQ(PopUpManager::instance()->Describe().substr(0, 13), "POFO CANSADO!");
    EXPECT_EQ(SceneManager::activeScene().name(), "House");

    PopUpManager::instance()->Hide();
    PlayerStatusBars::instance->energyBar->SetFillAmount(0.15f);
    EXPECT_TRUE(ArcadeGames::LoadGame(1));
    Frame();
    EXPECT_EQ(SceneManager::activeScene().name(), "TestGame");
    EXPECT_EQ(MinigameMenu::openParams.Item2, 0);
    EXPECT_TRUE(MinigameMenu::isMenuOpen());
}

// Follows one lost game from taps to payout. The revive window is left to run out by itself, so
// the move to the results comes from the countdown and not from a button.
TEST_F(MinigameFixture, ScoreSevenLostThenRevivePassesThenResultsPayAndRecord) {
    OpenGame();
    Prefs::SetFloat("Happiness", 0.2f);
    const int coins = EconomySystem::GetCurrentMoney();
    Play();
    // Input is ignored on the start menu; in play every tap is a point.
    for (int i = 0; i < 7; ++i) Tap("MinigameCanvas/Playfield/Tap");
    EXPECT_EQ(GameplayStats::instance->score, 7);
    EXPECT_EQ(TextAt("MinigameCanvas/Gameplay/Score"), "PUNTAJE:\n7");

    MinigameMenu::GameOver();
    Frame();
    std::string counted;
    // The 300-frame limit makes a stuck countdown fail the checks below instead of hanging the
    // test.
    for (int i = 0; i < 5 * 60 && GameOverPanel::instance->phase() == "revive"; ++i) {
        std::string shown = TextAt("MinigameCanvas/GameOver/MoreTime/Card/Timer/Value");
        // The label is sampled once a frame but kept only when its last character changes, so 60
        // identical readings of "5" add one digit. The expected "54321" also shows that no 0
        // appears before the results.
        if (counted.empty() || counted.back() != shown.back()) counted += shown;
        Frame();
    }
    EXPECT_EQ(counted, "54321");
    EXPECT_EQ(GameOverPanel::instance->phase(), "results");
    Seconds(3);
    EXPECT_EQ(GameplayStats::instance->score, 7);
    EXPECT_EQ(TextAt("MinigameCanvas/GameOver/Over/Card/Score"), "PUNTAJE:\n7");
    EXPECT_EQ(TextAt("MinigameCanvas/GameOver/Over/Card/Record"), "RECORD:\n7");
    EXPECT_EQ(Prefs::GetInt("Minigame1_Highscore"), 7);
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), coins + 4);  // ceil(7 / 2)
    EXPECT_EQ(TextAt("MinigameCanvas/GameOver/Over/Card/Money/Amount"), "+4");
    // The 7 points add 7/15 to the starting 0.2, giving about 0.667. Starting low leaves room
    // below 1 for the gain to show in full.
    EXPECT_NEAR(Prefs::GetFloat("Happiness"), 0.2f + 7.f / 15.f, 1e-5);
    EXPECT_TRUE(Shown("MinigameCanvas/GameOver/Confetti"));

    // Opened again while its results show: nothing runs twice.
    screens.gameOver->gameObject().SetActive(false);
    screens.gameOver->gameObject().SetActive(true);
    // Calls the two steps directly as well as through reactivation. A second payout would leave
    // the balance at coins + 8 instead of coins + 4.
    screens.gameOver->SkipTimer();
    screens.gameOver->CountMoney();
    Seconds(3);
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), coins + 4);
}

// Checks that the key is absent, not merely 0: a zero score must not write a record at all.
// Happiness stays at 0.6 for the same score, and Skip is tapped to avoid waiting out the revive
// window.
TEST_F(MinigameFixture, AScoreOfZeroPaysNothingAndSetsNoRecord) {
    OpenGame();
    Prefs::SetFloat("Happiness", 0.6f);
    const int coins = EconomySystem::GetCurrentMoney();
    Play();
    MinigameMenu::GameOver();
    Frame();
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Skip");
    Seconds(3);
    EXPECT_EQ(TextAt("MinigameCanvas/GameOver/Over/Card/Score"), "PUNTAJE:\n0");
    EXPECT_EQ(TextAt("MinigameCanvas/GameOver/Over/Card/Money/Amount"), "+0");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), coins);
    EXPECT_FALSE(Prefs::HasKey("Minigame1_Highscore"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Happiness"), 0.6f);
}

// The score of 7 pays 4 coins at the fixture's ratio of 2, and doubling pays the same 4 again. Of
// the two tokens added one is left, so the second payment costs exactly one, and the button then
// goes away so it cannot be bought twice.
TEST_F(MinigameFixture, CoinsTwiceForASkipTokenPayOnceMore) {
    OpenGame();
    const int coins = EconomySystem::GetCurrentMoney();
    Play();
    GameplayStats::instance->AddScore(7);
    MinigameMenu::GameOver();
    Frame();
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Skip");
    Seconds(3);
    // Without a token and offline nothing happens, and the button stays.
    Tap("MinigameCanvas/GameOver/Over/Card/Double");
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), coins + 4);
    EXPECT_TRUE(Shown("MinigameCanvas/GameOver/Over/Card/Double"));
    EconomySystem::AddSkippers(2);
    Tap("MinigameCanvas/GameOver/Over/Card/Double");
    Seconds(2);
    EXPECT_EQ(EconomySystem::GetCurrentMoney(), coins + 8);
    EXPECT_EQ(TextAt("MinigameCanvas/GameOver/Over/Card/Money/Amount"), "+8");
    EXPECT_FALSE(Shown("MinigameCanvas/GameOver/Over/Card/Double"));
    EXPECT_EQ(EconomySystem::GetCurrentSkippers(), 1);
}

// The listener calls StartTimer a second time on the same stats object, as a game does after a
// revive. That call must replace the loop from the first start, not add another beside it.
TEST_F(MinigameFixture, ReviveGoesBackToPlayWithOneScoreLoop) {
    // Must be set before OpenGame, since the scene builder reads the options while loading. The
    // cast below confirms that the score object is the timed kind.
    options.increasingScore = true;
    OpenGame();
    Play();
    auto* stats = dynamic_cast<IncreasingScoreStats*>(GameplayStats::instance);
    ASSERT_NE(stats, nullptr);
    screens.gameOver->onRevive.AddListener([stats] { stats->StartTimer(); });
    stats->StartTimer();
    // The extra 0.05 s puts the reading clear of the third tick, so rounding in the frame steps
    // cannot drop a point. The 4.02 s after the revive does the same.
    Seconds(3.05);
    const int before = stats->score;
    EXPECT_EQ(before, 3);
    MinigameMenu::GameOver();
    Frame();
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/GameOver/MoreTime/Card/Revive");
    EXPECT_FALSE(GameOverPanel::isGameOver());
    EXPECT_EQ(GameOverPanel::instance->phase(), "none");
    stats->score = 0;
    Seconds(4.02);
    // One point a second: a second loop would have doubled it.
    EXPECT_EQ(stats->score, 4);
}

// The two multipliers combine by multiplication: one point becomes 3 in the job game, 2 with the
// doubler and 3 x 2 = 6 with both.
TEST_F(MinigameFixture, PointsCountThreeTimesInTheJobGameAndTwiceWithTheDoubler) {
    OpenGame();
    struct Case {
        bool job, doubled;
        int points;
    } cases[] = {{false, false, 1}, {true, false, 3}, {false, true, 2}, {true, true, 6}};
    for (const Case& c : cases) {
        MinigameMenu::openParams.Item1 = c.job;
        GameplayStats::instance->score = 0;
        GameplayStats::instance->doubleScore = c.doubled;
        GameplayStats::instance->AddScore(1);
        EXPECT_EQ(GameplayStats::instance->score, c.points) << c.job << c.doubled;
    }
    // The last case leaves both multipliers on, so 100 points count as 600. Only 7 fit below the
    // int maximum, and the score must stop there rather than wrap to a negative number.
    GameplayStats::instance->score = 2147483640;
    GameplayStats::instance->AddScore(100);
    EXPECT_EQ(GameplayStats::instance->score, 2147483647);
}

// Twenty steps of 0.02 take the clock from 1 to 1.4. Pausing sets the scale to 0, and resuming
// must bring back the ramped speed and not plain 1.
TEST_F(MinigameFixture, TheRampSpeedsTheClockAndThePauseKeepsIt) {
    OpenGame();
    Play();
    for (int i = 0; i < 20; ++i) DificultyIncreasing::IncreaseDificulty();
    EXPECT_NEAR(Time::timeScale(), 1.4f, 1e-4);
    Tap("MinigameCanvas/Gameplay/Pause");
    EXPECT_EQ(Time::timeScale(), 0.f);
    Tap("MinigameCanvas/Pause/Card/Resume");
    EXPECT_NEAR(Time::timeScale(), 1.4f, 1e-4);
    // Opened while an ad had the clock stopped: resuming must not leave the game frozen.
    Time::SetTimeScale(0.f);
    Tap("MinigameCanvas/Gameplay/Pause");
    Tap("MinigameCanvas/Pause/Card/Resume");
    EXPECT_EQ(Time::timeScale(), 1.f);
    // The ramp has a ceiling.
    for (int i = 0; i < 1000; ++i) DificultyIncreasing::IncreaseDificulty();
    EXPECT_EQ(Time::timeScale(), DificultyIncreasing::kMaxClockSpeed);
}

TEST_F(MinigameFixture, APowerupForASkipTokenIsConfirmedThenDoublesThePoints) {
    // The action looks up the stats instance when the power-up is applied, because none exists for
    // this game until the scene has been built.
    options.powerups = {{"PUNTOS x2", &art::CoinIcon(), [] { GameplayStats::instance->DoubleScore(); }}};
    OpenGame();
    EconomySystem::AddSkippers(1);
    Tap("MinigameCanvas/StartMenu/Card/Play");
    EXPECT_TRUE(Shown("MinigameCanvas/Powerups"));
    EXPECT_FALSE(Shown("MinigameCanvas/Gameplay"));
    Tap("MinigameCanvas/Powerups/Card/Option0/Take");
    Frames(20);
    EXPECT_EQ(PopUpManager::instance()->Describe(),
              "POWERUP ACTIVADO! | Activaste el powerup para esta partida! | COMENZAR!");
    // The game waits for the button, however long that takes.
    Seconds(8);
    EXPECT_FALSE(Shown("MinigameCanvas/Gameplay"));
    Tap(kOk);
    Seconds(0.5);
    EXPECT_TRUE(Shown("MinigameCanvas/Gameplay"));
    EXPECT_TRUE(Shown("MinigameCanvas/Gameplay/Powerup/Icon"));
    EXPECT_FALSE(Shown("MinigameCanvas/Powerups"));
    GameplayStats::instance->AddScore(1);
    EXPECT_EQ(GameplayStats::instance->score, 2);
}

TEST_F(MinigameFixture, ThePowerupCountdownRunsOutIntoAPlainGame) {
    options.powerups = {{"PUNTOS x2", &art::CoinIcon(), [] { GameplayStats::instance->DoubleScore(); }}};
    OpenGame();
    Tap("MinigameCanvas/StartMenu/Card/Play");
    Seconds(4.5);
    EXPECT_FALSE(Shown("MinigameCanvas/Gameplay"));
    Seconds(1);
    EXPECT_TRUE(Shown("MinigameCanvas/Gameplay"));
    EXPECT_FALSE(Shown("MinigameCanvas/Gameplay/Powerup/Icon"));
    GameplayStats::instance->AddScore(1);
    EXPECT_EQ(GameplayStats::instance->score, 1);
}

TEST_F(MinigameFixture, TheTextClockReadsMinutesAndEndsTheGameAfterNinetyOneSeconds) {
    OpenGame();
    Play();
    GameObject& holder = GameObject::Create("Clock", &screens.playfield->transform());
    // The holder stays inactive while it is put together, so the timer has its text assigned
    // before it first runs.
    holder.SetActive(false);
    auto& clockText = holder.AddComponent<engine::ui::Text>();
    auto& timer = holder.AddComponent<TimeToGameOver>();
    timer.timerText = &clockText;
    holder.SetActive(true);
    Frame();
    EXPECT_EQ(clockText.text(), "TIEMPO:\n01:30");
    // The clock starts at 01:30 but the game goes on through the second in which it has run down:
    // not over at about 90.5 s, over at about 91.1 s.
    Seconds(90.5);
    EXPECT_FALSE(GameOverPanel::isGameOver());
    Seconds(0.6);
    EXPECT_TRUE(GameOverPanel::isGameOver());
    EXPECT_EQ(TimeToGameOver::Format(75), "TIEMPO:\n01:15");
}

TEST(MinigameRules, CountStepsNamesBarColoursAndSceneData) {
    EXPECT_EQ(CountStep(100, 0.73333335f), 1);
    // Larger totals count up in bigger steps, so 120000 moves by 1000 where 100 moves by 1 over
    // the same duration.
    EXPECT_EQ(CountStep(120000, 0.73333335f), 1000);
    EXPECT_EQ(CountStep(1, 0.8f), 1);
    EXPECT_EQ(GameOverPanel::CoinsFor(7, 2.f), 4);
    EXPECT_EQ(GameOverPanel::CoinsFor(0, 2.f), 0);
    // Coins are the score divided by the ratio, rounded up. Dividing by 0.5 doubles the largest
    // int, so the result is capped instead of overflowing.
    EXPECT_EQ(GameOverPanel::CoinsFor(2147483647, 0.5f), 2147483647);

    const std::pair<int, const char*> names[] = {{0, "MainMenu"},        {12, "Pofo Futbol"}, {16, "Pofo Moto"},
                                                 {17, "NOT REGISTERED"}, {24, "NOT REGISTERED"}, {26, "Pofo Crash"},
                                                 {28, "Pofo Miner"},     {29, "NOT REGISTERED"}, {-1, "NOT REGISTERED"}};
    for (auto& [id, name] : names) EXPECT_EQ(SceneManagerUtils::GetSceneName(id), name) << id;

    // Compares red, green and blue to within 0.01, about 2.5 steps of 255, and ignores alpha.
    auto near = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
    };
    // The bar goes from red at 0 through yellow at the midpoint 45 to green at 90.
    EXPECT_TRUE(near(TimeToGameOverBar::FillColor(0), engine::Color::Rgb(255, 0, 0)));
    EXPECT_TRUE(near(TimeToGameOverBar::FillColor(45), engine::Color::Rgb(255, 235, 4)));
    EXPECT_TRUE(near(TimeToGameOverBar::FillColor(90), engine::Color::Rgb(0, 255, 0)));
}

// Each bad field is reported once and falls back to its default, while a missing field falls back
// without an error. One wrong entry discards the whole song list: "A" beside 4 gives the three
// defaults, not one song. A top-level array counts as a single error.
TEST(MinigameRules, SceneDataWithABadRatioOrNoSongsKeepsTheDefaults) {
    // The process id keeps test runs going on at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("pofo-minigame-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "minigames");
    setenv("POFO_CONTENT_DIR", dir.c_str(), 1);
    struct Case {
        const char* json;
        int errors;
        float ratio;
        size_t songs;
    } cases[] = {
        {R"({"scoreMoneyRatio": 3, "songs": ["A"]})", 0, 3.f, 1},
        {R"({"scoreMoneyRatio": 0, "songs": []})", 2, 1.f, 3},
        {R"({"scoreMoneyRatio": -2, "songs": ["A", 4]})", 2, 1.f, 3},
        {R"({"scoreMoneyRatio": "x", "powerupSeconds": 0})", 2, 1.f, 3},
        {R"([1, 2])", 1, 1.f, 3},
    };
    for (const Case& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it. Opening it also truncates the previous case's file.
        std::ofstream(dir / "minigames/t.json") << c.json;
        std::vector<std::string> errors;
        MinigameSettings s = MinigameSettings::Load("minigames/t.json", 5, errors);
        EXPECT_EQ(int(errors.size()), c.errors) << c.json;
        EXPECT_EQ(s.scoreMoneyRatio, c.ratio) << c.json;
        EXPECT_EQ(s.songs.size(), c.songs) << c.json;
        // None of the cases gives a title, so this one comes from the id 5 passed to Load, even
        // when the JSON is rejected.
        EXPECT_EQ(s.title, "Cyber Pofo");
    }
    // The variable belongs to the whole process; left set, it would point later tests at a
    // directory that is about to be deleted.
    unsetenv("POFO_CONTENT_DIR");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace minigametest
