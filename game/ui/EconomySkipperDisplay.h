#pragma once
// The skip tokens balance on screen.
#include "game/ui/EconomyDisplay.h"

namespace pofo {

class EconomySkipperDisplay : public EconomyDisplay {
protected:
    void SubscribeToEvent() override;
    int GetCurrentCurrency() override;
    void UnsubscribeFromEvent() override;
};

}  // namespace pofo
