#pragma once
// Pofo's speech bubble: a spinner while an answer is pending, then the sentence being spoken
// for as long as its audio plays.
#include <string>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace pofo {

class AiDialogBox : public engine::Component {
public:
    static constexpr float kSpinDegreesPerSecond = -200.f;

    engine::GameObject* bubble = nullptr;      // shown while talking or waiting
    engine::GameObject* loadingBar = nullptr;  // the spinner
    engine::ui::Text* text = nullptr;

    // Shown: the waiting state or a sentence.
    bool isTalking() const;
    bool isLoading() const;
    const std::string& shownText() const;

    void Loading();
    void Talk(const std::string& sentence, float duration);
    void Hide();

    void Update() override;

private:
    engine::Routine HideAfter(float seconds, int generation);
    int generation_ = 0;
};

}  // namespace pofo
