#pragma once
// An interface group that hides while Pofo is expired (or, inverted, shows only then). The
// scene's groups are collected on first use and forgotten when any of them goes, so a scene
// load starts a fresh list.
#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class CanvasGroup;
}

namespace pofo {

class NormalPofoUiToHide : public engine::Component {
public:
    bool invert = false;                          // scene data: shown in expired mode
    engine::ui::CanvasGroup* canvasGroup = nullptr;  // found below it (inactive too) on first use

    static void HideAll();
    static void ShowAll();
    static const std::vector<NormalPofoUiToHide*>& instances();

    void Hide();
    void Show();

    void OnDestroy() override;

private:
    void Set(bool shown);
    bool looked_ = false;
};

}  // namespace pofo
