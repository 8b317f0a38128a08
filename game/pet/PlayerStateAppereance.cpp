/*
 * Reads and writes the pet's stored look and passes it to the collected changers. Awake gathers
 * them and Start applies state and shape, so the lists are filled before use. The static getters
 * also work without a live pet.
 */
#include "game/pet/PlayerStateAppereance.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/pet/AppereanceChanger.h"

namespace pofo {

using engine::Prefs;

PofoState PlayerStateAppereance::StoredStateOr(PofoState fallback) {
    // A missing key reads as -1, which fails the range check just as a number from kPofoStateCount
    // upward does, so both end in the fallback.
    int stored = Prefs::GetInt("CurrentPofoState", -1);
    return stored >= 0 && stored < kPofoStateCount ? PofoState(stored) : fallback;
}

PofoShape PlayerStateAppereance::StoredShapeOr(PofoShape fallback) {
    int stored = Prefs::GetInt("CurrentPofoShape", -1);
    return stored >= 0 && stored < kPofoShapeCount ? PofoShape(stored) : fallback;
}

PofoState PlayerStateAppereance::GetPofoState() {
    return StoredStateOr(instance() ? instance()->defaultState : PofoState::Normal);
}

PofoShape PlayerStateAppereance::GetPofoShape() {
    return StoredShapeOr(instance() ? instance()->defaultShape : PofoShape::Circle);
}

void PlayerStateAppereance::ChangePofoState(PofoState state) { Prefs::SetInt("CurrentPofoState", int(state)); }
void PlayerStateAppereance::ChangePofoShape(PofoShape shape) { Prefs::SetInt("CurrentPofoShape", int(shape)); }

// Reads the state anew on each call; states other than these two get no suffix.
std::string PlayerStateAppereance::GetAudioExtensionsByState() {
    switch (GetPofoState()) {
        case PofoState::Evil: return "EVIL";
        case PofoState::Radioactive: return "RAD";
        default: return "";
    }
}

bool PlayerStateAppereance::GetPofoSkibidiMode() { return Prefs::GetBool("CurrentPofoSkibidi"); }
void PlayerStateAppereance::ChangePofoSkibidiMode(bool on) { Prefs::SetBool("CurrentPofoSkibidi", on); }

void PlayerStateAppereance::CollectChangers() {
    appereanceChangers = gameObject().GetComponentsInChildren<AppereanceChanger>(true);
    figureChangers = gameObject().GetComponentsInChildren<FigureChanger>(true);
}

void PlayerStateAppereance::Awake() { CollectChangers(); }

void PlayerStateAppereance::Start() {
    // Set before the look is applied, because the getters take their fallback from the instance:
    // otherwise an empty store would give Normal and Circle instead of this pet's own defaults.
    instance_ = this;
    UpdateAppereance(false);
}

void PlayerStateAppereance::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

// With forceDefault the store is not consulted at all.
void PlayerStateAppereance::UpdateAppereance(bool forceDefault) {
    PofoState state = forceDefault ? defaultState : GetPofoState();
    for (AppereanceChanger* c : appereanceChangers) c->ChangeAppereance(state);
    PofoShape shape = forceDefault ? defaultShape : GetPofoShape();
    for (FigureChanger* c : figureChangers) c->ChangeAppereance(shape);
}

void PlayerStateAppereance::SetDefaultInEditor() {
    // Awake may not have run yet, and the lists would then be empty.
    CollectChangers();
    UpdateAppereance(true);
}

}  // namespace pofo
