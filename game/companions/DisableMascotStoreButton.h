#pragma once
// The companion shop's buttons, off while a bought crate lies in the room.
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

namespace pofo {

class DisableMascotStoreButton : public engine::Component {
public:
    static inline DisableMascotStoreButton* instance = nullptr;
    std::vector<engine::ui::Button*> buttons;

    void EnableButton();
    void DisableButton();
    bool disabled() const { return disabled_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool disabled_ = false;
};

}  // namespace pofo
