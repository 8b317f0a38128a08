#pragma once
// The full-screen black overlay the event fades through between its screens.
#include <functional>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

class SoundSource;

class SquidGameTransition : public engine::Component {
public:
    using Action = std::function<void()>;
    static constexpr float kFadeSeconds = 1.5f;
    static constexpr float kAudioFadeSeconds = 1.4f;

    engine::ui::CanvasGroup* canvasGroup = nullptr;  // on the overlay object

    static SquidGameTransition* instance;

    // Alpha 0 -> 1 (with `audio` fading out); at full black runs `done`, then fades back in
    // when `fadeBack`, else hides the overlay at once.
    void FadeToBlack(SoundSource* audio, Action done, bool fadeBack);
    void FadeFromBlack(Action done);
    void FadeOutAudio(SoundSource* audio, float seconds);
    float alpha() const;

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ToBlack(SoundSource* audio, Action done, bool fadeBack);
    engine::Routine FromBlack(Action done);
    engine::Routine AudioOut(SoundSource* audio, float seconds);
    void Show(bool on, float alpha);
};

}  // namespace pofo
