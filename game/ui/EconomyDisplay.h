#pragma once
// A currency balance on screen: coins here, tickets and skip tokens in the subclasses. It
// refreshes when its currency's change notification fires, animating the number (gain or
// lose) with a sound at a random pitch.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class SoundSource;
class TweenAnimation;

class EconomyDisplay : public engine::Component {
public:
    static constexpr const char* kGain = "gain";
    static constexpr const char* kLose = "lose";

    // Scene data.
    engine::ui::Text* pointsText = nullptr;
    TweenAnimation* textAnimation = nullptr;
    std::string gain = kGain;  // clip names
    std::string lose = kLose;
    SoundSource* economySound = nullptr;  // the one on this object when unset
    // Optional clips for the change sound: set, they pick the source's clip by direction.
    engine::audio::ClipPtr gainSound, loseSound;

    void UpdatePointsText(bool animate);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void SubscribeToEvent();
    virtual int GetCurrentCurrency();
    virtual void UnsubscribeFromEvent();
    // The refresh the notification slot calls.
    void OnChanged() { UpdatePointsText(true); }
};

// The two clips the displays use, as tweens: a bounce with a green flash, a shake with a
// red flash. The label's colour comes back on Stop.
void AddCurrencyClips(TweenAnimation& animation, engine::ui::Text& label);

}  // namespace pofo
