#pragma once
// The tournament on the pitch: each match's introduction, its 90 s clock, the scoreboard, the
// golden goal, and what a win or a loss leads to (the next stage, the cups, the results).
#include <functional>

#include "engine/core/Component.h"
#include "game/goals/tournament/TournamentRules.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

class GameTeamShirt;
class SoccerBall;
class SoccerController;

class TournamentManager : public engine::Component {
public:
    static inline TournamentManager* instance = nullptr;
    static constexpr int kMatchSeconds = 90;

    // Scene data: the introduction, the clock, the scoreboard and what plays.
    engine::GameObject* intro = nullptr;
    engine::ui::Text* matchClasification = nullptr;
    engine::ui::Text* playerName = nullptr;
    engine::ui::Text* enemyName = nullptr;
    engine::ui::Image* playerImage = nullptr;
    engine::ui::Image* enemyImage = nullptr;
    engine::GameObject* goldenGoalOverlay = nullptr;
    engine::ui::Text* timerText = nullptr;
    engine::ui::Text* playerPointsText = nullptr;
    engine::ui::Text* enemyPointsText = nullptr;
    GameTeamShirt* playerShirt = nullptr;
    GameTeamShirt* enemyShirt = nullptr;
    SoccerBall* ball = nullptr;
    SoccerController* pofo = nullptr;
    SoccerController* enemy = nullptr;
    std::function<float()> random;  // the rivals' draw; the engine's by default
    std::function<void()> onTeamsChanged;  // a new rival: the badges over the pitch

    TournamentMatch match;
    TournamentDraw draw;
    float secondsLeft = 0.f;

    // Play pressed: the first rival and its introduction.
    void Begin();
    void SetMatch();  // the introduction of the current stage
    void EndCutscene();
    void StartTimer(int seconds);
    void StopTimer();
    void PlayerGoal();
    void EnemyGoal();
    void AskNextMatch();
    void StartNextMatch();
    // After a revive: the same match from its start.
    void Replay();
    // The game-over panel went on to the results.
    void Results();
    int lostAt() const { return lostAt_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPoints();
    void ShowClock();
    void Freeze();
    void Decided();
    int shownSecond_ = -1;
    int lostAt_ = -1;  // the stage lost, until its cup is counted or a revive replays it
};

}  // namespace pofo
