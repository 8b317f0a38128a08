// One frame of Angry Pofo while a level collapses: the castle is blown apart by the bomb and
// its blocks tumble, hit each other and break. The level is rebuilt and blown again every
// two seconds of play, so every frame measured is part of a collapse.
#include <benchmark/benchmark.h>

#include "MinigameBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/games/angry/AngryBombPowerup.h"
#include "game/minigames/games/angry/AngryContent.h"
#include "game/minigames/games/angry/AngryPofo.h"
#include "game/minigames/games/angry/AngryScene.h"

using namespace engine;
using namespace pofo;

namespace {

void Blow(AngryPofo& game, int level) {
    game.StartNewLevel(level);
    bench::RunFrames(10);
    AngryBombPowerup* bomb = game.activePofo->GetComponent<AngryBombPowerup>();
    bomb->transform().SetPosition({game.levelPoint.x - 1.5f, game.levelPoint.y + 1.f, 0.f});
    bomb->Explode(game.GetAllRbs());
}

void BM_AngryCollapseFrame(benchmark::State& state) {
    bench::ResetWorld(15);
    GameObject::Create("Stats").AddComponent<GameplayStats>();
    AngryContent content = AngryContent::Load("minigames/angry.json");
    const int castle = int(content.levels.size()) - 1;
    AngryPofo& game = BuildAngryWorld(content);
    Blow(game, castle);
    bench::TimeFrames(state, [&](long frame) {
        if (frame == 0 || frame % 120 != 0) return;
        state.PauseTiming();
        Blow(game, castle);
        state.ResumeTiming();
    });
    state.counters["bodies"] = double(game.GetAllRbs().size());
    bench::EndWorld();
}
BENCHMARK(BM_AngryCollapseFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
