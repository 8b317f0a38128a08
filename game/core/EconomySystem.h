#pragma once
// The three currencies, kept in the saved-state store under their codes. One argument-less
// notification slot per currency: assigning a slot replaces what was there.
#include <functional>
#include <string>
#include <string_view>

namespace pofo {

// a + b, held at the int range's ends instead of wrapping (balances and experience).
int SaturatingAdd(int a, int b);

class EconomySystem {
public:
    using Slot = std::function<void()>;
    static inline Slot OnMoneyChanged;
    static inline Slot OnSkipperChanged;
    static inline Slot OnTicketsChanged;

    static int GetCurrency(std::string_view code);
    static int GetCurrentMoney() { return GetCurrency("Money"); }
    static int GetCurrentTickets() { return GetCurrency("Tickets"); }
    static int GetCurrentSkippers() { return GetCurrency("Skippers"); }
    static int GetDefaultQuantity(std::string_view code);

    static void AddCurrency(std::string_view code, int quantity, bool addExp);
    static void AddMoney(int quantity) { AddCurrency("Money", quantity, true); }
    static void AddTickets(int quantity) { AddCurrency("Tickets", quantity, false); }
    static void AddSkippers(int quantity) { AddCurrency("Skippers", quantity, false); }
    static void TakeCurrency(std::string_view code, int quantity);
    static bool TryUseCurrency(std::string_view code, int quantity);
    static bool Buy(int price) { return TryUseCurrency("Money", price); }
    static bool UseTicket() { return TryUseCurrency("Tickets", 1); }
    static bool UseSkipper() { return TryUseCurrency("Skippers", 1); }
    static void SetCurrency(std::string_view code, int value);
    static void ExecuteEvent(std::string_view code);
    // Empties the slots: a new launch starts with no widget registered.
    static void ResetSlots();
};

}  // namespace pofo
