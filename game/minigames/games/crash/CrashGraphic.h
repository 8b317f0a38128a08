#pragma once
// The round on screen: the multiplier climbing along its curve, drawn as a rising line with
// Pofo's marker at its tip, until it crashes at the point drawn when the round started.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
class UiLineRenderer;
}  // namespace engine::ui

namespace pofo {

class TweenAnimation;

class CrashGraphic : public engine::Component {
public:
    static inline CrashGraphic* Instance = nullptr;
    static constexpr int kLinePoints = 13;

    engine::GameObject* pofoPoint = nullptr;  // the marker at the tip
    engine::ui::Image* pofoPointImage = nullptr;
    engine::GameObject* velocityParticles = nullptr;
    engine::ui::Text* multiplierText = nullptr;
    TweenAnimation* multiplierTextAnim = nullptr;
    engine::ui::UiLineRenderer* lineRenderer = nullptr;
    engine::ui::UiLineRenderer* crashLineRenderer = nullptr;
    engine::Event<> onStart, onCrash;
    bool isGameStarted = false;
    float crashPoint = 1.f;
    float timer = 0;
    float timeToCrash = 1.f;
    float maxWinnableMultiplier = 14.f;
    int lastRounded = -1;

    void StartGame();
    float GetCurrentMultiplier() const;
    void Crash(float multiplier);
    float GetCrashPoint() const { return crashPoint; }
    float GetTimeToCrash() const { return timeToCrash; }
    bool IsGameStarted() const { return isGameStarted; }
    // The normalised climb at p = progress x sampleTop.
    float EvaluateCurve(float progress, float sampleTop) const;
    float GetCrashWidth(float progress) const;   // along the graph, bottom to top marker
    float GetCrashHeight(float progress) const;  // multiplier, 1 to the crash point
    float shownMultiplier() const { return shown_; }
    bool crashed() const { return crashed_; }
    // The label's text for a multiplier, "{0:F2}x".
    static std::string MultiplierLabel(float value);

    void Awake() override { Instance = this; }
    void Start() override;
    void Update() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

private:
    void DrawLine();
    void ShowMultiplier(float value, bool crashed);
    engine::Vec2 GraphSize() const;
    float shown_ = 1.f;
    bool crashed_ = false;
    engine::Vec2 tip_{};
};

}  // namespace pofo
