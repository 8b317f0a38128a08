#pragma once
// The house's invitation card to the event: level 20 opens it, and low energy keeps the
// player home with the tired notice.
namespace engine {
class GameObject;
}

namespace pofo {

class SquidGameCardButton {
public:
    static constexpr int kMinLevel = 20;
    static constexpr float kMinEnergy = 0.15f;
    static void OnClick();
    // Called when the invitation is accepted.
    static void Accept();
};

// The card on the house screen, wired to OnClick.
void BuildSquidGameCard(engine::GameObject& canvas);

}  // namespace pofo
