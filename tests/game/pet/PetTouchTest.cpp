// The eyes following a finger and the resting mouth following happiness.
#include <cmath>

#include "PetFixture.h"
#include "engine/input/Inject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/art/PofoArt.h"
#include "game/pet/LookToTouch.h"
#include "game/pet/PofoMouthExpression.h"

namespace pettest {
namespace {

using pofo::LookToTouch;
using pofo::PofoMouthExpression;

// A camera facing one eye at the origin. Its half height of 9.6 units covers half of the canvas,
// 960 pixels, so 100 canvas pixels are one world unit.
struct Eyes : PetFixture {
    LookToTouch* look = nullptr;
    engine::Material eyes;
    void SetUp() override {
        PetFixture::SetUp();
        GameObject& cam = GameObject::Create("Camera");
        cam.transform().SetLocalPosition({0, 0, -10});
        cam.AddComponent<engine::Camera>().orthographicSize = 9.6f;
        GameObject& face = GameObject::Create("Face");
        GameObject& eye = GameObject::Create("Eye", &face.transform());
        GameObject& point = GameObject::Create("LookPoint", &face.transform());
        // The look point sits 4 units nearer to the camera than the eye. That depth keeps the
        // direction from eye to finger defined even when the finger is straight in front of the
        // eye.
        point.transform().SetLocalPosition({0, 0, -4});
        look = &point.AddComponent<LookToTouch>();
        look->eyes = {&eye.transform()};
        look->lookMaterials = {&eyes};
        Frame();
    }
    // Reads the look vector back from the material, which is where the component's result reaches
    // the face. Only x and y matter here.
    Vec2 Pupils() const {
        Vec4 v = eyes.GetVector(pofo::art::kLook);
        return {v.x, v.y};
    }
};

TEST_F(Eyes, FollowAHeldFingerAndDriftBack) {
    // The eye sits at the canvas centre; fingers right of and above it.
    InputInjector::TouchDownCanvas(1, {540 + 400, 960});
    Frames(30);
    EXPECT_GT(Pupils().x, 0.5f);
    EXPECT_NEAR(Pupils().y, 0.f, 0.02f);
    // Canvas y grows downwards, so 960 - 500 is above the eye, and looking up shows as a negative
    // pupil y.
    InputInjector::TouchMoveCanvas(1, {540, 960 - 500});
    Frames(40);
    EXPECT_LT(Pupils().y, -0.5f);
    // The tolerance is wider than for a finger that never moved sideways, because x is still
    // easing back from the first position.
    EXPECT_NEAR(Pupils().x, 0.f, 0.1f);
    InputInjector::TouchUpCanvas(1, {540, 460});
    // The pupils do not snap back on release, so three seconds pass before they are expected at
    // rest.
    Frames(180);
    EXPECT_NEAR(Pupils().x, 0.f, 0.02f);
    EXPECT_NEAR(Pupils().y, 0.f, 0.02f);
}

// A finger right on the eye (no depth between them) gives no direction: no NaN reaches the face.
TEST_F(Eyes, AFingerOnTheEyeKeepsTheLastDirection) {
    // Puts the look point in the eye's own plane, which removes the depth that otherwise prevents
    // a zero-length direction.
    look->transform().SetLocalPosition({0, 0, 0});
    InputInjector::TouchDownCanvas(1, {540 + 300, 960});
    Frames(20);
    Vec2 before = Pupils();
    // The finger now meets the eye exactly. Normalizing that zero vector would give NaN, so the
    // pupils must hold the direction they had before.
    InputInjector::TouchMoveCanvas(1, {540, 960});
    Frames(20);
    EXPECT_TRUE(std::isfinite(Pupils().x) && std::isfinite(Pupils().y));
    EXPECT_NEAR(Pupils().x, before.x, 1e-4f);
    InputInjector::TouchUpCanvas(1, {540, 960});
}

// This test has no fixture, so it clears the world itself at the start and again at the end.
TEST(MouthExpression, HappinessPicksTheMouthAndBlendsTheBones) {
    engine::World::Clear();
    GameObject& mouth = GameObject::Create("Mouth");
    GameObject& bone = GameObject::Create("Bone", &mouth.transform());
    auto& expression = mouth.AddComponent<PofoMouthExpression>();
    engine::Material picture;
    expression.mouthMaterials = {&picture};
    expression.mouthTransforms = {&bone.transform()};
    // Each rig holds one set of Euler angles per bone, in the order of mouthTransforms.
    expression.sadMouthRig = {{0, 0, -30}};
    expression.seriousMouthRig = {{0, 0, 0}};
    expression.happyMouthRig = {{0, 0, 30}};
    expression.sadLocalPos = {0, -1, 0};
    expression.happyLocalPos = {0, 1, 0};
    struct Case {
        float happiness;
        PofoMouthExpression::Pose pose;
        pofo::art::MouthShape shape;
        float angle, y;
    };
    using P = PofoMouthExpression::Pose;
    using M = pofo::art::MouthShape;
    // Angle and height blend while pose and picture switch in steps. At 0.25 the bone is halfway
    // from -30 to 0, so -15, and the height halfway from -1 to 0, so -0.5, yet the pose is already
    // Serious. 1.5 is held at 1.
    const Case cases[] = {{0.f, P::Sad, M::Sad, -30, -1},         {0.25f, P::Serious, M::Neutral, -15, -0.5f},
                          {0.5f, P::Serious, M::Neutral, 0, 0},   {0.75f, P::Happy, M::Smile, 15, 0.5f},
                          {1.f, P::Happy, M::Smile, 30, 1},       {1.5f, P::Happy, M::Smile, 30, 1}};
    for (const Case& c : cases) {
        expression.Express(c.happiness);
        EXPECT_EQ(expression.pose(), c.pose) << c.happiness;
        EXPECT_EQ(picture.GetFloat(pofo::art::kMouthShape), float(c.shape)) << c.happiness;
        // The angle is compared with its sign, so -30 has to read back as -30 and not as 330.
        EXPECT_NEAR(bone.transform().localEulerAngles().z, c.angle, 1e-4f) << c.happiness;
        EXPECT_NEAR(mouth.transform().localPosition().y, c.y, 1e-4f) << c.happiness;
    }
    engine::World::Clear();
}

}  // namespace
}  // namespace pettest
