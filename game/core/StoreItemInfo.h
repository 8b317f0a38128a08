#pragma once
// One consumable of a shop (a food or a potion) and one counted inventory entry. The record
// is copied by value; two records are the same item when all five fields are equal.
#include <optional>
#include <string>

#include "engine/render/Color.h"

namespace pofo {

struct StoreItemInfo {
    std::string itemName;       // no "," or line break
    int itemPrice = 0;          // coins
    std::string itemImageName;  // no "," or line break
    std::string itemColor = "1-1-1";
    float itemNutrition = 0.f;  // food: hunger refill; potion: its code

    bool IsEqual(const StoreItemInfo& other) const;
    // Spends the price in coins; false (nothing spent) when the balance is short.
    bool Buy() const;

    // "r-g-b" in shortest round-trip float text; alpha is dropped.
    static std::string ColorToString(float r, float g, float b, float a = 1.f);
    // The first three "-"-separated parts; nullopt when fewer than three or one is not a number.
    static std::optional<engine::Color> StringToColor(const std::string& text);
};

struct ItemInventory {
    StoreItemInfo item;
    int amount = 0;
    void Add() { ++amount; }
    void Consume() { --amount; }
};

}  // namespace pofo
