/*
 * Ties each test to one path through the preferences: stock and coins are written first, the
 * kitchen screens are built, and the frame run by Kitchen lets the shop start and load them. What
 * the shop stores afterwards is read back as plain text. Both text helpers use the same key, the
 * shop name followed by Items, and keep its value in Base64, so a test works with readable lines
 * while the shop sees its own format.
 */
#pragma once
// A clean launch for the shops: empty world, in-memory store, the pop-up canvas, and a shop
// with its counter built from a small catalogue (nothing drawn).
#include <gtest/gtest.h>

#include <string>

#include "tests/game/WorldFrames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/core/Base64Encoding.h"
#include "game/core/EconomySystem.h"
#include "game/home/shop/ShopManagement.h"
#include "game/home/shop/ShopScreens.h"
#include "game/ui/PopUpManager.h"
#include "game/ui/PopUpPrefab.h"
#include "game/ui/ShellContent.h"

namespace shoptest {

using namespace engine;
using namespace pofo;

// A saved line is these five fields joined by commas, then the amount: two of this item read
// Pan,10,FoodBread,1-1-1,0.1,2.
inline const StoreItemInfo kPan{"Pan", 10, "FoodBread", "1-1-1", 0.1f};
inline const StoreItemInfo kPanDulce{"Pan Dulce", 15, "FoodSweetBread", "1-1-1", 0.15f};
inline const StoreItemInfo kStew{"Guiso Sospechoso", 60, "FoodStew", "1-0.5-0.25", 1.1f};

struct ShopFixture : ::testing::Test, gametest::WorldFrames {
    void SetUp() override {
        Clean();
        Prefs::Install(Store::InMemory());
        BuildPopUpCanvas(ShellContent{});
        Frame();
    }
    void TearDown() override { Clean(); }
    static std::string SavedText(const std::string& shop = "Kitchen") {
        // Text that does not decode becomes a marker, so the failed comparison tells what went
        // wrong.
        return Base64Encoding::Decode(Prefs::GetString(shop + "Items")).value_or("<not base64>");
    }
    static void Save(const std::string& text, const std::string& shop = "Kitchen") {
        Prefs::SetString(shop + "Items", Base64Encoding::Encode(text));
    }
    // The kitchen's screens on a fresh canvas; started unless told otherwise.
    ShopManagement& Kitchen(bool start = true, bool rejectIfFull = true) {
        GameObject& canvas = GameObject::Create("Canvas");
        canvas.AddComponent<engine::ui::Canvas>();
        ShopCatalogue c{"Kitchen", rejectIfFull, {kPan, kPanDulce, kStew}};
        ShopManagement& shop = BuildShopScreen(
            canvas, c, {"KitchenShop", "COCINA", "vacio", [](const StoreItemInfo&) { return engine::Drawing{}; }});
        // Skipping this frame leaves the shop built but not loaded.
        if (start) Frame();
        return shop;
    }
};

}  // namespace shoptest
