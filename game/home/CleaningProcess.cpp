/*
 * Turns soap and shower use into changes of the pet's foam level and its cleanliness bar, both
 * scaled by frame time, and skips whichever of the two is missing.
 */
#include "game/home/CleaningProcess.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/home/PlayerCleaning.h"
#include "game/pet/NeedBar.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {

namespace {
NeedBar* CleanBar() {
    auto* bars = PlayerStatusBars::instance;
    return bars ? bars->cleanBar : nullptr;
}
}  // namespace

void CleaningProcess::UseSoap() {
    // Soap and water keep separate frame marks, so both can act in one frame.
    if (soapFrame_ == engine::Time::frameCount()) return;
    soapFrame_ = engine::Time::frameCount();
    float dt = engine::Time::deltaTime();
    if (auto* pet = PlayerCleaning::instance) pet->soapLevel = std::clamp(pet->soapLevel + dt * cleanSpeed, 0.f, 1.f);
    NeedBar* bar = CleanBar();
    // At the default speed of 2 a second of soap adds 1 to the bar, while foam fills in half a
    // second.
    if (bar && 1.f - bar->fillAmount() > 0.5f) bar->SetFillAmount(bar->fillAmount() + dt * cleanSpeed * 0.5f);
}

void CleaningProcess::UseWater() {
    if (waterFrame_ == engine::Time::frameCount()) return;
    waterFrame_ = engine::Time::frameCount();
    float dt = engine::Time::deltaTime();
    if (auto* pet = PlayerCleaning::instance) pet->soapLevel = std::clamp(pet->soapLevel - dt * cleanSpeed, 0.f, 1.f);
    NeedBar* bar = CleanBar();
    // Water starts to count above a fill of 0.35, below soap's limit of 0.5, so the two ranges
    // overlap.
    if (bar && 1.f - bar->fillAmount() < 0.65f) bar->SetFillAmount(bar->fillAmount() + dt * cleanSpeed * 0.5f);
}

void CleaningProcess::DisappearSoap() {
    if (auto* pet = PlayerCleaning::instance) pet->soapLevel = 0.f;
}

}  // namespace pofo
