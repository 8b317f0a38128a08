#pragma once
// The overlay that covers a trip across the map: clouds closing in over the screen and
// opening again in the scene that loads. A trip sets `startTransition`, and the overlay of
// the new scene opens when it starts.
#include <string>

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

class MapTransition : public engine::Component {
public:
    static inline MapTransition* instance = nullptr;
    static inline bool startTransition = false;

    engine::GameObject* overlay = nullptr;  // shown while an animation plays
    engine::ui::CanvasGroup* group = nullptr;
    std::string playing;                    // the last animation started

    void MapEnter();
    void MapExit();
    void MapExitTrans1();
    void MapExitTrans2();
    void ActiveFalse();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Play(const char* name, float from, float to, float seconds);
};

}  // namespace pofo
