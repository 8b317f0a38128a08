// Particle systems on screen: through the camera with the sprites, inside an interface canvas
// at their place in the hierarchy, read by the console, and a gallery picture of the stock
// looks (written to the temp folder for a person to look at).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/ParticleCommands.h"
#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawingCache.h"
#include "engine/render/ImageIO.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleDrawings.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleQuads.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderPass.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRenderPass.h"

using namespace engine;

namespace {

// World, Time, Screen and the two render passes keep their state outside the fixture, so it is
// reset around each test. Tests use the null renderer to inspect the recorded quads and open sdl
// when they need real pixels.
struct ParticleDraws : ::testing::Test {
    // Renderers outlive TearDown, which gives the passes' textures back to them.
    NullRenderer null;
    std::unique_ptr<SdlRenderer> sdl;
    void SetUp() override {
        World::Clear();
        Time::Reset();
        Screen::Reset();
        // A half height of 5 makes the view 10 units tall over a canvas of 1920, hence 192 per
        // unit. The world origin falls on canvas (540, 960), the base of the positions expected
        // below.
        GameObject::Create("Main Camera").AddComponent<Camera>().orthographicSize = 5;  // 192 canvas units per unit
    }
    // GoogleTest runs this before it destroys the fixture, even when an ASSERT has ended the test
    // early, so the passes let go of their textures while both renderers still exist.
    void TearDown() override {
        SpriteRenderPass::Release();
        ui::UiRenderPass::Release();
        World::Clear();
        Screen::Reset();
    }
    // One still particle of `size` at the system's origin.
    static ParticleSystem& Still(GameObject& go, float size, Color color) {
        // With no emission rate and no speed, the one particle from Emit is all there is and it
        // stays put; ten seconds of life outlast what the tests simulate. Start values apply when
        // a particle is born, so a test that alters them afterwards has to Clear and Emit again.
        auto& ps = go.AddComponent<ParticleSystem>();
        ps.main.seed = 5;
        ps.main.startLifetime = 10.f;
        ps.main.startSpeed = 0.f;
        ps.main.startSize = size;
        ps.main.startColor = color;
        ps.emission.rateOverTime = 0.f;
        ps.Emit(1);
        return ps;
    }
    // Both anchors sit on the parent's lower left corner, so centre is an offset from that corner
    // in canvas units with y up. In a parent of 400x300, (200, 150) is the middle.
    static ui::RectTransform& UiBox(GameObject& parent, const char* name, Vec2 centre, Vec2 size) {
        ui::RectTransform& rt = ui::CreateUiObject(name, parent);
        rt.SetAnchors({0.f, 0.f}, {0.f, 0.f});
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        return rt;
    }
    // Pixels are read after EndFrame, once the frame is complete. Callers that pass the null
    // renderer ignore the returned image and look at its Draws() instead.
    template <class Pass>
    static std::optional<Image> Shoot(Renderer& r, Color clear, Pass pass) {
        r.BeginFrame(clear);
        pass(r);
        r.EndFrame();
        return r.ReadPixels();
    }
};

TEST_F(ParticleDraws, WorldSystemsDrawThroughTheCameraSortedWithSprites) {
    NullRenderer& renderer = null;
    auto& go = GameObject::Create("Dust");
    go.transform().SetLocalPosition({1.f, 2.f, 0.f});
    ParticleSystem& ps = Still(go, 0.5f, Color{1.f, 0.f, 0.f, 1.f});
    // The system was created before the sprite, so creation order alone would put it underneath;
    // the higher layer has to bring it on top.
    ps.sortingLayer = 1;
    ps.main.startRotation = 30.f;
    ps.Clear();
    ps.Emit(1);
    auto& back = GameObject::Create("Sprite").AddComponent<SpriteRenderer>();
    back.sortingLayer = 0;
    back.color = Color{0.f, 1.f, 0.f, 1.f};
    renderer.BeginFrame();
    SpriteRenderPass::Draw(renderer);
    renderer.EndFrame();
    auto& draws = renderer.Draws();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].quad.tint.g, 1.f);  // the sprite, below
    const Quad& q = draws[1].quad;
    // World (1, 2) becomes canvas (732, 576): x grows by 192, while y shrinks by 384 because the
    // canvas counts downwards.
    EXPECT_FLOAT_EQ(q.position.x, 540 + 192);
    EXPECT_FLOAT_EQ(q.position.y, 960 - 2 * 192);
    EXPECT_FLOAT_EQ(q.size.x, 96);
    EXPECT_NEAR(q.rotation, -30, 1e-4);  // counter-clockwise in the world
    // The texture's side comes from ParticlePixelStep and not straight from the 96 canvas units
    // the quad covers.
    EXPECT_EQ(renderer.TextureSize(q.texture), (Vec2i{ParticlePixelStep(96), ParticlePixelStep(96)}));
    // A flipping particle shows its back half the turn.
    ps.lifetime.flipSpeed = 1.f;
    ps.Clear();
    ps.Emit(1);
    // Twenty steps of 0.05 cover one second, in which the horizontal scale must come close to both
    // 1 and -1. Index 1 is still the particle, since the sprite on the lower layer is drawn first.
    float lo = 1.f, hi = -1.f;
    for (int i = 0; i < 20; ++i) {
        ps.Simulate(0.05f);
        renderer.BeginFrame();
        SpriteRenderPass::Draw(renderer);
        renderer.EndFrame();
        lo = std::min(lo, renderer.Draws()[1].quad.scale.x);
        hi = std::max(hi, renderer.Draws()[1].quad.scale.x);
    }
    EXPECT_LT(lo, -0.9f);
    EXPECT_GT(hi, 0.9f);
    // An interface system is not the sprite pass's to draw.
    ps.renderSpace = ParticleRenderSpace::Interface;
    renderer.BeginFrame();
    SpriteRenderPass::Draw(renderer);
    renderer.EndFrame();
    // Only the sprite is left.
    EXPECT_EQ(renderer.Draws().size(), 1u);
}

