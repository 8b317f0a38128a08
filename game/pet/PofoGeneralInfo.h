#pragma once
// The pet's profile card: its name (as plain text, never read for colour tags), following
// every name stored while the card shows, and its level, following every refresh of the level
// badge that was live when the card opened.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class CurrentLevelDisplay;

class PofoGeneralInfo : public engine::Component {
public:
    static constexpr const char* kNoName = "SIN NOMBRE";

    engine::ui::Text* nameText = nullptr;  // scene data
    engine::ui::Text* lvlText = nullptr;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void SetNameText();
    void SetLevelText();
    void ChangeLvlTextTo(int level);

private:
    void Subscribe();
    engine::Ref<CurrentLevelDisplay> badge_;  // the badge listened to, so that one is left
    int listener_ = 0;
    int nameListener_ = 0;
};

}  // namespace pofo
