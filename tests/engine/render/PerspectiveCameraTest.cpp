#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthBody.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteRenderPass.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

constexpr Vec2 kCanvas{1080, 1920};

struct Perspective : ::testing::Test {
    NullRenderer renderer;
    Camera* cam = nullptr;
    void SetUp() override {
        World::Clear();
        cam = &GameObject::Create("Main Camera").AddComponent<Camera>();
        cam->projection = Projection::Perspective;
        cam->fieldOfView = 90;  // focal length = half the canvas height: 960 units at depth 1
    }
    void TearDown() override {
        SpriteRenderPass::Release();
        World::Clear();
    }
    const std::vector<RecordedDraw>& Frame() {
        renderer.BeginFrame();
        SpriteRenderPass::Draw(renderer);
        renderer.EndFrame();
        return renderer.Draws();
    }
    SpriteRenderer& Sprite(Vec3 pos, Color tint, int order = 0) {
        auto& go = GameObject::Create("S");
        go.transform().SetLocalPosition(pos);
        auto& s = go.AddComponent<SpriteRenderer>();
        s.color = tint;
        s.sortingOrder = order;
        return s;
    }
};

TEST_F(Perspective, ProjectsByDepthAndHidesWhatIsBehind) {
    struct Case {
        Vec3 world;
        Vec2 canvas;
        float unitScale;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 2}, {540, 960}, 480, true},         // straight ahead
        {{1, 1, 2}, {1020, 480}, 480, true},        // up and right, half size at twice the depth
        {{1, 0, 4}, {780, 960}, 240, true},         // farther: nearer the centre
        {{0, 0, -1}, {540, 960}, 0, false},         // behind the eye
        {{0, 0, 0.05f}, {540, 960}, 0, false},      // inside the near plane
    };
    for (const Case& c : cases) {
        const ProjectedPoint p = cam->Project(c.world, kCanvas);
        EXPECT_EQ(p.visible, c.visible) << c.world.z;
        if (!c.visible) continue;
        EXPECT_NEAR(p.canvas.x, c.canvas.x, 1e-2) << c.world.x << "," << c.world.z;
        EXPECT_NEAR(p.canvas.y, c.canvas.y, 1e-2) << c.world.y << "," << c.world.z;
        EXPECT_NEAR(p.unitScale, c.unitScale, 1e-2);
    }
}

TEST_F(Perspective, PitchedDownTheGroundRisesTowardsTheHorizonAndUnprojectsBack) {
    cam->transform().SetLocalPosition({0, 3, 0});
    cam->transform().SetLocalEulerAngles({20, 0, 0});
    float lastY = 1e9f;
    for (float z : {2.f, 5.f, 10.f, 40.f}) {
        const ProjectedPoint p = cam->Project({0.5f, 0, z}, kCanvas);
        ASSERT_TRUE(p.visible);
        EXPECT_LT(p.canvas.y, lastY) << z;  // farther ground sits higher on screen
        lastY = p.canvas.y;
        const Vec3 back = cam->CanvasToWorld(p.canvas, kCanvas);
        EXPECT_NEAR(back.x, 0.5f, 1e-3);
        EXPECT_NEAR(back.y, 0, 1e-3);
        EXPECT_NEAR(back.z, z, 1e-2 * z);
    }
    // The horizon itself never goes past the canvas centre minus the pitch's rise.
    EXPECT_GT(lastY, 960 - 960 * std::tan(20 * Mathf::Deg2Rad));
}

TEST_F(Perspective, SpritesShrinkWithDepthAndDrawFarToNearBeforeTheirOrder) {
    auto& nearS = Sprite({0, 0, 2}, {1, 0, 0, 1}, -5);  // a low order cannot put it behind
    auto& farS = Sprite({0, 0, 8}, {0, 1, 0, 1}, 5);
    Sprite({0, 0, 5}, {0, 0, 1, 1});
    Sprite({0, 0, -3}, {1, 1, 1, 1});  // behind the camera: not drawn
    nearS.size = farS.size = {1, 1};
    auto& draws = Frame();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].quad.tint.g, 1);
    EXPECT_EQ(draws[1].quad.tint.b, 1);
    EXPECT_EQ(draws[2].quad.tint.r, 1);
    EXPECT_NEAR(draws[2].quad.size.x, 480, 1e-2);
    EXPECT_NEAR(draws[0].quad.size.x, 120, 1e-2);
    // Moving the near one beyond the far one swaps them.
    nearS.transform().SetLocalPosition({0, 0, 12});
    EXPECT_EQ(Frame()[0].quad.tint.r, 1);
}

