// One frame of Pofo Car (and Pofo Moto) at speed: the whole scene with its screens, the
// vehicle on its wheel joints driving over the hills with the accelerator held, pickups
// over the road and the road leap-frogging ahead.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Inject.h"
#include "engine/input/Screen.h"
#include "engine/tween/Tween.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/car/DriveArt.h"
#include "game/minigames/games/car/DriveCar.h"
#include "game/minigames/games/car/DriveScene.h"
#include "game/minigames/games/car/InfiniteTerrainAccomodator.h"

using namespace engine;
using namespace pofo;

namespace {

void BM_DriveFrame(benchmark::State& state) {
    const bool moto = state.range(0) != 0;
    Log::SetStderr(false);
    World::Clear();
    Tweens::KillAll();
    Time::Reset();
    Input::Reset();
    Screen::SetSize(1920, 1080);
    Random::Seed(8);
    DriveLook look;
    look.id = moto ? kMotoId : kCarId;
    look.contentFile = moto ? "minigames/moto.json" : "minigames/car.json";
    look.body = moto ? &art::MotoBody() : &art::CarBody();
    look.moto = moto;
    BuildDriveScene(look);
    MinigameMenu::instance->PlayButton();  // the power-up offer runs out after 5 s
    InputInjector::PressKey("right");
    for (int i = 0; i < 60 * 14; ++i) World::RunFrame(1.0 / 60);
    for (auto _ : state) World::RunFrame(1.0 / 60);
    state.counters["x"] = DriveCar::instance ? DriveCar::instance->transform().position().x : 0.0;
    state.counters["moved"] = InfiniteTerrainAccomodator::instance ? InfiniteTerrainAccomodator::instance->timesMoved : 0;
    InputInjector::ReleaseKey("right");
    World::Clear();
    Tweens::KillAll();
}
BENCHMARK(BM_DriveFrame)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
