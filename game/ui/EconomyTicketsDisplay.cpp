#include "game/ui/EconomyTicketsDisplay.h"

#include "engine/core/Ref.h"
#include "game/core/EconomySystem.h"

namespace pofo {

void EconomyTicketsDisplay::SubscribeToEvent() {
    EconomySystem::OnTicketsChanged = [self = engine::Ref<EconomyTicketsDisplay>(this)] {
        if (self) self->OnChanged();
    };
}

int EconomyTicketsDisplay::GetCurrentCurrency() { return EconomySystem::GetCurrentTickets(); }

void EconomyTicketsDisplay::UnsubscribeFromEvent() { EconomySystem::OnTicketsChanged = nullptr; }

}  // namespace pofo
