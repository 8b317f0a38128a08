#pragma once
// Console commands of the house: room, camera, map, light, body, surfaces, furniture.
namespace pofo {
void RegisterHomeConsoleCommands();
}
