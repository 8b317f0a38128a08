#pragma once
// Pofo's five needs while the house is loaded. They drain with wall-clock time: each frame at
// full speed, the time the app was closed at a quarter speed (on start), the time it spent in
// the background at full speed (on resume). Other scenes reach the needs through the static
// operations, which go to the saved-state store.
#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/render/Color.h"

namespace pofo {

class NeedBar;

class PlayerStatusBars : public engine::Component {
public:
    static inline PlayerStatusBars* instance = nullptr;

    NeedBar* energyBar = nullptr;
    NeedBar* cleanBar = nullptr;
    NeedBar* hungerBar = nullptr;
    NeedBar* healthBar = nullptr;
    NeedBar* happinessBar = nullptr;

    float energyDecreaseSpeed = 0.1f;
    float cleanDecreaseSpeed = 0.05f;
    float hungerDecreaseSpeed = 0.02f;
    float healthDecreaseSpeed = 0.08f;
    float happinessDecreaseSpeed = 0.03f;
    engine::DateTime lastSavedTime;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

    void IncreaseEnergy(float amount);
    void IncreaseClean(float amount);
    void IncreaseHunger(float amount);
    void IncreaseHealth(float amount);
    void IncreaseHappiness(float amount);
    bool IsHungerFull() const;
    void DecreaseStatus(NeedBar& bar, float amount);
    void UpdateStatusBars(float scale);
    void LoadStatusBars();
    void SaveStatusBars();
    void LoadLastSavedTime();
    void SaveLastSavedTime();

    float energy() const;
    float clean() const;
    float hunger() const;
    float health() const;
    float happiness() const;

    static float GetHappiness();
    static float GetCleanness();
    static float GetHealth();
    static float StaticGetHappiness();
    static float StaticGetCleanness();
    static float StaticGetHealth();
    static void StaticSetHappiness(float amount);
    // Adds energy wherever it lives now: the house's bars, or the store outside the house.
    static void StaticIncreaseEnergy(float amount);

    // Red at 0, yellow at 0.5, green at 1.
    static engine::Color BarColor(float fill);

private:
    void SaveAll();
    void Increase(NeedBar* bar, float amount);
    bool loaded_ = false;  // nothing is saved before the stored levels were read
};

}  // namespace pofo
