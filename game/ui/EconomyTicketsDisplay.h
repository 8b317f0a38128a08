#pragma once
// The tickets balance on screen.
#include "game/ui/EconomyDisplay.h"

namespace pofo {

class EconomyTicketsDisplay : public EconomyDisplay {
protected:
    void SubscribeToEvent() override;
    int GetCurrentCurrency() override;
    void UnsubscribeFromEvent() override;
};

}  // namespace pofo
