#pragma once
// The face of one shape. The shape that shows (its object active) hands its eyes and mouths
// to the pet's eating, looking and idle components, so they drive what is on screen whatever
// shape the stored look picked when the pet started.
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace pofo {

class MouthMovement;

class PofoFaceParts : public engine::Component {
public:
    engine::Transform* eyes = nullptr;  // scene data
    engine::Material* eyesMaterial = nullptr;
    engine::GameObject* mouthOpen = nullptr;
    engine::GameObject* mouthClosed = nullptr;
    MouthMovement* mouthMovement = nullptr;

    void OnEnable() override;
};

}  // namespace pofo
