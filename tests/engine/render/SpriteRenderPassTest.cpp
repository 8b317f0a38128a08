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
    EXPECT_EQ(renderer.TextureSize(draws[0].quad.texture), (Vec2i{576, 288}));
    EXPECT_FLOAT_EQ(draws[0].quad.rotation, -30);  // counter-clockwise in the world
}

TEST_F(Sprites, NoCameraNoDraws) {
    Sprite("A", {0, 0});
    GameObject::Find("Main Camera")->SetActive(false);
    EXPECT_TRUE(Frame().empty());
}

}  // namespace
