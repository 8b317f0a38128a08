#pragma once
namespace pofo {
// shop, inventory, potion, fx, look.
void RegisterHomeShopConsoleCommands();
}  // namespace pofo
