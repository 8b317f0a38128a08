#pragma once
// Small camera and decoration helpers the arcade scenes share.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Transform;
struct Drawing;
}  // namespace engine
namespace engine::ui {
class Image;
}

namespace pofo {

// Follows a target after each frame, at once (lerpVel <= 0) or easing.
class BasicFollow : public engine::Component {
public:
    enum class Axes { XYZ, X, Y, Z };
    engine::Transform* target = nullptr;
    engine::Vec3 offset{};
    float lerpVel = -1.f;
    Axes axes = Axes::XYZ;  // BasicFollow keeps y at the offset; one-axis follows keep the others
    void LateUpdate() override;
};

// Moves up to the target's x (plus offset) whenever it falls behind, never back.
class MoveXAlwaysForward : public engine::Component {
public:
    engine::Transform* target = nullptr;
    float offset = 0;
    void LateUpdate() override;
};

// A random background when activated; ChangeBackground picks another and may mirror it.
class BackgroundRotator : public engine::Component {
public:
    engine::ui::Image* image = nullptr;
    std::vector<const engine::Drawing*> backgrounds;
    void OnEnable() override;
    void ChangeBackground();
    int current() const { return current_; }

private:
    void Show(int index, bool mirrored);
    int current_ = -1;
};

// Bobs up and down around where it started.
class SineHeightDeco : public engine::Component {
public:
    float speed = 1.f;
    float amplitude = 0.25f;
    void Start() override;
    void Update() override;

private:
    float startY_ = 0;
};

// Grows from nothing with a little overshoot when activated.
class PopEffect : public engine::Component {
public:
    float delay = 0;
    float time_ = 0.25f;
    void OnEnable() override;
};

// A random place in a rectangle when activated.
class RandomPos : public engine::Component {
public:
    engine::Vec2 upLeft{-1, 1};
    engine::Vec2 downRight{1, -1};
    void OnEnable() override;
};

}  // namespace pofo
