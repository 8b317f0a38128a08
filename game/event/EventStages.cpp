/*
 * Builds the worlds of the challenges and the winners' podium as trees of sprites, and wires their
 * controllers with values from EventContent. In all of them x runs across, y up and z away from
 * the viewer. Upright pictures stand on their position, while flat ones are centred on it. Each
 * builder returns plain pointers into its tree and leaves the root inactive, so the caller
 * activates the stage to be played. The field and the bridge attach a follower that drives the
 * shared camera; the other two stages carry a fixed camera position in their struct instead.
 */
#include "game/event/EventStages.h"

#include <memory>
#include <random>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthBody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/PofoArt.h"
#include "game/event/EventArt.h"
#include "game/event/EventContent.h"
#include "game/event/SGGlassBridge.h"
#include "game/event/SGMingleDoor.h"
#include "game/event/SGMingleManager.h"
#include "game/event/SquidGameCameraFollow.h"
#include "game/event/SquidGameDoll.h"
#include "game/event/SquidGameLightPlayer.h"
#include "game/event/SquidGameSoldier.h"

namespace pofo {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {

// Sorting layers of a stage: the far backdrop, the ground, marks on the ground, and what
// stands up, each sorted far to near by the camera.
constexpr int kBackdropLayer = -4, kGroundLayer = -3, kDecalLayer = -2, kStandLayer = 0;

// Wraps a drawing in a shared pointer whose deleter does nothing, because sprites want shared
// ownership but the drawing belongs to the art functions. The drawing must therefore outlive every
// sprite using it; never pass a temporary.
std::shared_ptr<const engine::Drawing> Shared(const engine::Drawing& d) {
    return std::shared_ptr<const engine::Drawing>(&d, [](const engine::Drawing*) {});
}

// The default pivot is the bottom centre, so the position is where the figure's feet touch the
// ground. The position is local to the parent.
SpriteRenderer& Sprite(GameObject& parent, const std::string& name, const engine::Drawing& d, Vec3 at, Vec2 size,
                       int layer = kStandLayer, Vec2 pivot = {0.5f, 0.f}) {
    GameObject& go = GameObject::Create(name, &parent.transform());
    go.transform().SetLocalPosition(at);
    auto& s = go.AddComponent<SpriteRenderer>();
    s.drawing = Shared(d);
    s.size = size;
    s.pivot = pivot;
    s.sortingLayer = layer;
    return s;
}

// The pivot moves to the centre, so a flat piece reaches half its size each way from its position,
// and its second size runs along z.
SpriteRenderer& Flat(GameObject& parent, const std::string& name, const engine::Drawing& d, Vec3 at, Vec2 size,
                     int layer) {
    SpriteRenderer& s = Sprite(parent, name, d, at, size, layer, {0.5f, 0.5f});
    s.lieFlat = true;
    return s;
}

// Pofo as the player sees it: the whole pet, feet on the ground, a soft shadow under it.
SpriteRenderer& PofoFigure(GameObject& parent, Vec3 at, GameObject*& body) {
    // Two objects on purpose: the outer one is moved through the stage, while the child "Look"
    // carries the picture. The child can then be animated without disturbing the position that the
    // camera and the game rules use.
    body = &GameObject::Create("Pofo", &parent.transform());
    body->transform().SetLocalPosition(at);
    return Sprite(*body, "Look", art::PofoWhole(), {0, 0, 0}, {1.3f, 1.3f});
}

// The other contestants: Pofos of other colours, waiting on the field.
void Crowd(GameObject& stage, int count, float minZ, float maxZ, unsigned seed) {
    // A fixed seed gives the same crowd at every build. Each contestant draws x, z and hue in that
    // order, so an extra draw in the loop would rearrange everyone after it.
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < count; ++i) {
        float x = -5.5f + 11.f * u(rng);
        // Keeps a lane free in the middle for the player by pushing near values outward: 0.5
        // becomes 2.3 and -1 becomes -2.8. Nobody ends up closer than 1.8 to the centre line.
        if (std::abs(x) < 1.8f) x += x < 0 ? -1.8f : 1.8f;
        SpriteRenderer& s = Sprite(stage, "Contestant" + std::to_string(i), art::PofoWhole(), {x, 0, minZ + (maxZ - minZ) * u(rng)},
                                   {1.1f, 1.1f});
        // The hue goes on this sprite's material, so all contestants share one drawing and still
        // differ in colour. The range 0.1 to 0.9 avoids both ends of the scale.
        s.material.SetFloat(art::kPofoHue, 0.1f + 0.8f * u(rng));
    }
}

// The follower sits on the stage root, so it is switched on and off with the stage. Camera and
// target are kept as pointers and must outlive it.
SquidGameCameraFollow& Follow(GameObject& stage, engine::Camera& cam, engine::Transform& target, Vec3 offset, float pitch,
                              float fov) {
    auto& follow = stage.AddComponent<SquidGameCameraFollow>();
    follow.cam = &cam;
    follow.target = &target;
    follow.offset = offset;
    follow.pitch = pitch;
    follow.fov = fov;
    return follow;
}

}  // namespace

