#pragma once
// Swipes from the held touch: samples of its x (or y) within the last 0.15 s; a move past the
// sensitivity (scaled to the screen's width) reports a direction once.
#include <deque>

#include "engine/core/Component.h"

namespace pofo {

enum class SwipeDirectionX { DontMove = 0, Left = 1, Right = 2 };
enum class SwipeDirectionY { DontMove = 0, Down = 1, Up = 2 };

class SwipeInput : public engine::Component {
public:
    float swipeSensitivity = 10.f;
    float inputBufferTime = 0.15f;
    std::deque<float> inputBuffer;
    double lastInputTime = 0;

    float adjustedSensitivity() const;
    // -1, 0 or 1 along the axis; the samples are cleared when a swipe is reported.
    int GetSwipeSign();

    void OnEnable() override { inputBuffer.clear(); }
    void OnDisable() override { inputBuffer.clear(); }
    void Update() override;

protected:
    virtual float Coordinate(float x, float y) const = 0;
};

class SwipeXInput : public SwipeInput {
public:
    static inline SwipeXInput* Instance = nullptr;
    SwipeDirectionX GetSwipeDirectionX();
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

protected:
    float Coordinate(float x, float) const override { return x; }
};

class SwipeYInput : public SwipeInput {
public:
    static inline SwipeYInput* Instance = nullptr;
    SwipeDirectionY GetSwipeDirectionY();
    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

protected:
    float Coordinate(float, float y) const override { return y; }
};

}  // namespace pofo
