#pragma once
// An orthographic 2-D camera: its transform's position is the centre of the view, and
// `orthographicSize` is half the view height in world units. World y points up; the canvas
// the renderer draws on points down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 5.f;
    Color backgroundColor{0.99f, 0.93f, 0.88f, 1.f};
    int depth = 0;  // the lowest-depth enabled camera is the main one

    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera with the lowest depth, or null.
    static Camera* main();

    // Canvas units per world unit for a canvas `canvasHeight` units tall.
    float PixelsPerUnit(float canvasHeight) const { return canvasHeight / (2.f * orthographicSize); }
    Vec2 WorldToCanvas(Vec3 world, Vec2 canvasSize) const;
    Vec3 CanvasToWorld(Vec2 canvas, Vec2 canvasSize) const;

    // A view displacement on top of the transform (camera shake writes it every frame):
    // the view centre moves by `offset` world units and the view rolls `rollDegrees`
    // counter-clockwise. The transform itself stays where game code put it.
    void SetViewShake(Vec2 offset, float rollDegrees) { shakeOffset_ = offset; shakeRoll_ = rollDegrees; }
    Vec2 viewShakeOffset() const { return shakeOffset_; }
    float viewShakeRoll() const { return shakeRoll_; }

private:
    Vec2 shakeOffset_;
    float shakeRoll_ = 0;
};

}  // namespace engine