// Gives the camera its lens and background only. Its position comes later, from a stage's follower
// or from the camera position in the stage's struct.
engine::Camera& BuildEventCamera() {
    GameObject& go = GameObject::Create("MainCamera");
    auto& cam = go.AddComponent<engine::Camera>();
    cam.projection = engine::Projection::Perspective;
    cam.fieldOfView = 60.f;
    cam.nearClip = 0.3f;
    cam.backgroundColor = engine::Color::Hex(0x0A0814);
    return cam;
}

// The player starts at z 0 and the finish lies at fieldLength; everything beyond is placed
// relative to that. With a length of 20, the guards stand at 21.5, the doll at 23, the tree at 26
// and the walls at 36, so changing the length moves the whole far end.
RedLightStage BuildRedLightStage(const EventContent& content, engine::Camera& cam) {
    RedLightStage st;
    const float length = content.redLight.fieldLength;
    GameObject& root = GameObject::Create("RedLightStage");
    st.root = &root;
    Sprite(root, "Walls", art::FieldBackdrop(), {0, -3.f, length + 16.f}, {80.f, 34.f}, kBackdropLayer);
    // Centre and size together make the ground run from z -9 to length + 17, which is behind the
    // start crowd and one unit past the walls.
    Flat(root, "Ground", art::FieldGround(), {0, 0, length * 0.5f + 4.f}, {30.f, length + 26.f}, kGroundLayer);
    Flat(root, "StartLine", art::FinishLine(), {0, 0, -0.6f}, {16.f, 0.25f}, kDecalLayer).color = engine::Color{1, 1, 1, 0.5f};
    SpriteRenderer& finish = Flat(root, "Finish", art::FinishLine(), {0, 0, length}, {16.f, 0.5f}, kDecalLayer);
    st.finish = &finish.transform();
    Sprite(root, "Tree", art::FieldTree(), {0.4f, 0, length + 6.f}, {7.f, 9.3f});
    SpriteRenderer& dollBody = Sprite(root, "Doll", art::DollBack(), {0, 0, length + 3.f}, {3.2f, 6.4f});
    auto& doll = dollBody.gameObject().AddComponent<SquidGameDoll>();
    doll.body = &dollBody;
    // The back drawing is also the one the sprite was created with, so picture and component agree
    // from the start. Configure comes after both drawings are set.
    doll.backDrawing = &art::DollBack();
    doll.faceDrawing = &art::DollFace();
    doll.Configure(content.redLight);
    st.doll = &doll;
    // The inner pair comes first, so guards[0] and guards[1] are the two nearest the centre line.
    for (float x : {-4.5f, 4.5f, -7.f, 7.f}) {
        SpriteRenderer& g = Sprite(root, "Guard", art::GuardIdle(), {x, 0, length + 1.5f}, {1.5f, 3.5f});
        g.flipX = x > 0;
        auto& soldier = g.gameObject().AddComponent<SquidGameSoldier>();
        soldier.body = &g;
        soldier.idleDrawing = &art::GuardIdle();
        soldier.aimDrawing = &art::GuardAim();
        // Flipping a sprite mirrors its picture but not its children, so the flash offset is
        // mirrored by hand for guards on the right. The slightly smaller z puts it in front of the
        // guard when sorted far to near.
        SpriteRenderer& flash = Sprite(g.gameObject(), "MuzzleFlash", art::MuzzleFlash(), {x > 0 ? -0.9f : 0.9f, 1.95f, -0.05f}, {1.f, 1.f},
                                       kStandLayer, {0.5f, 0.5f});
        soldier.muzzleFlash = &flash.gameObject();
        flash.gameObject().SetActive(false);
        st.guards.push_back(&soldier);
    }
    Crowd(root, 14, -3.f, 1.f, 82);
    GameObject* pofo = nullptr;
    SpriteRenderer& look = PofoFigure(root, {0, 0, 0}, pofo);
    st.pofo = &pofo->transform();
    st.pofoSprite = &look;
    auto& player = pofo->AddComponent<SquidGameLightPlayer>();
    // Finish, doll and figure must exist before this point, as the player component keeps pointers
    // to all three.
    player.meta = st.finish;
    player.pofoAppereance = &look.transform();
    player.doll = &doll;
    player.walkSpeed = content.redLight.walkSpeed;
    player.walkAnimSpeed = content.redLight.walkAnimSpeed;
    st.player = &player;
    st.follow = &Follow(root, cam, *st.pofo, {0, 2.6f, -5.5f}, 10.f, 60.f);
    // Switched off last, once all components have their references.
    root.SetActive(false);
    return st;
}