TEST_F(ParticleDraws, LocalParticlesFollowAMovingParentWorldOnesStay) {
    NullRenderer& renderer = null;
    auto& parent = GameObject::Create("Car");
    auto& localGo = GameObject::Create("Sparks", &parent.transform());
    auto& worldGo = GameObject::Create("Smoke", &parent.transform());
    Still(localGo, 0.2f, colors::White);
    ParticleSystem& world = Still(worldGo, 0.2f, Color{0.f, 0.f, 1.f, 1.f});
    // Still has already emitted a particle in local space, so that one is cleared and a new one is
    // born in world space before the parent moves.
    world.main.simulationSpace = SimulationSpace::World;
    world.Clear();
    world.Emit(1);
    parent.transform().SetLocalPosition({2.f, 0.f, 0.f});
    parent.transform().SetLocalScale({2.f, 2.f, 1.f});
    renderer.BeginFrame();
    SpriteRenderPass::Draw(renderer);
    renderer.EndFrame();
    ASSERT_EQ(renderer.Draws().size(), 2u);
    for (const RecordedDraw& d : renderer.Draws()) {
        // The two systems are told apart by colour, blue having no red and white having full red,
        // so the test does not depend on which is drawn first.
        bool isWorld = d.quad.tint.r == 0.f;
        // The parent moved 2 units, which takes the local particle to 540 + 384 = 924, while the
        // world one stays at 540.
        EXPECT_FLOAT_EQ(d.quad.position.x, isWorld ? 540.f : 540.f + 2 * 192);
        EXPECT_NEAR(d.quad.size.x, 0.2f * 192 * 2, 1e-3);  // sizes follow the object's scale
    }
}

