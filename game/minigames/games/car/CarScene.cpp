// Pofo Car (minigame 8): Pofo drives a little red car over the hills.
#include "game/art/PofoArt.h"
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/games/car/DriveArt.h"
#include "game/minigames/games/car/DriveScene.h"

namespace pofo {
namespace {

void BuildCarScene(engine::Scene&) {
    DriveLook look;
    look.id = kCarId;
    look.contentFile = "minigames/car.json";
    look.body = &art::CarBody();
    look.bodySpriteSize = {4.6f, 2.3f};
    look.bodySpriteOffset = {0.f, 0.45f};
    BuildDriveScene(look);
}

[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kCarId, "PofoCar", BuildCarScene, RegisterDriveConsoleCommands, /*landscape*/ true});

}  // namespace
}  // namespace pofo
