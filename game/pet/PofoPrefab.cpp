/*
 * Assembles the pet's object tree in code: a root with the behaviour components, a look node at
 * the feet, and below it one subtree per shape. The builder makes each drawn layer, gives it its
 * pictures by state and records its material in the rig. BuildPofo then joins the parts through
 * plain pointers, and AddPofoBody takes the finished rig to add the physics. BuildExpiredPofo
 * stands apart: one sprite that uses neither builder nor rig.
 */
#include "game/pet/PofoPrefab.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/pet/DragOnLand.h"
#include "game/pet/DragRagdoll.h"
#include "game/pet/PofoRoomBounds.h"
#include "game/art/PofoArt.h"
#include "game/pet/AppereanceSpriteChanger.h"
#include "game/pet/FoodEatMissionListener.h"
#include "game/pet/LookToTouch.h"
#include "game/pet/MouthMovement.h"
#include "game/pet/ObjectFigureChanger.h"
#include "game/pet/PofoFaceParts.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerSkibidiMode.h"
#include "game/pet/PlayerStateAppereance.h"
#include "game/pet/PofoMouthExpression.h"
#include "game/ui/PofoIdle.h"

namespace pofo {

using engine::GameObject;
using engine::SpriteRenderer;

namespace {

using LayerArt = const engine::Drawing& (*)(int shape, int state, bool rtx);

// Writes into the caller's rig through a reference, so it must not outlive that rig.
struct Builder {
    PofoRig& rig;

    SpriteRenderer& Sprite(GameObject& on, const engine::Drawing& drawing, int order) {
        auto& sr = on.AddComponent<SpriteRenderer>();
        sr.drawing = Borrow(drawing);
        sr.size = {kPofoSize, kPofoSize};
        sr.sortingOrder = order;
        // Points into the renderer component, so the rig's materials are usable only while the
        // layers exist.
        rig.materials.push_back(&sr.material);
        return sr;
    }