TEST_F(ParticleDraws, WorldSystemRendersPixelsThroughTheCamera) {
    // The renderer is stored in the fixture and r merely refers to it. A local one would be
    // destroyed at the end of the test body, before TearDown gives the textures back.
    auto& r = sdl = SdlRenderer::OpenOffscreen({108, 192});
    ASSERT_NE(r, nullptr);
    auto& go = GameObject::Create("Burst");
    go.transform().SetLocalPosition({-2.f, 3.f, 0.f});
    Still(go, 1.f, Color{1.f, 0.f, 0.f, 1.f});
    std::optional<Image> shot = Shoot(*r, colors::Black, [](Renderer& rr) { SpriteRenderPass::Draw(rr); });
    ASSERT_TRUE(shot);
    // World (-2, 3) is canvas (156, 384): output (15.6, 38.4) at a tenth of the size.
    Color8 centre = shot->At(15, 38);
    // Only a strong red is asked for, as the default particle picture need not be a solid fill.
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 30);
    EXPECT_EQ(shot->At(54, 96), (Color8{0, 0, 0, 255}));
    EXPECT_EQ(shot->At(15, 60), (Color8{0, 0, 0, 255}));  // one unit is ~19 px: well outside
}

TEST_F(ParticleDraws, InterfaceSystemDrawsInsideItsCanvasAtItsPlaceInTheHierarchy) {
    auto& canvasGo = GameObject::Create("Canvas");
    canvasGo.AddComponent<ui::Canvas>();
    ui::RectTransform& panel = UiBox(canvasGo, "Panel", {540.f, 960.f}, {400.f, 300.f});
    panel.gameObject().AddComponent<ui::Image>().color = Color{0.f, 0.f, 1.f, 1.f};
    ui::RectTransform& fx = UiBox(panel.gameObject(), "Confetti", {200.f, 150.f}, {10.f, 10.f});
    // In an interface canvas the size is in canvas units: 120 here, where a world system would
    // count it in world units.
    ParticleSystem& ps = Still(fx.gameObject(), 120.f, Color{1.f, 1.f, 0.f, 1.f});
    // A solid square replaces the default look, so the particle's edges are known and the pixel
    // checks below can sit between them.
    ps.drawing = std::make_shared<Drawing>(Drawing{"solid", {1.f, 1.f}, [](engine::Canvas& c, const Material&, Vec2 a) {
        c.Fill(Path::Rect({0.f, 0.f, a.x, a.y}), colors::White);
    }});
    // Adding the graphic is what moves the system to interface space; the next line checks that
    // nothing else had to be set.
    fx.gameObject().AddComponent<ui::ParticleGraphic>();
    EXPECT_EQ(ps.renderSpace, ParticleRenderSpace::Interface);
    // Created after the panel, so it is drawn after the panel and everything inside it.
    UiBox(canvasGo, "Cover", {540.f, 960.f}, {40.f, 40.f}).gameObject().AddComponent<ui::Image>().color = Color{0.f, 1.f, 0.f, 1.f};

    // Both passes run as in a real frame, so a system claimed by both would show up as a fourth
    // draw.
    auto draw = [](Renderer& rr) {
        SpriteRenderPass::Draw(rr);
        ui::UiRenderPass::Draw(rr);
    };
    Shoot(null, colors::Black, draw);
    ASSERT_EQ(null.Draws().size(), 3u);  // drawn once, by the interface only
    EXPECT_EQ(null.Draws()[0].quad.tint, (Color{0.f, 0.f, 1.f, 1.f}));
    EXPECT_EQ(null.Draws()[1].quad.tint, (Color{1.f, 1.f, 0.f, 1.f}));
    EXPECT_EQ(null.Draws()[2].quad.tint, (Color{0.f, 1.f, 0.f, 1.f}));

    auto& r = sdl = SdlRenderer::OpenOffscreen({270, 480});
    ASSERT_NE(r, nullptr);
    std::optional<Image> shot = Shoot(*r, colors::Black, draw);
    ASSERT_TRUE(shot);
    // Panel centre (540, 960) y up is output (135, 240); the particle is 30 px wide there.
    EXPECT_EQ(shot->At(135, 240), (Color8{0, 255, 0, 255}));  // the later sibling covers it
    // At a quarter of the canvas size the cover spans columns 130 to 140 and the particle 120 to
    // 150, so 147 shows the particle alone. The panel spans 85 to 185, so 175 below shows just the
    // panel.
    Color8 particle = shot->At(135 + 12, 240);
    EXPECT_GT(particle.r, 200);
    EXPECT_GT(particle.g, 200);
    EXPECT_LT(particle.b, 60);
    EXPECT_EQ(shot->At(135 + 40, 240), (Color8{0, 0, 255, 255}));  // the panel around it
}

