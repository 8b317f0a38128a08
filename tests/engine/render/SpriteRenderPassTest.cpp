#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteRenderPass.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

struct Sprites : ::testing::Test {
    NullRenderer renderer;
    void SetUp() override {
        World::Clear();
        auto& cam = GameObject::Create("Main Camera").AddComponent<Camera>();
        cam.orthographicSize = 5;  // 10 world units tall: 192 canvas units per world unit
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
    SpriteRenderer& Sprite(const char* name, Vec3 pos, int layer = 0, int order = 0) {
        auto& go = GameObject::Create(name);
        go.transform().SetLocalPosition(pos);
        auto& s = go.AddComponent<SpriteRenderer>();
        s.sortingLayer = layer;
        s.sortingOrder = order;
        return s;
    }
};

TEST_F(Sprites, WorldMapsThroughTheCameraWithYUp) {
    Sprite("A", {1, 2});
    auto& draws = Frame();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_FLOAT_EQ(draws[0].quad.position.x, 540 + 192);
    EXPECT_FLOAT_EQ(draws[0].quad.position.y, 960 - 2 * 192);
    EXPECT_FLOAT_EQ(draws[0].quad.size.x, 192);
    GameObject::Find("Main Camera")->transform().SetLocalPosition({1, 2});
    EXPECT_FLOAT_EQ(Frame()[0].quad.position.x, 540);
    // A shaken view: the sprite moves against the offset and turns against the roll.
    Camera::main()->SetViewShake({0.5f, 0}, 10);
    const Quad& shaken = Frame()[0].quad;
    EXPECT_NEAR(shaken.position.x, 540 - 0.5f * 192 * std::cos(10 * Mathf::Deg2Rad), 1e-3);
    EXPECT_NEAR(shaken.rotation, 10, 1e-5);  // canvas angles turn clockwise
}

TEST_F(Sprites, SortsByLayerThenOrderAndSkipsHidden) {
    Sprite("Front", {0, 0}, 1, 0).color = {1, 0, 0, 1};
    Sprite("Back", {0, 0}, 0, 5).color = {0, 1, 0, 1};
    Sprite("Middle", {0, 0}, 0, 9).color = {0, 0, 1, 1};
    Sprite("Invisible", {0, 0}).color = {1, 1, 1, 0};
    auto& off = Sprite("Off", {0, 0});
    off.gameObject().SetActive(false);
    auto& draws = Frame();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].quad.tint.g, 1);
    EXPECT_EQ(draws[1].quad.tint.b, 1);
    EXPECT_EQ(draws[2].quad.tint.r, 1);
}

TEST_F(Sprites, DrawingsRasterizeAtTheirOnScreenSize) {
    auto& s = Sprite("Blob", {0, 0});
    s.size = {2, 1};
    s.transform().SetLocalScale({1.5f, 1.5f, 1});
    s.transform().SetLocalEulerAngles({0, 0, 30});
    s.drawing = std::make_shared<Drawing>(Drawing{"box", {0, 0}, [](Canvas&, const Material&, Vec2) {}});
    auto& draws = Frame();
    ASSERT_EQ(draws.size(), 1u);
    // 384 x 192 on screen times 1.5, stepped up to the next eighth octave of the scale (never
    // drawn smaller than shown).
    const Vec2i pixels = renderer.TextureSize(draws[0].quad.texture);
    EXPECT_GE(pixels.x, 576);
    EXPECT_LE(pixels.x, 576 * 1.091);
    EXPECT_EQ(pixels.x, 2 * pixels.y);
    EXPECT_FLOAT_EQ(draws[0].quad.rotation, -30);  // counter-clockwise in the world
    // Unscaled, the picture is exactly its on-screen size.
    s.transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(renderer.TextureSize(Frame()[0].quad.texture), (Vec2i{384, 192}));
}

// Squash and stretch (a walking pet) reuses a few pictures rather than drawing one per frame.
TEST_F(Sprites, AScaleAnimationStepsItsPictures) {
    auto& s = Sprite("Blob", {0, 0});
    int draws = 0;
    s.drawing = std::make_shared<Drawing>(Drawing{"counted", {0, 0}, [&draws](Canvas&, const Material&, Vec2) { ++draws; }});
    for (int f = 0; f < 60; ++f) {
        float squash = 1.f + 0.06f * std::sin(f * 0.3f);
        s.transform().SetLocalScale({1.f / squash, squash, 1});
        Frame();
    }
    EXPECT_GT(draws, 1);
    EXPECT_LE(draws, 6);
    // So does a camera zooming out and back, and at its reference zoom the picture is exact.
    s.transform().SetLocalScale({1, 1, 1});
    auto* cam = Camera::main();
    cam->pictureZoomReference = 5;
    draws = 0;
    for (int f = 0; f <= 60; ++f) {
        cam->orthographicSize = 5.f * (1.f + 0.25f * std::sin(f * 3.14159f / 60.f));
        Frame();
    }
    EXPECT_LE(draws, 8);
    s.size = {2, 1};
    cam->orthographicSize = 5;
    EXPECT_EQ(renderer.TextureSize(Frame()[0].quad.texture), (Vec2i{384, 192}));
}

TEST_F(Sprites, NoCameraNoDraws) {
    Sprite("A", {0, 0});
    GameObject::Find("Main Camera")->SetActive(false);
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
