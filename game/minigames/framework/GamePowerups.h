#pragma once
// The power-up menu shown before a game: a few seconds to take one of the scene's power-ups
// for a rewarded ad (or a skip token). One power-up per game; the menu closes when one is
// applied or when the countdown ends, and closing starts the game.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
struct Drawing;
}
namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

class PreviewPowerup;

class GamePowerups : public engine::Component {
public:
    struct Powerup {
        std::function<void()> onPowerupAct;  // applies the effect
        const engine::Drawing* icon = nullptr;
    };
    std::vector<Powerup> powerupEvents;
    PreviewPowerup* previewPowerup = nullptr;
    engine::ui::Text* timeText = nullptr;
    engine::ui::Image* timeFill = nullptr;
    int seconds = 5;
    engine::ui::CanvasGroup* canvasGroup = nullptr;

    void ActivateMenu(std::function<void()> closeAction);
    void ActivatePowerup(int index);
    void CloseMenu() { CloseMenu(nullptr); }
    void CloseMenu(const engine::Drawing* icon);
    bool counting() const { return counting_; }
    float timeLeft() const { return time_; }

    void OnEnable() override;
    void Update() override;

private:
    void Rewarded(int index);
    std::function<void()> onClose_;
    float time_ = 0;
    bool counting_ = false;
    bool closing_ = false;
};

}  // namespace pofo
