/*
 * Stores each balance as an integer preference under its currency code and notifies one callback
 * per currency. The changing methods write the new balance first and call ExecuteEvent second, so
 * a callback that reads the balance sees the new value. Reading goes through GetCurrency, which
 * also writes the starting amount on the first read.
 */
#include "game/core/EconomySystem.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/store/Prefs.h"
#include "game/core/PofoLevel.h"

using engine::Prefs;

namespace pofo {

namespace {
// Balances stop at the ends of their range instead of wrapping around.
int saturated(long long value) {
    return int(std::clamp<long long>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}
}  // namespace

// Widening one operand makes the sum 64-bit: 2147483647 + 1 becomes 2147483648 and is then clamped
// to 2147483647.
int SaturatingAdd(int a, int b) { return saturated((long long)a + b); }

int EconomySystem::GetDefaultQuantity(std::string_view code) {
    if (code == "Money") return 50;
    if (code == "Tickets") return 1;
    return 0;
}

int EconomySystem::GetCurrency(std::string_view code) {
    if (!Prefs::HasKey(code)) {
        int start = GetDefaultQuantity(code);
        // Fixes the starting amount in the store without notifying; a first AddMoney(10) therefore
        // ends at 60.
        Prefs::SetInt(code, start);
        return start;
    }
    return Prefs::GetInt(code, GetDefaultQuantity(code));
}

void EconomySystem::AddCurrency(std::string_view code, int quantity, bool addExp) {
    Prefs::SetInt(code, SaturatingAdd(GetCurrency(code), quantity));
    ExecuteEvent(code);
    // Runs after the callback, which still sees the old experience.
    if (addExp) PofoLevel::AddExp(quantity);
}

// Does not check the balance, so it can go below zero; TryUseCurrency is the checked way.
void EconomySystem::TakeCurrency(std::string_view code, int quantity) {
    Prefs::SetInt(code, saturated((long long)GetCurrency(code) - quantity));
    ExecuteEvent(code);
}

bool EconomySystem::TryUseCurrency(std::string_view code, int quantity) {
    if (GetCurrency(code) < quantity) return false;
    TakeCurrency(code, quantity);
    return true;
}

void EconomySystem::SetCurrency(std::string_view code, int value) {
    Prefs::SetInt(code, value);
    ExecuteEvent(code);
}

void EconomySystem::ExecuteEvent(std::string_view code) {
    const Slot* slot = code == "Money"      ? &OnMoneyChanged
                       : code == "Skippers" ? &OnSkipperChanged
                       : code == "Tickets"  ? &OnTicketsChanged
                                            : nullptr;
    if (slot && *slot) {
        Slot copy = *slot;  // the callback may reassign its own slot
        copy();
    }
}

void EconomySystem::ResetSlots() {
    OnMoneyChanged = nullptr;
    OnSkipperChanged = nullptr;
    OnTicketsChanged = nullptr;
}

}  // namespace pofo
