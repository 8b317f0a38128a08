/*
 * Runs the matches of a tournament from the first draw to the results. SetMatch() fills the
 * scoreboard and freezes play behind the introduction, EndCutscene() frees the players and starts
 * the clock, and Update() runs it down until match.TimeUp(). Goals go into `match`, which answers
 * through the callbacks set in Awake(): a win asks for the next match, a loss ends the game, a
 * draw announces the golden goal. After a loss, Replay() or Results() settles lostAt_.
 */
#include "game/minigames/games/futbol/TournamentManager.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameSongs.h"
#include "game/minigames/games/futbol/FutbolArt.h"
#include "game/core/FutbolTeam.h"
#include "game/minigames/games/futbol/GameTeamShirt.h"
#include "game/minigames/games/futbol/SoccerBall.h"
#include "game/minigames/games/futbol/SoccerController.h"
#include "game/ui/PopUpManager.h"

namespace pofo {
namespace {

// Changes plain a to z alone; the bytes of accented letters pass through as they are.
std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

void Set(engine::ui::Text* t, const std::string& text) {
    if (t) t->SetText(text);
}

}  // namespace

void TournamentManager::Awake() {
    instance = this;
    match.onWin = [this] {
        Decided();
        // The gold cup is the final's win itself, counted once, when it is decided.
        TournamentCups::CalculateGoldenCup(match.currentMatch);
        AskNextMatch();
    };
    match.onLose = [this] {
        Decided();
        // Kept because the cup for this stage is counted later, in Results(), and a revive can
        // still cancel it.
        lostAt_ = match.currentMatch;
        MinigameMenu::GameOver();
    };
    match.onDraw = [this] {
        Set(timerText, "<color=#FFCF00>GOL DE ORO</color>");
        if (goldenGoalOverlay) goldenGoalOverlay->SetActive(true);
    };
}

void TournamentManager::OnDestroy() {
    // Another manager may have taken the slot in its own Awake(); that one must stay registered.
    if (instance == this) instance = nullptr;
}

void TournamentManager::Begin() {
    const FutbolTeam pet = FutbolTeams::Saved();
    const std::function<float()> r = random ? random : [] { return engine::Random::value(); };
    if (enemyShirt) enemyShirt->Wear(draw.GetRandomTeam(pet, r));
    SetMatch();
}

void TournamentManager::SetMatch() {
    const FutbolTeam pet = playerShirt ? playerShirt->GetTeam() : FutbolTeams::Saved();
    const FutbolTeam rival = enemyShirt ? enemyShirt->GetTeam() : draw.currentTeam;
    Set(matchClasification, Upper(TournamentStages::Name(match.currentMatch)));
    Set(playerName, FutbolTeams::Label(pet));
    Set(enemyName, FutbolTeams::Label(rival));
    if (playerImage) playerImage->SetDrawing(art::FutbolFlag(int(pet)));
    if (enemyImage) enemyImage->SetDrawing(art::FutbolFlag(int(rival)));
    if (goldenGoalOverlay) goldenGoalOverlay->SetActive(false);
    // The points restart before ShowPoints() reads them for the scoreboard.
    match.RestartPoints();
    if (onTeamsChanged) onTeamsChanged();
    ShowPoints();
    secondsLeft = float(kMatchSeconds);
    ShowClock();
    Freeze();
    if (ball) ball->ResetBall();
    if (intro) intro->SetActive(true);
}

void TournamentManager::EndCutscene() {
    if (intro) intro->SetActive(false);
    for (SoccerController* c : {pofo, enemy})
        if (c) c->ResetPosition();
    if (ball) ball->ResetBall();
    StartTimer(kMatchSeconds);
}

void TournamentManager::StartTimer(int seconds) {
    secondsLeft = float(seconds);
    // Forgets the second on display, so ShowClock() writes the text even if the number has not
    // changed.
    shownSecond_ = -1;
    match.StartTimer();
    ShowClock();
}

void TournamentManager::StopTimer() { match.timerRunning = false; }

void TournamentManager::Update() {
    if (!match.timerRunning) return;
    secondsLeft -= engine::Time::deltaTime();
    if (secondsLeft <= 0.f) {
        secondsLeft = 0.f;
        // The zero is written before TimeUp(), because the golden goal label goes into the same
        // text and has to come last.
        ShowClock();
        match.TimeUp();
        return;
    }
    ShowClock();
}

void TournamentManager::ShowClock() {
    if (match.goldenGoal) return;
    // Rounded up, so 89.2 s left reads as 90 and zero appears when the time is really out. The
    // text is set again when the whole second changes, not on each frame.
    const int s = int(std::ceil(secondsLeft));
    if (s == shownSecond_) return;
    shownSecond_ = s;
    Set(timerText, TournamentStages::Clock(s));
}

void TournamentManager::ShowPoints() {
    const FutbolTeam pet = playerShirt ? playerShirt->GetTeam() : FutbolTeams::Saved();
    const FutbolTeam rival = enemyShirt ? enemyShirt->GetTeam() : draw.currentTeam;
    Set(playerPointsText, FutbolTeams::Label(pet) + ":\n" + std::to_string(match.pPoints));
    Set(enemyPointsText, FutbolTeams::Label(rival) + ":\n" + std::to_string(match.ePoints));
}

void TournamentManager::Freeze() {
    for (SoccerController* c : {pofo, enemy})
        if (c) c->StopMovement();
}

void TournamentManager::Decided() {
    StopTimer();
    Freeze();
}

void TournamentManager::PlayerGoal() {
    if (!ball || !ball->inPlay || match.decided) return;
    const int points = match.AddPlayerPoint();
    if (GameplayStats::instance) GameplayStats::instance->AddScore(points);
    ShowPoints();
    ball->Goal(true);
    for (SoccerController* c : {pofo, enemy})
        if (c) {
            // StopMovement() cancels a pending reset, so it has to come before ResetPosition();
            // the other way round the players would stay frozen.
            c->StopMovement();
            c->ResetPosition(SoccerBall::kReturnSeconds);
        }
    // Comes last: if this goal decides the match, Decided() freezes the players again and cancels
    // the resets queued above.
    match.OnGoldenGoal();
}

// Mirrors PlayerGoal(), but adds nothing to the gameplay score.
void TournamentManager::EnemyGoal() {
    if (!ball || !ball->inPlay || match.decided) return;
    match.AddEnemyPoint();
    ShowPoints();
    ball->EnemyTournamentGoal();
    for (SoccerController* c : {pofo, enemy})
        if (c) {
            c->StopMovement();
            c->ResetPosition(SoccerBall::kReturnSeconds);
        }
    match.OnGoldenGoal();
}

void TournamentManager::AskNextMatch() {
    PopUpParameters p;
    p.closeOnOk = true;
    p.forceChange = true;
    p.showCloseButton = false;
    p.okButtonIsAd = false;
    p.sfxName = "crowdCheering";
    if (match.currentMatch < TournamentStages::kFinal) {
        p.title = "GANASTE EL PARTIDO!";
        p.message = "Ganaste el partido de " + Upper(TournamentStages::Name(match.currentMatch));
        p.buttonText = "Continuar";
        p.buttonAction = [] {
            // Goes through `instance` rather than a captured pointer, so pressing the button after
            // the manager is destroyed does nothing.
            if (instance) instance->StartNextMatch();
        };
    } else {
        p.title = "GANASTE EL TORNEO!";
        p.message = "Ganaste el torneo y ganaste la COPA DE ORO!";
        p.buttonText = "Ok!";
        // The winner's results at once: no revive window.
        p.buttonAction = [] {
            if (MinigameSongs::instance) MinigameSongs::instance->MenuEffects(1.f);
            MinigameMenu::GameOver();
            if (GameOverPanel::instance) GameOverPanel::instance->SkipTimer();
        };
    }
    if (PopUpManager* popups = PopUpManager::instance()) popups->ShowPopUp(p);
}

void TournamentManager::StartNextMatch() {
    const std::function<float()> r = random ? random : [] { return engine::Random::value(); };
    const FutbolTeam rival = draw.GenerateTeam(FutbolTeams::Saved(), r);
    // An Undefined draw leaves the rival in the shirt it already wears. The shirt changes before
    // SetMatch(), which takes the rival's name and flag from it.
    if (enemyShirt && rival != FutbolTeam::Undefined) enemyShirt->Wear(rival);
    match.NextMatch();
    SetMatch();
}

void TournamentManager::Replay() {
    lostAt_ = -1;
    // Both flags must be down before SetMatch(): ShowClock() writes nothing during a golden goal,
    // and goals are ignored once a match is decided. The stage and the rival stay the same.
    match.decided = match.goldenGoal = false;
    SetMatch();
}

void TournamentManager::Results() {
    // A loss counts its cup once the revive window is over unused.
    if (lostAt_ >= 0) TournamentCups::CalculateCups(lostAt_);
    // Back to -1, so a second call does not count the same loss twice.
    lostAt_ = -1;
}

}  // namespace pofo