// Everything along z derives from firstZ and lastZ. There is one gap fewer than there are steps: 5
// steps of length 2 put the last panes at 2.6 + 2 * 4 = 10.6.
BridgeStage BuildBridgeStage(const EventContent& content, engine::Camera& cam) {
    BridgeStage st;
    const int steps = content.bridge.steps;
    const float step = content.bridge.stepLength;
    const float firstZ = 2.6f, lastZ = firstZ + step * float(steps - 1);
    GameObject& root = GameObject::Create("BridgeStage");
    st.root = &root;
    Sprite(root, "Void", art::VoidBackdrop(), {0, -110.f, lastZ + 40.f}, {220.f, 150.f}, kBackdropLayer);
    Flat(root, "StartPlatform", art::BridgePlatform(), {0, 0, -0.4f}, {4.6f, 3.6f}, kGroundLayer);
    // The start platform ends at z 1.4 and the first panes begin at 1.85; this one begins 0.45
    // after the last panes end, so both gaps are equal.
    Flat(root, "EndPlatform", art::BridgePlatform(), {0, 0, lastZ + 3.0f}, {4.6f, 3.6f}, kGroundLayer);
    // The beams run along the edges of the pane columns, which cover 0.15 to 1.65 on each side.
    // They extend 1.5 beyond the first and last pane centres, reaching 0.3 under each platform,
    // and lie slightly lower to stay beneath them.
    for (float x : {-1.75f, 0.f, 1.75f})
        Flat(root, "Beam", art::BridgeBeam(), {x, -0.02f, (firstZ + lastZ) * 0.5f}, {0.14f, lastZ - firstZ + 3.f}, kGroundLayer);
    auto& bridge = root.AddComponent<SGGlassBridge>();
    // The panes are stored left then right for each step, so step s has its left pane at index 2 *
    // s and its right one at 2 * s + 1; the right pane of step 3 is index 7. Any change to this
    // order changes which pane an index means.
    for (int s = 0; s < steps; ++s)
        for (float x : {-0.9f, 0.9f}) {
            GameObject& holder = GameObject::Create("Step" + std::to_string(s) + (x < 0 ? "L" : "R"), &root.transform());
            SpriteRenderer& pane = Flat(holder, "Glass", art::GlassPanel(), {x, 0, firstZ + step * float(s)}, {1.5f, 1.5f}, kDecalLayer);
            bridge.bridges.push_back(&pane.gameObject());
        }
    GameObject* pofo = nullptr;
    SpriteRenderer& look = PofoFigure(root, {0, 0, -0.8f}, pofo);
    st.pofo = &pofo->transform();
    st.pofoSprite = &look;
    bridge.player = &pofo->AddComponent<engine::DepthBody>();
    bridge.player->Hold();
    // Must match the position given to PofoFigure above, or the figure would jump when it is put
    // back at the start. The end position lies on the end platform, which covers lastZ + 1.2 to
    // lastZ + 4.8.
    bridge.startPos = {0, 0, -0.8f};
    bridge.endPos = {0, 0, lastZ + 2.6f};
    bridge.jumpSeconds = content.bridge.jumpSeconds;
    st.bridge = &bridge;
    st.follow = &Follow(root, cam, *st.pofo, {0, 3.4f, -4.5f}, 24.f, 62.f);
    root.SetActive(false);
    return st;
}

