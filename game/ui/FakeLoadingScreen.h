#pragma once
// The start-up loading screen of the first scene: a progress bar paced by timers, except for
// one real wait another part can install (the voice-model fetch), whose progress is shown as
// text. Shown once per run; entering the first scene again closes it at once. While it is up
// the sound is muted and ordinary pop-ups are held back.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace pofo {

class FakeLoadingScreen : public engine::Component {
public:
    static constexpr const char* kLoadingText = "CARGANDO...";
    static constexpr float kFillSeconds = 3.f;

    // Scene data.
    engine::GameObject* loadingScreen = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Text* progressText = nullptr;
    engine::GameObject* song = nullptr;  // switched on when the screen closes
    engine::Event<> onClose;

    static FakeLoadingScreen* instance() { return instance_.get(); }
    static inline bool isFirstOpen = true;
    // What the screen waits for, and the text shown meanwhile. Install them from an object of
    // the first scene (its Awake or Start): each launch starts with none.
    static inline std::function<bool()> condition;
    static inline std::function<std::string()> progressOnCondition;

    // True once the screen has closed in this run, and whenever no screen exists.
    static bool hasPassedLoadingScreen() { return passed_ || !instance(); }
    // A new run: not shown, not passed, no condition.
    static void ResetForLaunch();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Hides the screen, unmutes, starts the song and raises onClose.
    void CloseScreen();

private:
    engine::Routine Opening();
    void SetBar(float value);
    float bar() const;
    void SetProgress(const std::string& text);
    void ShowConditionProgress();

    static inline engine::Ref<FakeLoadingScreen> instance_;
    static inline bool passed_ = false;
};

}  // namespace pofo
