#pragma once
// What Pofo Car and Pofo Moto share: the scene of a side-view hill drive, built for one
// vehicle look, and the console command `drive`.
#include <string>

#include "engine/core/Math.h"

namespace engine {
struct Drawing;
}

namespace pofo {

inline constexpr int kCarId = 8;
inline constexpr int kMotoId = 16;

struct DriveLook {
    int id = kCarId;
    std::string contentFile;             // content/… path of the game's json
    const engine::Drawing* body = nullptr;
    engine::Vec2 bodySpriteSize{4.6f, 2.3f};
    engine::Vec2 bodySpriteOffset{0.f, 0.25f};
    bool moto = false;
};

void BuildDriveScene(const DriveLook& look);
void RegisterDriveConsoleCommands();

}  // namespace pofo
