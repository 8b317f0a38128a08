// Pofo Moto (minigame 16): Pofo rides a motorbike over the same hills; lighter, quicker to
// lean and quicker to flip.
#include "game/minigames/framework/MinigameRegistry.h"
#include "game/minigames/games/car/DriveArt.h"
#include "game/minigames/games/car/DriveScene.h"

namespace pofo {
namespace {

void BuildMotoScene(engine::Scene&) {
    DriveLook look;
    look.id = kMotoId;
    look.contentFile = "minigames/moto.json";
    look.body = &art::MotoBody();
    look.bodySpriteSize = {4.2f, 2.37f};
    look.bodySpriteOffset = {0.f, 0.25f};
    look.moto = true;
    BuildDriveScene(look);
}

[[maybe_unused]] const bool registered =
    MinigameRegistry::Add({kMotoId, "PofoMoto", BuildMotoScene, RegisterDriveConsoleCommands, /*landscape*/ true});

}  // namespace
}  // namespace pofo
