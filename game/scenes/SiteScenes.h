#pragma once
// The city map's sites other than the house, by build index (17 to 24 are left free by the
// minigames for them).
namespace pofo {
inline constexpr int kClothingShopBuildIndex = 17;
// Registers each site that no other part of the game has registered yet.
void RegisterSiteScenes();
}  // namespace pofo
