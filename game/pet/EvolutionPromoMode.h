#pragma once
// The evolution viewer: Pofo flashes into one of its evolved forms, another on every Evolve,
// and back to itself on Close. With one form Evolve keeps it; with none it does nothing.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

class EvolutionPromoMode : public engine::Component {
public:
    engine::GameObject* playMode = nullptr;  // scene data
    engine::GameObject* normalPofo = nullptr;
    std::vector<engine::GameObject*> evolvedPofos;
    engine::ui::CanvasGroup* canvasGroup = nullptr;  // the flash overlay
    int currentIndex = -1;                           // -1: none shown

    void OnEnable() override;
    void Evolve();
    void Close();

private:
    void VisualEffect();
    void ShowOnly(int index);
};

}  // namespace pofo
