/*
 * Paints one fixed mess of soot, splashes and drips, and hangs it as a child layer over the room
 * pictures. DirtyRoomMaterials finds or creates those layers and returns their materials with the
 * rooms' own. DrawDirt reads the keyword and the tint from the material it is painted with, so the
 * layers can be built early and stay blank until kShowDirt is enabled on them.
 */
#include "game/home/lab/RoomDirt.h"

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Paint.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/ArtKit.h"

namespace pofo {

using engine::Canvas;
using engine::Color;
using engine::Paint;
using engine::Path;
using engine::Vec2;

namespace {

constexpr float kW = 1080.f, kH = 1920.f;
constexpr float kFloorTop = 1240.f;  // where the rooms' floor starts
constexpr const char* kLayerName = "RoomDirt";

// A splash: a ragged, softened blob with droplets thrown around it.
void Splash(Canvas& c, std::mt19937& rng, Vec2 at, float size, Color color) {
    std::uniform_real_distribution<float> u(0.f, 1.f);
    std::vector<Vec2> rim;
    for (int i = 0; i < 16; ++i) {
        // The radius wanders between 0.65 and 1.1 of `size`: a splash of 100 has corners 65 to 110
        // out. The droplet centres below start at 115, beyond the furthest corner.
        const float a = float(i) / 16.f * 6.2831853f, r = size * (0.65f + 0.45f * u(rng));
        rim.push_back({at.x + std::cos(a) * r, at.y + std::sin(a) * r});
    }
    const Path blob = art::RoundedPolygon(rim, size * 0.22f);
    c.Fill(blob, color);
    c.Fill(blob, Paint::Radial(at, size, engine::Lighten(color, -0.3f).WithAlpha(color.a * 0.6f), color.WithAlpha(0.f)));
    for (int i = 0; i < 8; ++i) {
        const float a = u(rng) * 6.2831853f, d = size * (1.15f + u(rng) * 0.8f);
        c.Fill(Path::Circle({at.x + std::cos(a) * d, at.y + std::sin(a) * d}, size * (0.05f + u(rng) * 0.09f)), color);
    }
}

// A streak running down the wall from `top`, thinning to a drop.
void Drip(Canvas& c, Vec2 top, float length, float width, Color color) {
    // A width of 20 tapers to 9 at the lower end. The drop there has radii 9 and 12 and sits 4
    // below that end, so it hides the flat cut.
    const float half = width * 0.5f;
    c.Fill(Path::Polygon({{top.x - half, top.y}, {top.x + half, top.y}, {top.x + half * 0.45f, top.y + length},
                          {top.x - half * 0.45f, top.y + length}}),
           color);
    c.Fill(Path::Ellipse({top.x, top.y + length + half * 0.4f}, {half * 0.9f, half * 1.2f}), color);
}

void DrawDirt(Canvas& c, const engine::Material& m, Vec2) {
    if (!m.IsKeywordEnabled(kShowDirt)) return;
    const Color dirt = m.GetColor(kDirtColor, Color{0.2f, 0.15f, 0.1f, 1.f});
    const Color splash = dirt.WithAlpha(0.78f), soot = engine::Lighten(dirt, -0.55f);
    // Scorch where the blast was, soot drifting up the wall.
    c.Fill(Path::Ellipse({kW * 0.5f, kFloorTop + 260.f}, {520.f, 190.f}),
           Paint::Radial({kW * 0.5f, kFloorTop + 260.f}, {520.f, 190.f}, {{0.f, soot.WithAlpha(0.75f)}, {1.f, soot.WithAlpha(0.f)}}));
    c.Fill(Path::Rect({0.f, 0.f, kW, kH}),
           Paint::Radial({kW * 0.5f, kFloorTop}, {900.f, 1300.f}, {{0.f, soot.WithAlpha(0.28f)}, {1.f, soot.WithAlpha(0.f)}}));
    // The marks share this one generator, so adding or removing a single u(rng) call moves the
    // marks drawn after it.
    std::mt19937 rng(7);  // the same marks every time: the cache keeps one picture per colour
    std::uniform_real_distribution<float> u(0.f, 1.f);
    for (int i = 0; i < 9; ++i) {
        // Wall splashes are centred at x 60 to 1020 and y 240 to 1060, which keeps the centres
        // above the floor line at 1240.
        const Vec2 at{60.f + u(rng) * (kW - 120.f), 240.f + u(rng) * (kFloorTop - 420.f)};
        Splash(c, rng, at, 40.f + u(rng) * 70.f, splash);
        if (u(rng) < 0.6f) Drip(c, {at.x + (u(rng) - 0.5f) * 30.f, at.y}, 60.f + u(rng) * 130.f, 12.f + u(rng) * 10.f, splash);
    }
    for (int i = 0; i < 7; ++i) {
        const Vec2 at{80.f + u(rng) * (kW - 160.f), kFloorTop + 80.f + u(rng) * (kH - kFloorTop - 160.f)};
        c.Save();
        // Moving the origin to the splash first makes the squash act around its centre; scaling
        // about the canvas origin would also pull the splash up the picture.
        c.Translate(at);
        c.Scale(1.f, 0.45f);  // lying on the floor
        Splash(c, rng, {0.f, 0.f}, 60.f + u(rng) * 80.f, splash);
        c.Restore();
    }
}

}  // namespace

const engine::Drawing& RoomDirtDrawing() {
    // The two inputs are the material values DrawDirt reads, so a further value read there belongs
    // in this list too.
    static const engine::Drawing d{"RoomDirt", {kW, kH}, DrawDirt,
                                   std::vector<engine::DrawingInput>{{kShowDirt}, {kDirtColor}}};
    return d;
}

// The pointers lead into the renderers themselves and hold only while those renderers exist.
std::vector<engine::Material*> DirtyRoomMaterials(engine::GameObject& rooms) {
    std::vector<engine::Material*> out;
    for (int i = 0; i < rooms.transform().childCount(); ++i) {
        engine::Transform* child = &rooms.transform().GetChild(i);
        auto* room = child->gameObject().GetComponent<engine::SpriteRenderer>();
        if (!room || !room->drawing) continue;
        // The layer is looked up by name, so a second call reuses it instead of stacking more
        // dirt.
        engine::Transform* layer = child->Find(kLayerName);
        if (!layer) {
            engine::GameObject& o = engine::GameObject::Create(kLayerName, child);
            auto& sr = o.AddComponent<engine::SpriteRenderer>();
            sr.drawing = std::make_shared<const engine::Drawing>(RoomDirtDrawing());
            sr.size = room->size;
            sr.sortingLayer = room->sortingLayer;
            // One order above the room, in the same sorting layer, puts the dirt over its own
            // picture.
            sr.sortingOrder = room->sortingOrder + 1;
            layer = &o.transform();
        }
        out.push_back(&layer->gameObject().GetComponent<engine::SpriteRenderer>()->material);
    }
    // Dirt layers are skipped by name because the loop above has already listed them.
    for (auto* sr : rooms.GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (sr->gameObject().name() != kLayerName) out.push_back(&sr->material);
    return out;
}

}  // namespace pofo
