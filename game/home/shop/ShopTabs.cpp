/*
 * Shows the page at one index and hides the rest; an index outside the list hides them all.
 */
#include "game/home/shop/ShopTabs.h"

#include "engine/core/GameObject.h"

namespace pofo {

void ShopTabs::ActivateTab(int index) {
    active_ = index;
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->SetActive(int(i) == index);
}

}  // namespace pofo
