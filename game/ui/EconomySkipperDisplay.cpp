#include "game/ui/EconomySkipperDisplay.h"

#include "engine/core/Ref.h"
#include "game/core/EconomySystem.h"

namespace pofo {

void EconomySkipperDisplay::SubscribeToEvent() {
    EconomySystem::OnSkipperChanged = [self = engine::Ref<EconomySkipperDisplay>(this)] {
        if (self) self->OnChanged();
    };
}

int EconomySkipperDisplay::GetCurrentCurrency() { return EconomySystem::GetCurrentSkippers(); }

void EconomySkipperDisplay::UnsubscribeFromEvent() { EconomySystem::OnSkipperChanged = nullptr; }

}  // namespace pofo
