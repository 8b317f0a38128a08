#pragma once
// The tab pages of a shop screen: exactly one page shows.
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace pofo {

class ShopTabs : public engine::Component {
public:
    std::vector<engine::GameObject*> tabs;  // scene data
    void ActivateTab(int index);
    int activeTab() const { return active_; }
    void Start() override { ActivateTab(0); }

private:
    int active_ = 0;
};

}  // namespace pofo