    // A layer of one shape whose picture follows the state.
    SpriteRenderer& Layer(GameObject& parent, const std::string& name, int shape, LayerArt art, int order,
                          art::MouthShape mouth = art::MouthShape::Smile, float open = 0.f) {
        GameObject& g = GameObject::Create(name, &parent.transform());
        SpriteRenderer& sr = Sprite(g, art(shape, 0, false), order);
        auto& changer = g.AddComponent<AppereanceSpriteChanger>();
        // The counter doubles as the PofoState value, so the states must run from 0 without gaps.
        // An entry gets an rtx picture only where the art has one.
        for (int state = 0; state < kPofoStateCount; ++state) {
            StateSprite e;
            e.state = PofoState(state);
            e.sprite = Borrow(art(shape, state, false));
            if (art::PofoHasRtx(shape, state)) e.rtxCounterpart = Borrow(art(shape, state, true));
            changer.entries.push_back(e);
        }
        // Set on bodies and eyes as well, which simply take the defaults Smile and 0.
        sr.material.SetFloat(art::kMouthShape, float(mouth));
        sr.material.SetFloat(art::kMouthOpen, open);
        return sr;
    }
};

}  // namespace

PofoRig BuildPofo(engine::Vec3 position, PofoShape defaultShape) {
    PofoRig rig;
    Builder b{rig};
    GameObject& root = GameObject::Create("Pofo");
    root.transform().SetLocalPosition(position);
    rig.root = &root;
    auto& appearance = root.AddComponent<PlayerStateAppereance>();
    appearance.defaultShape = defaultShape;

    // The look's origin is at the feet, so breathing squashes the body onto the floor.
    GameObject& look = GameObject::Create("Look", &root.transform());
    look.transform().SetLocalPosition({0, -kPofoFeetBelowCentre, 0});
    rig.look = &look;
    // Undoes the look's offset: the look sits 6.6 * (0.5 - 50/512), about 2.66 units, below the
    // root, and a child placed here is back at the root's own position.
    const engine::Vec3 centre{0, kPofoFeetBelowCentre, 0};
    GameObject& lookPoint = GameObject::Create("LookPoint", &look.transform());
    lookPoint.transform().SetLocalPosition(centre + engine::Vec3{0, 0, -4.f});  // in front of the face
    lookPoint.AddComponent<LookToTouch>();

    GameObject& skibidi = GameObject::Create("Skibidi", &look.transform());
    skibidi.transform().SetLocalPosition(centre);
    // Order 10 puts the seat behind every shape layer: bodies are at 11, eyes at 12, mouths at 13.
    b.Sprite(skibidi, art::PofoSkibidiBody(), 10);
    rig.skibidi = &skibidi;

    GameObject& shapes = GameObject::Create("Shapes", &look.transform());
    shapes.transform().SetLocalPosition(centre);
    auto& figure = shapes.AddComponent<ObjectFigureChanger>();
    // Has to sit above the shapes: PofoFaceParts looks for it among its parents, then searches
    // down from its object for LookToTouch and PofoIdle.
    root.AddComponent<PlayerEating>();
    root.AddComponent<FoodEatMissionListener>();  // the kitchen's food-consumed event reaches it here
    look.AddComponent<PofoIdle>();
    auto& skibidiMode = root.AddComponent<PlayerSkibidiMode>();
    skibidiMode.skibidiSprite = &skibidi;
    skibidiMode.pofo = &look.transform();
    // Heights for the look node, local to the root: the normal one, about -2.66, repeats the
    // offset the look was given above, and the skibidi one is 0.35 higher, about -2.31.
    skibidiMode.normalHeight = -kPofoFeetBelowCentre;
    skibidiMode.skibidiHeight = -kPofoFeetBelowCentre + 0.35f;

    // The counter serves as both art index and PofoShape value, so the enum and the art must keep
    // the same order.
    for (int s = 0; s < kPofoShapeCount; ++s) {
        GameObject& shape = GameObject::Create(PofoShapeName(PofoShape(s)), &shapes.transform());
        figure.entries.push_back({PofoShape(s), &shape});
        SpriteRenderer& body = b.Layer(shape, "Body", s, art::PofoBodyOf, 11);
        SpriteRenderer& eyes = b.Layer(shape, "Eyes", s, art::PofoEyesOf, 12);
        GameObject& mouth = GameObject::Create("Mouth", &shape.transform());
        SpriteRenderer& closed = b.Layer(mouth, "Closed", s, art::PofoMouthOf, 13);
        SpriteRenderer& open = b.Layer(mouth, "Open", s, art::PofoMouthOf, 13, art::MouthShape::Talking, 1.f);
        GameObject& talking = GameObject::Create("Talking", &mouth.transform());
        auto& movement = talking.AddComponent<MouthMovement>();
        SpriteRenderer& happy = b.Layer(talking, "Happy", s, art::PofoMouthOf, 13, art::MouthShape::Talking);
        SpriteRenderer& neutral = b.Layer(talking, "Neutral", s, art::PofoMouthOf, 13, art::MouthShape::Talking);
        movement.sprites = {{MouthEmotion::Happy, &happy.gameObject()}, {MouthEmotion::Neutral, &neutral.gameObject()}};
        // The mouths share one place and order 13, so only the closed one starts active. Switching
        // off Talking hides its Happy and Neutral children with it.
        open.gameObject().SetActive(false);
        talking.SetActive(false);
        // Skibidi mode seats the head on its own body.
        skibidiMode.normalBodies.push_back(&body.gameObject());

        // No bones are given, so the bone loop has nothing to turn and the picture alone shows the
        // mood: with the default linear curve a happiness of 0.2 gives the sad one. Its first
        // update replaces the Smile set by Layer.
        auto& expression = closed.gameObject().AddComponent<PofoMouthExpression>();
        expression.mouthMaterials = {&closed.material};
        auto& face = shape.AddComponent<PofoFaceParts>();
        face.eyes = &eyes.transform();
        face.eyesMaterial = &eyes.material;
        face.mouthOpen = &open.gameObject();
        face.mouthClosed = &closed.gameObject();
        face.mouthMovement = &movement;
    }
    return rig;
}

// Needs a rig from BuildPofo, and is meant for one call per pet, since each call adds another
// Hitbox and set of components.
void AddPofoBody(PofoRig& rig, engine::Vec2 roomMin, engine::Vec2 roomMax) {
    GameObject& root = *rig.root;
    auto& body = root.AddComponent<engine::Rigidbody2D>();
    body.SetFreezeRotation(true);  // Pofo lands on its feet
    body.SetMass(1.f);
    // The dome of the body, its bottom at the drawing's feet.
    constexpr float radius = 2.45f;
    GameObject& hitbox = GameObject::Create("Hitbox", &root.transform());
    auto& circle = hitbox.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(radius);
    // The circle's centre lies at 2.45 - 2.66, about -0.21, so its lowest point is at -2.66, level
    // with the feet.
    circle.SetOffset({0, radius - kPofoFeetBelowCentre});
    circle.SetFriction(0.6f);
    circle.SetBounciness(0.25f);
    // The hitbox has no body of its own, so the drag is handed the root's.
    hitbox.AddComponent<DragRagdoll>().rb = &body;
    root.AddComponent<DragOnLand>().rb = &body;
    auto& bounds = root.AddComponent<PofoRoomBounds>();
    bounds.rb = &body;
    // These limits must be in place before the component's Start, which clamps the spawn point
    // with them.
    bounds.roomMin = roomMin;
    bounds.roomMax = roomMax;
    // Matches the circle sideways and downwards, so at the lower limit it just touches the floor.
    // Its top reaches only about 2.24 above the centre, which leaves a gap of about 0.41 below the
    // ceiling.
    bounds.halfExtent = {radius, kPofoFeetBelowCentre};
}

GameObject& BuildExpiredPofo(engine::Transform& parent) {
    GameObject& g = GameObject::Create("ExpiredPofo", &parent);
    auto& sr = g.AddComponent<SpriteRenderer>();
    sr.drawing = Borrow(art::PofoExpiredBody());
    sr.size = {kPofoSize, kPofoSize};
    // Same order as a living body. Its material is in no rig, so inputs sent through rig.materials
    // do not reach it.
    sr.sortingOrder = 11;
    return g;
}

}  // namespace pofo
