#pragma once
// The desktop ad card's look: a full-screen card over everything with a house advert for
// Pofo, the countdown, and the close button once the countdown is over (closing it earlier
// is not offered, so a rewarded ad always ends with its reward on desktop).
#include "engine/core/Component.h"

namespace engine::ads {
class AdCard;
}
namespace engine::ui {
class Text;
}

namespace pofo {

class AdCardView : public engine::Component {
public:
    // Gives `card` its drawing; installed as the card's open hook.
    static void Attach(engine::ads::AdCard& card);

    void LateUpdate() override;

private:
    engine::ads::AdCard* card_ = nullptr;
    engine::ui::Text* countdown_ = nullptr;
    engine::GameObject* close_ = nullptr;
};

}  // namespace pofo