TEST_F(Perspective, FlatSpritesNarrowTowardsTheHorizonAndLoseWhatIsBehindTheEye) {
    cam->transform().SetLocalPosition({0, 2, 0});
    cam->transform().SetLocalEulerAngles({20, 0, 0});
    auto& ground = Sprite({0, 0, 5}, {1, 1, 1, 1});
    ground.size = {4, 20};  // from z = -5 (behind the eye) to z = 15
    ground.lieFlat = true;
    ground.drawing = std::make_shared<Drawing>(Drawing{"ground", {0, 0}, [](Canvas&, const Material&, Vec2) {}});
    auto& draws = Frame();
    ASSERT_GT(draws.size(), 4u);
    float lastWidth = 1e9f, lastTop = 1e9f, lastSourceTop = 1e9f;
    for (const RecordedDraw& d : draws) {
        // Each band is farther up the screen, narrower, and reads rows nearer the texture's top;
        // it ends exactly where the nearer one began, on screen and in the texture (a gap shows
        // the backdrop as a line, an overlap shows a faded sprite striped).
        const float top = d.quad.position.y - d.quad.size.y * d.quad.pivot.y, bottom = top + d.quad.size.y;
        EXPECT_LT(d.quad.size.x, lastWidth);
        EXPECT_LT(top, lastTop);
        EXPECT_LT(d.quad.source.y, lastSourceTop);
        if (lastTop < 1e9f) {
            EXPECT_NEAR(bottom, lastTop, 1e-3f);
            EXPECT_NEAR(d.quad.source.Bottom(), lastSourceTop, 1e-3f);
        }
        lastWidth = d.quad.size.x;
        lastTop = top;
        lastSourceTop = d.quad.source.y;
    }
    // The far edge lands where the camera puts the point (0, 0, 15); the near part is cut.
    const Vec2 far = cam->WorldToCanvas({0, 0, 15}, kCanvas);
    EXPECT_NEAR(lastTop, far.y, 2.f);
    // 32 bands of 0.625 units: the pitched eye sees the ground from z = -0.62 on, so seven whole
    // bands are gone and the eighth is cut at the near plane.
    EXPECT_EQ(draws.size(), 25u);
}

TEST_F(Perspective, OrthographicIgnoresDepthAndKeepsTheSortingOrder) {
    cam->projection = Projection::Orthographic;
    Sprite({0, 0, 1}, {1, 0, 0, 1}, 2);
    Sprite({0, 0, 9}, {0, 1, 0, 1}, 1);
    Sprite({0, 0, -3}, {0, 0, 1, 1}, 3);  // "behind" means nothing without perspective
    auto& draws = Frame();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].quad.tint.g, 1);
    EXPECT_EQ(draws[2].quad.tint.b, 1);
}

// The transform's rotation turns an orthographic view too: z rolls it (sprites turn with
// it), x and y tilt it so the world's plane shows foreshortened, and every case maps back.
TEST_F(Perspective, OrthographicViewTurnsWithItsTransform) {
    cam->projection = Projection::Orthographic;
    cam->orthographicSize = 5;  // 192 canvas units per world unit
    struct Case {
        Vec3 euler;
        Vec3 world;
        Vec2 canvas;  // where it lands, relative to the canvas centre (y down)
        Vec2 squeeze;
    };
    const float c60 = 0.5f;
    for (const Case& c : {Case{{0, 0, 90}, {1, 0, 0}, {0, 192}, {1, 1}},      // rolled a quarter turn left: +x points down
                          Case{{0, 0, -90}, {0, 1, 0}, {-192, 0}, {1, 1}},    // a quarter turn right: +y points left
                          Case{{0, 60, 0}, {1, 0, 0}, {192 * c60, 0}, {c60, 1}},  // turned sideways: x at half length
                          Case{{60, 0, 0}, {0, 1, 0}, {0, -192 * c60}, {1, c60}}}) {
        cam->transform().SetLocalEulerAngles(c.euler);
        const Vec2 got = cam->WorldToCanvas(c.world, kCanvas);
        EXPECT_NEAR(got.x - 540, c.canvas.x, 1e-2) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_NEAR(got.y - 960, c.canvas.y, 1e-2) << c.euler.x << "," << c.euler.y << "," << c.euler.z;
        EXPECT_NEAR(cam->Foreshortening().x, c.squeeze.x, 1e-4);
        EXPECT_NEAR(cam->Foreshortening().y, c.squeeze.y, 1e-4);
        const Vec3 back = cam->CanvasToWorld(got, kCanvas);
        EXPECT_NEAR(back.x, c.world.x, 1e-3);
        EXPECT_NEAR(back.y, c.world.y, 1e-3);
    }
    // A sprite seen by a rolled, pitched view turns with the roll and is squeezed by the pitch;
    // its picture keeps the unsqueezed size.
    cam->transform().SetLocalEulerAngles({60, 0, 20});
    auto& s = Sprite({0, 0, 0}, {1, 1, 1, 1});
    s.size = {2, 1};
    s.drawing = std::make_shared<Drawing>(Drawing{"box", {0, 0}, [](Canvas&, const Material&, Vec2) {}});
    auto& draws = Frame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_NEAR(draws[0].quad.rotation, 20, 1e-4);
    EXPECT_NEAR(draws[0].quad.size.y / draws[0].quad.size.x, 0.5f * cam->Foreshortening().y / cam->Foreshortening().x, 1e-4);
    EXPECT_LT(cam->Foreshortening().y, 0.99f);
    EXPECT_EQ(renderer.TextureSize(draws[0].quad.texture), (Vec2i{384, 192}));
}

TEST(DepthBodyTest, FallsUnderGravityAndHoldsWhenKinematic) {
    World::Clear();
    auto& go = GameObject::Create("Pofo");
    go.transform().SetLocalPosition({0, 5, 3});
    auto& body = go.AddComponent<DepthBody>();
    body.Hold();
    for (int i = 0; i < 50; ++i) body.Step(0.02f);
    EXPECT_EQ(go.transform().position(), (Vec3{0, 5, 3}));
    body.Release({0, 0, 2});
    for (int i = 0; i < 50; ++i) body.Step(0.02f);  // one second
    const Vec3 p = go.transform().position();
    EXPECT_NEAR(p.z, 5, 1e-3);                   // keeps moving along depth
    EXPECT_NEAR(p.y, 5 - 0.5f * 9.81f, 0.15f);   // fell about g/2 in one second
    EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3);
    body.useGravity = false;
    body.Step(0.5f);
    EXPECT_NEAR(body.velocity.y, -9.81f, 1e-3);
    World::Clear();
}

}  // namespace
