// One frame of Angry Pofo while a level collapses: the castle is blown apart by the bomb and
// its blocks tumble, hit each other and break. The level is rebuilt and blown again every
// two seconds of play, so every frame measured is part of a collapse.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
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
    for (int i = 0; i < 10; ++i) World::RunFrame(1.0 / 60);
    AngryBombPowerup* bomb = game.activePofo->GetComponent<AngryBombPowerup>();
    bomb->transform().SetPosition({game.levelPoint.x - 1.5f, game.levelPoint.y + 1.f, 0.f});
    bomb->Explode(game.GetAllRbs());
}

void BM_AngryCollapseFrame(benchmark::State& state) {
    Log::SetStderr(false);
    World::Clear();
    Tweens::KillAll();
    Time::Reset();
    Random::Seed(15);
    GameObject::Create("Stats").AddComponent<GameplayStats>();
    AngryContent content = AngryContent::Load("minigames/angry.json");
    const int castle = int(content.levels.size()) - 1;
    AngryPofo& game = BuildAngryWorld(content);
    Blow(game, castle);
    int frame = 0;
    for (auto _ : state) {
        World::RunFrame(1.0 / 60);
        if (++frame % 120 == 0) {
            state.PauseTiming();
            Blow(game, castle);
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = double(game.GetAllRbs().size());
    World::Clear();
    Tweens::KillAll();
}
BENCHMARK(BM_AngryCollapseFrame)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
