#pragma once
// A 2-D camera: its transform's position is the centre of the view and its rotation turns
// the view (z rolls it, x pitches it down, y turns it sideways; a tilted orthographic view
// sees the world's plane foreshortened). Orthographic by default, where `orthographicSize`
// is half the view height in world units. In perspective it looks along its forward axis
// (+z unrotated), and sprites shrink with depth and draw far to near. World y points up; the
// canvas the renderer draws on points down.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Color.h"

namespace engine {

enum class Projection { Orthographic, Perspective };

// Where a world point lands: its canvas point, its distance along the view direction and
// how many canvas units one world unit spans there. Points at or behind the near plane are
// not visible.
struct ProjectedPoint {
    Vec2 canvas;
    float depth = 0;
    float unitScale = 0;
    bool visible = false;
};

class Camera : public Component {
public:
    Projection projection = Projection::Orthographic;
    float orthographicSize = 5.f;
    float fieldOfView = 60.f;  // vertical, degrees (perspective)
    float nearClip = 0.1f;     // world units (perspective)
    Color backgroundColor{0.99f, 0.93f, 0.88f, 1.f};
    int depth = 0;  // the lowest-depth enabled camera is the main one
    // Orthographic: the size at which sprites' pictures are drawn exactly their on-screen
    // size. Zoomed to another size they come in eighth-octave steps of the zoom, so a zoom
    // between poses redraws a few times rather than every frame. 0: always exact.
    float pictureZoomReference = 0.f;

    void OnEnable() override;
    void OnDisable() override;
    // Also leaves the enabled list when destroyed without its hooks (a killed run's world).
    ~Camera() override;

    // The enabled camera with the lowest depth, or null.
    static Camera* main();

    bool perspective() const { return projection == Projection::Perspective; }
    // Canvas units per world unit for a canvas `canvasHeight` units tall (orthographic; in
    // perspective, at one unit of depth).
    float PixelsPerUnit(float canvasHeight) const;
    ProjectedPoint Project(Vec3 world, Vec2 canvasSize) const;
    // How much of one world unit along x and along y shows on the view's plane (1 each
    // unless the view is pitched or turned): an orthographic view squeezes sprites by it.
    Vec2 Foreshortening() const;
    // The view's roll on the canvas: the transform's z angle and the shake's, degrees.
    float ViewRoll() const;
    Vec2 WorldToCanvas(Vec3 world, Vec2 canvasSize) const { return Project(world, canvasSize).canvas; }
    // Orthographic: the point on the plane z = 0 seen there. Perspective: where the view ray through
    // the canvas point meets the ground plane y = 0 (or the point one unit ahead when the
    // ray never meets it).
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
