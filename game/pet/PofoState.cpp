/*
 * Turns the pet's state and shape into printable names and holds helpers that the changers share:
 * reading the RTX setting, finding a renderer and choosing a picture. The setting is read from the
 * preferences at every call, so a change shows the next time a changer applies its picture.
 */
#include "game/pet/PofoState.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "game/pet/AppereanceChanger.h"

namespace pofo {

const char* PofoStateName(PofoState state) {
    switch (state) {
        case PofoState::Normal: return "Normal";
        case PofoState::Evil: return "Evil";
        case PofoState::Radioactive: return "Radioactive";
        case PofoState::Woman: return "Woman";
    }
    // Reached by a number cast to the enum that fits no case, such as 7.
    return "?";
}

const char* PofoShapeName(PofoShape shape) {
    switch (shape) {
        case PofoShape::Circle: return "Circle";
        case PofoShape::Square: return "Square";
        case PofoShape::Pexu: return "Pexu";
        case PofoShape::PofoMama: return "PofoMama";
        case PofoShape::Gomb: return "Gomb";
    }
    return "?";
}

bool IsRtxOn() { return engine::Prefs::GetBool("RTX_ON"); }

engine::SpriteRenderer* RendererOf(engine::Component& changer, engine::SpriteRenderer* set) {
    return set ? set : changer.gameObject().GetComponent<engine::SpriteRenderer>();
}

// With RTX on, a counterpart that tests false still yields the normal sprite.
PetSprite PickRtx(const PetSprite& normal, const PetSprite& rtx) { return IsRtxOn() && rtx ? rtx : normal; }

}  // namespace pofo
