// One frame of Pofo Car (and Pofo Moto) at speed: the whole scene with its screens, the
// vehicle on its wheel joints driving over the hills with the accelerator held, pickups
// over the road and the road leap-frogging ahead.
#include <benchmark/benchmark.h>

#include "MinigameBench.h"
#include "engine/core/GameObject.h"
#include "engine/input/Inject.h"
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
    bench::ResetWorld(8, 1920, 1080);
    DriveLook look;
    look.id = moto ? kMotoId : kCarId;
    look.contentFile = moto ? "minigames/moto.json" : "minigames/car.json";
    look.body = moto ? &art::MotoBody() : &art::CarBody();
    look.moto = moto;
    BuildDriveScene(look);
    MinigameMenu::instance->PlayButton();  // the power-up offer runs out after 5 s
    InputInjector::PressKey("right");
    bench::RunFrames(60 * 14);
    bench::TimeFrames(state);
    state.counters["x"] = DriveCar::instance ? DriveCar::instance->transform().position().x : 0.0;
    state.counters["moved"] = InfiniteTerrainAccomodator::instance ? InfiniteTerrainAccomodator::instance->timesMoved : 0;
    InputInjector::ReleaseKey("right");
    bench::EndWorld();
}
BENCHMARK(BM_DriveFrame)->Arg(0)->Arg(1)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