// Takes no camera, since this stage is seen from the fixed position and pitch in MingleStage.
MingleStage BuildMingleStage(const EventContent& content) {
    MingleStage st;
    const float centreZ = 6.f;
    GameObject& root = GameObject::Create("MingleStage");
    st.root = &root;
    Sprite(root, "Hall", art::RoomBackdrop(), {0, -4.f, centreZ + 24.f}, {70.f, 36.f}, kBackdropLayer);
    Flat(root, "Floor", art::RoomFloor(), {0, 0, centreZ}, {13.f, 13.f}, kGroundLayer);
    // The extra 0.01 breaks a tie in the far-to-near sorting: anything standing exactly at the
    // ring's centre is drawn over the carousel.
    Sprite(root, "Carousel", art::Carousel(), {0, 0, centreZ + 0.01f}, {3.4f, 4.f});
    auto& manager = root.AddComponent<SGMingleManager>();
    manager.rotInterval = content.mingle.rotInterval;
    manager.maxCount = content.mingle.maxCount;
    manager.ringCentreZ = centreZ;
    const std::vector<engine::Color> colours{engine::Color::Hex(0xE8213F), engine::Color::Hex(0xFF9A1F), engine::Color::Hex(0xFFD84A),
                                             engine::Color::Hex(0x3CC46A), engine::Color::Hex(0x2E9BFF), engine::Color::Hex(0x8A4CFF),
                                             engine::Color::Hex(0xFF5AC8), engine::Color::Hex(0x1FD1C1)};
    // This counter is static and would keep its value from an earlier build of the stage, so it is
    // reset before the first door is created.
    SGMingleDoor::doorIndex = -1;
    for (int i = 0; i < content.mingle.doors; ++i) {
        // All doors are created on one spot at the ring's centre; this loop does not spread them.
        // The manager receives them in build order together with the centre's z.
        SpriteRenderer& frame = Sprite(root, "Door" + std::to_string(i), art::DoorFrame(), {0, 0, centreZ}, {2.6f, 3.9f});
        auto& door = frame.gameObject().AddComponent<SGMingleDoor>();
        door.doorColors = colours;
        // Leaves just in front of the frame's opening, so they sort over it.
        door.leftDoor = &Sprite(frame.gameObject(), "Left", art::DoorLeaf(), {-SGMingleDoor::kHalfOpening, 0, -0.02f},
                                {SGMingleDoor::kHalfOpening, 2.4f}, kStandLayer, {0.f, 0.f});
        // Each leaf is as wide as half the opening and is placed at its outer edge, so the closed
        // pair meets at x 0.
        door.rightDoor = &Sprite(frame.gameObject(), "Right", art::DoorLeaf(), {SGMingleDoor::kHalfOpening, 0, -0.02f},
                                 {SGMingleDoor::kHalfOpening, 2.4f}, kStandLayer, {0.f, 0.f});
        door.rightDoor->flipX = true;  // mirrored about its hinge: it reaches in to the middle
        manager.doors.push_back(&door);
    }
    // The crowd stands between the viewer and the ring's centre at z 6, with the player at 2.2, in
    // front of them all.
    Crowd(root, 8, 2.5f, 4.5f, 84);
    GameObject* pofo = nullptr;
    st.pofoSprite = &PofoFigure(root, {0, 0, 2.2f}, pofo);
    st.pofo = &pofo->transform();
    st.manager = &manager;
    root.SetActive(false);
    return st;
}

// The podium is six units ahead of the camera position in WinStage. Its top is at -1.2 + 1.8 =
// 0.6, and Pofo's z is slightly nearer so that it is drawn in front of the podium.
WinStage BuildWinStage() {
    WinStage st;
    GameObject& root = GameObject::Create("WinStage");
    st.root = &root;
    Sprite(root, "Backdrop", art::PodiumBackdrop(), {0, -46.f, 20.f}, {110.f, 90.f}, kBackdropLayer);
    Sprite(root, "Podium", art::Podium(), {0, -1.2f, -7.f}, {3.6f, 1.8f});
    Sprite(root, "Pofo", art::PofoWhole(), {0, 0.3f, -7.1f}, {1.6f, 1.6f});
    root.SetActive(false);
    return st;
}

}  // namespace pofo
