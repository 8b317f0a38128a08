#pragma once
// Casual play or the tournament: restored from "FutSelectedGameMode" (anything but 1 reads as
// casual), saved when changed, and each mode's objects shown only in that mode.
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace pofo {

class FutbolGameMode : public engine::Component {
public:
    enum class GameMode { Casual = 0, Torneo = 1 };
    static inline GameMode currentGameMode = GameMode::Casual;
    static inline FutbolGameMode* instance = nullptr;

    std::vector<engine::GameObject*> casualObjects, tournamentObjects;
    std::function<void()> onChanged;

    static GameMode Saved();
    void SetMode(GameMode mode);
    static bool Tournament() { return currentGameMode == GameMode::Torneo; }

    void Awake() override { instance = this; }
    void Start() override { SetMode(Saved()); }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace pofo
