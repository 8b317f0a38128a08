// Console of the drive games (Pofo Car, Pofo Moto):
//   drive        x=… y=… tilt=… speed=… input=… moved=… nitro=0|1 magnet=0|1 timer=… items=…
//   drive flip   turns the vehicle over onto its roof
#include <cmath>
#include <string>

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/games/car/DriveCar.h"
#include "game/minigames/games/car/DriveScene.h"
#include "game/minigames/games/car/InfiniteTerrainAccomodator.h"

namespace pofo {
namespace {

std::string State() {
    DriveCar* car = DriveCar::instance;
    InfiniteTerrainAccomodator* terrain = InfiniteTerrainAccomodator::instance;
    if (!car || !terrain) throw engine::ConsoleError("no drive game is open");
    const engine::Vec3 p = car->transform().position();
    const float speed = car->carRb ? car->carRb->velocity().Length() : 0.f;
    const float timer = TimeToGameOverBar::instance ? TimeToGameOverBar::instance->secs : -1.f;
    return "x=" + engine::FormatFixed(p.x, 1) + " y=" + engine::FormatFixed(p.y, 1) +
           " tilt=" + engine::FormatFixed(car->Tilt(), 0) + " speed=" + engine::FormatFixed(speed, 1) +
           " input=" + engine::FormatFixed(car->moveInput, 0) + " moved=" + std::to_string(terrain->timesMoved) +
           " nitro=" + (car->nitroActive() ? "1" : "0") + " magnet=" + (car->hasMagnet ? "1" : "0") +
           " timer=" + engine::FormatFixed(timer, 0) + " items=" + std::to_string(terrain->itemPool.outCount());
}

}  // namespace

void RegisterDriveConsoleCommands() {
    static bool once = false;  // both games share it
    if (once) return;
    once = true;
    engine::Console::Register("drive", "[flip]", [](const engine::Console::Args& a) -> std::string {
        if (a.size() == 1 && a[0] == "flip") {
            State();  // throws when no drive game is open
            DriveCar::instance->FlipOver();
            return "flipped";
        }
        if (!a.empty()) throw engine::ConsoleError("usage: drive [flip]");
        return State();
    });
}

}  // namespace pofo