TEST_F(ParticleDraws, ConsoleReadsAndDrivesTheSystemAtAPath) {
    RegisterParticleCommands();
    auto& go = GameObject::Create("Fx");
    ParticleSystem& ps = Still(GameObject::Create("Shower", &go.transform()), 0.1f, colors::White);
    ps.emission.rateOverTime = 12.5f;
    // Together with the one from Still this makes the 3 particles the first step reports.
    ps.Emit(2);
    struct Step { const char* line; const char* out; };
    // Each step starts from the state the last one left. No time passes between them, so the rate
    // of 12.5 adds nothing. Emitting works while stopped, and clear empties the living particles
    // but keeps the emitted total at 7.
    const Step steps[] = {
        {"particles Fx/Shower", "rate=12.5 alive=3 emitted=3 playing=1"},
        {"particles Fx/Shower stop", "rate=12.5 alive=3 emitted=3 playing=0"},
        {"particles Fx/Shower emit 4", "rate=12.5 alive=7 emitted=7 playing=0"},
        {"particles Fx/Shower clear", "rate=12.5 alive=0 emitted=7 playing=0"},
        {"particles Fx/Shower play", "rate=12.5 alive=0 emitted=7 playing=1"},
    };
    for (const Step& s : steps) {
        Console::Result out = Console::Run(s.line);
        ASSERT_TRUE(out.ok) << s.line << ": " << out.output;
        EXPECT_EQ(out.output, s.out) << s.line;
    }
    // In turn: an object without a particle system, a path that leads nowhere, no path, a negative
    // count, an unknown verb, and an argument too many.
    for (const char* bad : {"particles Fx", "particles Nowhere", "particles", "particles Fx/Shower emit -1",
                            "particles Fx/Shower explode", "particles Fx/Shower play 3"})
        EXPECT_FALSE(Console::Run(bad).ok) << bad;
}

