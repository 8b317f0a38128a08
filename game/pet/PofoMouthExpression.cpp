/*
 * Each frame the happiness goes through the curve to a value e, which picks two neighbouring poses
 * and a blend factor. That pair places the mouth and turns its bones, while the picture is chosen
 * from e by thresholds of its own.
 */
#include "game/pet/PofoMouthExpression.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/art/PofoArt.h"
#include "game/pet/PlayerStatusBars.h"

namespace pofo {
namespace {
// Works component by component, for Euler angles too: halfway from 350 to 10 degrees is 180, not
// 0.
engine::Vec3 Blend(engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; }
}  // namespace

const char* PofoMouthExpression::PoseName(Pose pose) {
    switch (pose) {
        case Pose::Sad: return "sad";
        case Pose::Serious: return "serious";
        case Pose::Happy: return "happy";
    }
    return "?";
}

void PofoMouthExpression::Update() { Express(PlayerStatusBars::GetHappiness()); }

void PofoMouthExpression::Express(float happiness) {
    happinessLevel = happiness;
    float e = expressionCurve.Evaluate(happiness);
    const std::vector<engine::Vec3>*from, *to;
    engine::Vec3 fromPos, toPos;
    float t;
    // Each half of e is stretched to a full blend: 0.3 gives t = 0.6 from sad to serious, 0.75
    // gives t = 0.5 from serious to happy. The clamp holds the end poses if the curve leaves 0..1.
    if (e < 0.5f) {
        t = std::clamp(2 * e, 0.f, 1.f);
        from = &sadMouthRig, to = &seriousMouthRig, fromPos = sadLocalPos, toPos = seriousLocalPos;
    } else {
        t = std::clamp(2 * (e - 0.5f), 0.f, 1.f);
        from = &seriousMouthRig, to = &happyMouthRig, fromPos = seriousLocalPos, toPos = happyLocalPos;
    }
    transform().SetLocalPosition(Blend(fromPos, toPos, t));
    for (std::size_t i = 0; i < mouthTransforms.size(); ++i) {
        // A bone without an angle in both poses keeps its rotation.
        if (!mouthTransforms[i] || i >= from->size() || i >= to->size()) continue;
        mouthTransforms[i]->SetLocalEulerAngles(Blend((*from)[i], (*to)[i], t));
    }
    // The nearest of the three pictures: a quarter of the way either side of serious.
    pose_ = e < 0.25f ? Pose::Sad : e < 0.75f ? Pose::Serious : Pose::Happy;
    art::MouthShape shape = pose_ == Pose::Sad       ? art::MouthShape::Sad
                            : pose_ == Pose::Serious ? art::MouthShape::Neutral
                                                     : art::MouthShape::Smile;
    for (engine::Material* m : mouthMaterials)
        if (m) m->SetFloat(art::kMouthShape, float(shape));
}

}  // namespace pofo
