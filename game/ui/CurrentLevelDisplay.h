#pragma once
// The level badge: Pofo's level and the progress toward the next one. It refreshes whenever
// experience is added and announces a level-up with a pop-up, never on the first refresh
// since the app started.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace pofo {

class CurrentLevelDisplay : public engine::Component {
public:
    engine::ui::Text* lvlDisplay = nullptr;    // scene data
    engine::ui::Image* expFillBar = nullptr;
    // Raised with the level on every refresh (not only on level-ups). Widgets that follow
    // the badge add a listener and remove that same one when they go.
    engine::Event<int> OnLevelUp;

    // The last level any display has seen since the app started; -1 before the first.
    static inline int lastLv = -1;
    static CurrentLevelDisplay* instance() { return instance_.get(); }

    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine Loop();
    static inline engine::Ref<CurrentLevelDisplay> instance_;
};

}  // namespace pofo
