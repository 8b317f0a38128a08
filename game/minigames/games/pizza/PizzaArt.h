#pragma once
// Pofo Pizza's drawings: the pizzeria, the belt, dough and layers, toppings, the sauce
// bottles and ingredient trays, the chalk billboard and Pofo's chef hat.
#include "engine/render/Drawing.h"

namespace pofo::art {
const engine::Drawing& PizzaKitchen();
const engine::Drawing& PizzaBelt();
const engine::Drawing& PizzaBeltStripes();
const engine::Drawing& PizzaDough();
const engine::Drawing& PizzaSauceLayer();   // white: tinted by the sauce's colour
const engine::Drawing& PizzaCheeseLayer();
const engine::Drawing& PizzaPepperoni();
const engine::Drawing& PizzaMeatball();
const engine::Drawing& PizzaPepper(int model);  // two models
const engine::Drawing& PizzaBottle(bool ranch);
const engine::Drawing& PizzaTray();
const engine::Drawing& PizzaCheesePile();
const engine::Drawing& PizzaBillboard();
const engine::Drawing& PizzaChefHat();
}  // namespace pofo::art
