// Pofo's body in a room: grabbing by identity, the throw, air and ground drag, the room's
// bounds.
#include <cmath>
#include <limits>

#include "PetFixture.h"
#include "engine/input/Inject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/pet/DragOnLand.h"
#include "game/pet/DragRagdoll.h"
#include "game/pet/PofoRoomBounds.h"

namespace pettest {
namespace {

using engine::Rigidbody2D;

// A camera over the reference canvas (100 canvas units per world unit, origin at its centre),
// a closed room, and a round body resting on its floor.
struct Body : PetFixture {
    Rigidbody2D* rb = nullptr;
    pofo::DragRagdoll* drag = nullptr;
    pofo::DragOnLand* land = nullptr;
    pofo::PofoRoomBounds* bounds = nullptr;

    void SetUp() override {
        PetFixture::SetUp();
        Build([&] {
            GameObject& cam = GameObject::Create("Camera");
            cam.transform().SetLocalPosition({0, 0, -10});
            cam.AddComponent<engine::Camera>().orthographicSize = 9.6f;
            engine::Physics2D::SetGravity({0, -60});
            GameObject& room = GameObject::Create("Room");
            room.AddComponent<engine::EdgeCollider2D>().SetPoints({{-5, -6}, {5, -6}, {5, 9}, {-5, 9}}, true);
            GameObject& pet = GameObject::Create("Pofo");
            pet.transform().SetLocalPosition({0, -5, 0});
            rb = &pet.AddComponent<Rigidbody2D>();
            rb->SetFreezeRotation(true);
            GameObject& hitbox = GameObject::Create("Hitbox", &pet.transform());
            hitbox.AddComponent<engine::CircleCollider2D>().SetRadius(1);
            drag = &hitbox.AddComponent<pofo::DragRagdoll>();
            land = &pet.AddComponent<pofo::DragOnLand>();
            bounds = &pet.AddComponent<pofo::PofoRoomBounds>();
            bounds->roomMin = {-5, -6};
            bounds->roomMax = {5, 9};
            bounds->halfExtent = {1, 1};
        });
        Seconds(1);
    }
    // World to canvas units (y up) of the test camera.
    static Vec2 Canvas(Vec2 world) { return {540 + world.x * 100, 960 + world.y * 100}; }
};

TEST_F(Body, AirDragUntilItTouchesSomethingThenGroundDrag) {
    EXPECT_EQ(land->collisionCount, 1) << "resting on the floor";
    EXPECT_FLOAT_EQ(rb->drag(), 1.f);
    rb->SetPosition({0, 4});
    rb->SetVelocity({0, 0});
    Seconds(0.1);
    EXPECT_EQ(land->collisionCount, 0);
    EXPECT_FLOAT_EQ(rb->drag(), 0.f);
    EXPECT_TRUE(Until([&] { return land->collisionCount > 0; }, 3) > 0);
    EXPECT_FLOAT_EQ(rb->drag(), 1.f);
}

TEST_F(Body, AFingerOnTheHitboxGrabsThrowsAndTheBodyLands) {
    InputInjector::TouchDownCanvas(1, Canvas({0.3f, -5}));
    Frame();
    ASSERT_TRUE(drag->startedDragging);
    EXPECT_TRUE(rb->isKinematic());
    for (int i = 1; i <= 30; ++i) {  // 3 units up over half a second, then a flick
        InputInjector::TouchMoveCanvas(1, Canvas({0.3f, -5 + 0.1f * i}));
        Frame();
    }
    // The body follows a step behind the finger.
    EXPECT_NEAR(rb->position().y, -2, 0.25f) << "the body keeps the grip under the finger";
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_NEAR(rb->position().x, 0, 0.05f);
    for (int i = 1; i <= 3; ++i) {
        InputInjector::TouchMoveCanvas(1, Canvas({0.3f + 0.2f * i, -2 + 0.4f * i}));
        Frame();
    }
    InputInjector::TouchUpCanvas(1, Canvas({0.9f, -0.8f}));
    Frame();
    EXPECT_FALSE(drag->startedDragging);
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_GT(rb->velocity().y, 15.f) << "thrown with the flick's speed";
    EXPECT_GT(rb->velocity().x, 7.f);
    Seconds(0.1);
    EXPECT_GT(rb->position().y, -1.f) << "it flies";
    EXPECT_FLOAT_EQ(rb->drag(), 0.f);
    Seconds(4);
    EXPECT_NEAR(rb->position().y, -5, 0.1f) << "and comes to rest on the floor";
    EXPECT_NEAR(rb->velocity().Length(), 0, 0.05f);
    EXPECT_FLOAT_EQ(rb->drag(), 1.f);
}

// The ray that starts a drag must hit this very part: another object of the same name, or a
// touch beside the body, grabs nothing.
TEST_F(Body, OnlyATouchOnThisPartGrabs) {
    GameObject& twin = GameObject::Create("Hitbox");
    twin.transform().SetLocalPosition({3, -5, 0});
    twin.AddComponent<engine::CircleCollider2D>().SetRadius(0.8f);
    Frame();
    for (Vec2 world : {Vec2{3, -5}, Vec2{-3, 0}}) {
        InputInjector::TouchDownCanvas(1, Canvas(world));
        Frame();
        EXPECT_FALSE(drag->startedDragging) << world.x;
        EXPECT_FALSE(rb->isKinematic());
        InputInjector::TouchUpCanvas(1, Canvas(world));
        Frame();
    }
}

TEST_F(Body, TheRoomKeepsPofoInsideAndResetsALostOne) {
    // Dragged hard into a wall, the target stops at the wall.
    InputInjector::TouchDownCanvas(1, Canvas({0, -5}));
    Frame();
    InputInjector::TouchMoveCanvas(1, Canvas({5.3f, -4}));
    Frames(5);
    EXPECT_LE(rb->position().x, 4.001f);
    InputInjector::TouchUpCanvas(1, Canvas({5.3f, -4}));
    Seconds(2);
    const Vec2 lost[] = {{0, -40}, {30, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (Vec2 p : lost) {
        int before = bounds->resets();
        rb->SetPosition(p);
        Frames(2);
        EXPECT_EQ(bounds->resets(), before + 1);
        EXPECT_NEAR(rb->position().x, 0, 1e-3f);
        EXPECT_NEAR(rb->position().y, -5, 0.1f);
    }
    // Just past a wall (not lost): put back inside, no longer moving out.
    rb->SetPosition({4.5f, 0});
    rb->SetVelocity({5, 0});
    Frames(2);
    EXPECT_LE(rb->position().x, 4.f + 1e-3f);
    EXPECT_LE(rb->velocity().x, 0.f);
}

}  // namespace
}  // namespace pettest
