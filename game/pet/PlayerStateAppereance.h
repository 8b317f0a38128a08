#pragma once
// Pofo's state, shape and skibidi flag as stored, and the building of its look from them:
// every state changer and shape changer among the pet's descendants (inactive ones too) is
// collected when the pet is created and applied when it starts. Changing a fact only stores
// it; the picture follows the next time the pet is built.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/pet/PofoState.h"

namespace pofo {

class AppereanceChanger;
class FigureChanger;

class PlayerStateAppereance : public engine::Component {
public:
    PofoState defaultState = PofoState::Normal;  // scene data
    PofoShape defaultShape = PofoShape::Circle;
    std::vector<AppereanceChanger*> appereanceChangers;
    std::vector<FigureChanger*> figureChangers;

    static PlayerStateAppereance* instance() { return instance_.get(); }

    // The stored value when it is in range, else the live pet's default, else Normal/Circle.
    static PofoState GetPofoState();
    static PofoShape GetPofoShape();
    // The stored value when it is in range, else `fallback`.
    static PofoState StoredStateOr(PofoState fallback);
    static PofoShape StoredShapeOr(PofoShape fallback);
    static void ChangePofoState(PofoState state);
    static void ChangePofoShape(PofoShape shape);
    // "EVIL", "RAD" or "": the suffix of the pet's sound names in this state.
    static std::string GetAudioExtensionsByState();
    static bool GetPofoSkibidiMode();
    static void ChangePofoSkibidiMode(bool on);

    void UpdateAppereance(bool forceDefault);
    // Collects the changers and applies the defaults (a builder's preview).
    void SetDefaultInEditor();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CollectChangers();
    static inline engine::Ref<PlayerStateAppereance> instance_;
};

}  // namespace pofo
