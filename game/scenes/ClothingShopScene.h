#pragma once
namespace pofo {
// The clothing shop, a scene of its own: the wardrobe for sale and the "Casa" button home.
void RegisterClothingShopScene();
}  // namespace pofo
