#pragma once
// What Pofo's material makes of its colours, shared by the body, eye and mouth drawings.
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Drawing.h"
#include "engine/render/Material.h"

namespace pofo::art {

struct PofoLook {
    engine::Color base;
    engine::Color light;
    engine::Color dark;
    engine::Color outline;
    engine::Color cheek;
    float sick = 0.f;  // 0 well .. 1 very ill
    bool gold = false;
    bool black = false;
    bool hologram = false;
};

PofoLook LookOf(const engine::Material& material);
// Sets the light, dark and outline colours from the base colour.
void DeriveShades(PofoLook& look);

// Every layer is drawn into its own canvas layer so the hologram look can turn it into
// translucent cyan light with scanlines when the layer is laid down.
void BeginLook(engine::Canvas& canvas, const PofoLook& look);
void EndLook(engine::Canvas& canvas, const PofoLook& look);

// The material inputs the body reads; the face layers read these and their own.
std::vector<engine::DrawingInput> BodyInputs();

// The body's outline in the 512 design box.
engine::Path PofoBodyPath();

}  // namespace pofo::art