// Confetti over a panel (interface), a shower, a puff of dust and sparkles (world).
TEST_F(ParticleDraws, GalleryOfStockLooks) {
    auto& canvasGo = GameObject::Create("Canvas");
    canvasGo.AddComponent<ui::Canvas>();
    ui::RectTransform& panel = UiBox(canvasGo, "Panel", {540.f, 1420.f}, {820.f, 560.f});
    auto& panelImage = panel.gameObject().AddComponent<ui::Image>();
    panelImage.SetDrawing({"gallery.panel", {0.f, 0.f}, [](engine::Canvas& c, const Material&, Vec2 a) {
        c.Fill(Path::RoundedRect({0.f, 0.f, a.x, a.y}, 48.f), Paint::Linear({0.f, 0.f}, {0.f, a.y}, Color::Hex(0xFFFFFF), Color::Hex(0xF3E6FF)));
    }});
    // The panel is 820 wide, so 410 centres the confetti, 120 units above the panel's lower edge.
    ui::RectTransform& fx = UiBox(panel.gameObject(), "Confetti", {410.f, 120.f}, {10.f, 10.f});
    auto& confetti = fx.gameObject().AddComponent<ParticleSystem>();
    particles::Confetti(confetti, 100.f);
    // Fixed seeds here and below make the pictures repeat from run to run, which the pixel counts
    // further down rely on.
    confetti.main.seed = 11;
    fx.gameObject().AddComponent<ui::ParticleGraphic>();

    // The world presets share one signature and so fit in a table. They are called with 1, while
    // the confetti, measured in canvas units, gets 100.
    struct World3 { const char* name; Vec3 at; void (*preset)(ParticleSystem&, float); };
    const World3 looks[] = {{"Shower", {-1.6f, 0.6f, 0}, particles::Drops},
                            {"Dust", {0.f, -3.6f, 0}, particles::Dust},
                            {"Sparkles", {1.6f, -0.6f, 0}, particles::Sparkles},
                            {"Snore", {-1.6f, -3.2f, 0}, particles::Snore}};
    std::vector<ParticleSystem*> systems{&confetti};
    for (const World3& l : looks) {
        auto& go = GameObject::Create(l.name);
        go.transform().SetLocalPosition(l.at);
        auto& ps = go.AddComponent<ParticleSystem>();
        l.preset(ps, 1.f);
        ps.main.seed = 3;
        systems.push_back(&ps);
        // The 40 frames below last about 0.67 seconds, so a puff delayed by 0.45 is about 0.22
        // seconds old when the picture is taken.
        if (ps.drawing == particles::Puff()) ps.main.startDelay = 0.45f;  // caught mid-puff
    }
    // Long enough for the shower to fall and the confetti to open.
    for (int i = 0; i < 40; ++i) World::RunFrame(1.0 / 60);
    // Checked before drawing, so a system that emitted nothing is reported by name and not as a
    // missing patch of pixels.
    for (ParticleSystem* ps : systems) EXPECT_GT(ps->particleCount(), 0) << ps->gameObject().name();

    auto& r = sdl = SdlRenderer::OpenOffscreen({540, 960});
    ASSERT_NE(r, nullptr);
    const Color sky = Color::Hex(0x35406B);
    auto both = [](Renderer& rr) {
        SpriteRenderPass::Draw(rr);
        ui::UiRenderPass::Draw(rr);
    };
    std::optional<Image> shot = Shoot(*r, sky, both);
    ASSERT_TRUE(shot);
    // Counts the pixels in the box that differ from the cleared sky; the right and bottom edges
    // are exclusive.
    auto changed = [&](RectI box) {
        int n = 0;
        for (int y = box.y; y < box.Bottom(); ++y)
            for (int x = box.x; x < box.Right(); ++x) n += shot->At(x, y) != sky.ToBytes();
        return n;
    };
    EXPECT_GT(changed({20, 40, 500, 140}), 200);  // confetti above the panel
    // The output is half the canvas size, so the shower at world (-1.6, 0.6) starts near (116,
    // 422). The box begins just above that and reaches down to row 640, where the drops fall.
    EXPECT_GT(changed({70, 400, 120, 240}), 50);  // the shower
    // World (0, -3.6) lands near (270, 826), inside this box.
    EXPECT_GT(changed({200, 780, 140, 120}), 50); // the dust
    // World (1.6, -0.6) lands near (424, 538), and the box leaves room on all sides for the
    // sparkles to spread.
    EXPECT_GT(changed({340, 450, 180, 220}), 20); // the sparkles
    auto temp = std::filesystem::temp_directory_path();
    ASSERT_TRUE(SavePng(*shot, (temp / "pofo_particles_gallery.png").string()));
    // A second later the confetti rains down over the panel.
    for (int i = 0; i < 60; ++i) World::RunFrame(1.0 / 60);
    // By now 100 frames have run, about 1.67 seconds, and more than 50 pieces must still be alive
    // for the second picture.
    EXPECT_GT(confetti.particleCount(), 50);
    std::optional<Image> later = Shoot(*r, sky, both);
    ASSERT_TRUE(later);
    ASSERT_TRUE(SavePng(*later, (temp / "pofo_particles_gallery_later.png").string()));
}

}  // namespace
