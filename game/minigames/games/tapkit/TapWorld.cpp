/*
 * Assembles ready-made world objects and interface pieces, and hands back references so that a
 * game can place, wire or activate them. The world helpers build on each other: the shield and
 * Pofo's picture go through SpriteObject, which goes through Sprite. Effects and the time bar come
 * back inactive, so the game decides when they start. The two scrolling components recompute both
 * tile positions from the camera in each LateUpdate and keep no running state, so a camera jump
 * needs no catching up.
 */
#include "game/minigames/games/tapkit/TapWorld.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleDrawings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/art/PofoArt.h"
#include "game/minigames/games/tapkit/TapKitArt.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/art/UiArt.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/framework/blocks/Decorations.h"
#include "game/ui/UiKit.h"

namespace pofo {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

engine::Camera& WorldCamera(float halfHeight, engine::Color background) {
    GameObject& go = GameObject::Create("MainCamera");
    auto& camera = go.AddComponent<engine::Camera>();
    camera.orthographicSize = halfHeight;
    camera.backgroundColor = background;
    return camera;
}

// The orthographic size is half the height, so scaling by the portrait aspect gives half the
// width: a size of 10 gives 10 * 1080 / 1920 = 5.625.
float ViewHalfWidth(const engine::Camera& camera) { return camera.orthographicSize * 1080.f / 1920.f; }

// The sprite keeps only the address of the drawing, with no share in its lifetime. Passing a
// temporary or a local drawing would leave the renderer with a dangling pointer.
engine::SpriteRenderer& Sprite(GameObject& on, const engine::Drawing& drawing, Vec2 size, int order) {
    auto& sr = on.AddComponent<engine::SpriteRenderer>();
    // The drawings are static and live as long as the program: a non-owning pointer.
    sr.drawing = std::shared_ptr<const engine::Drawing>(std::shared_ptr<const engine::Drawing>(), &drawing);
    sr.size = size;
    sr.sortingOrder = order;
    return sr;
}

GameObject& SpriteObject(const std::string& name, engine::Transform* parent, const engine::Drawing& drawing, Vec2 size,
                         int order, Vec3 localPosition) {
    GameObject& go = GameObject::Create(name, parent);
    go.transform().SetLocalPosition(localPosition);
    Sprite(go, drawing, size, order);
    return go;
}

GameObject& PofoPicture(engine::Transform& parent, float size, int order) {
    return SpriteObject("Pofo", &parent, art::PofoWhole(), {size, size}, order);
}

GameObject& ExplosionEffect(engine::Color color) {
    GameObject& go = GameObject::Create("Explosion");
    auto& sparks = go.AddComponent<engine::ParticleSystem>();
    sparks.main.looping = false;
    sparks.main.duration = 0.6f;
    sparks.main.playOnEnable = false;
    sparks.main.startLifetime = {0.35f, 0.8f};
    sparks.main.startSpeed = {2.5f, 7.f};
    sparks.main.startSize = {0.25f, 0.6f};
    sparks.main.startColor = color;
    sparks.main.maxParticles = 64;
    // World space leaves particles where they were born, so they do not slide along if the effect
    // object moves during the burst.
    sparks.main.simulationSpace = engine::SimulationSpace::World;
    sparks.emission.rateOverTime = 0;
    // With a zero rate over time, this single burst is the whole emission. Its 36 sparks fit under
    // the limit of 64, as the 14 puffs below fit under 24; raise the limit along with the count.
    sparks.emission.bursts = {{.time = 0, .count = 36}};
    sparks.shape = {.shape = engine::EmitterShape::Circle, .direction = 90, .radius = 0.3f, .arc = 360};
    sparks.lifetime.drag = 3;
    sparks.lifetime.color = engine::ColorGradient::FadeOut(0.4f);
    sparks.drawing = engine::particles::Sparkle();
    sparks.sortingOrder = 40;
    // The smoke is a child of the sparks' object, so activating or deactivating the root switches
    // both systems together.
    GameObject& smoke = GameObject::Create("Smoke", &go.transform());
    auto& puff = smoke.AddComponent<engine::ParticleSystem>();
    puff.main.looping = false;
    puff.main.duration = 0.6f;
    puff.main.startLifetime = {0.6f, 1.1f};
    puff.main.startSpeed = {0.6f, 2.f};
    puff.main.startSize = {0.6f, 1.2f};
    puff.main.startColor = engine::Color::Hex(0x5A4F6E, 0.8f);
    puff.main.maxParticles = 24;
    puff.main.simulationSpace = engine::SimulationSpace::World;
    puff.emission.rateOverTime = 0;
    puff.emission.bursts = {{.time = 0, .count = 14}};
    puff.shape = {.shape = engine::EmitterShape::Circle, .direction = 90, .radius = 0.4f, .arc = 360};
    puff.lifetime.drag = 2;
    puff.lifetime.color = engine::ColorGradient::FadeOut(0.2f);
    puff.drawing = engine::particles::Puff();
    // One order below the sparks, so the smoke stays behind them.
    puff.sortingOrder = 39;
    go.SetActive(false);
    return go;
}

BasicFollow& FollowX(GameObject& on, engine::Transform& target, float lead) {
    auto& follow = on.AddComponent<BasicFollow>();
    follow.target = &target;
    follow.axes = BasicFollow::Axes::X;
    follow.offset = {lead, 0, 0};
    return follow;
}

GameObject& ShieldBubble(engine::Transform& parent, float diameter, int order) {
    GameObject& go = SpriteObject("Shield", &parent, art::ShieldBubbleArt(), {diameter, diameter}, order);
    go.SetActive(false);
    return go;
}

// Both tiles are placed afresh from the camera's x. The offset is how far the camera has run into
// the current tile, so the first tile lands at most one width behind the camera and the second
// directly after it. With the camera at 24, parallax 0.5 and width 10, the origin is 12, the
// offset 2, and the tiles go to 22 and 32. The width must not be zero, or fmod yields NaN.
void ScrollingTiles::LateUpdate() {
    if (!cameraTransform || !tiles[0] || !tiles[1]) return;
    const float cx = cameraTransform->position().x;
    // Where the scenery's origin is when it moves at `parallax` of the camera's pace.
    const float origin = cx * (1.f - parallax);
    const float offset = std::fmod(cx - origin, tileWidth);
    // fmod keeps the sign of its first operand, so a camera left of zero needs one width added. At
    // -4 with the same settings the offset is -2, becomes 8, and the tiles go to -12 and -2.
    const float base = cx - (offset < 0 ? offset + tileWidth : offset);
    tiles[0]->SetPosition({base, y, 0});
    tiles[1]->SetPosition({base + tileWidth, y, 0});
}

void ScrollingTilesY::LateUpdate() {
    if (!cameraTransform || !tiles[0] || !tiles[1]) return;
    const Vec3 c = cameraTransform->position();
    const float origin = c.y * (1.f - parallax);
    const float offset = std::fmod(c.y - origin, tileHeight);
    const float base = c.y - (offset < 0 ? offset + tileHeight : offset);
    tiles[0]->SetPosition({c.x, base, 0});
    tiles[1]->SetPosition({c.x, base + tileHeight, 0});
}

TimeToGameOverBar& TimeBar(GameObject& playfield) {
    using namespace pofo::ui;
    engine::ui::RectTransform& track = Place(playfield, "TimeBar", {0.5f, 1}, {0.5f, 1}, {0, -225}, {620, 56});
    ArtImage(track.gameObject(), art::BarBackground());
    engine::ui::RectTransform& fill = Fill(track.gameObject(), "Fill", 8);
    auto& fillImage = PanelImage(fill.gameObject(), engine::colors::White, 20.f);
    // The fill is only a display, so it must not catch touches meant for something else.
    fillImage.raycastTarget = false;
    auto& slider = track.gameObject().AddComponent<engine::ui::Slider>();
    slider.SetRange(0, TimeToGameOverBar::kFull);
    slider.SetFillRect(&fill);
    slider.SetValueWithoutNotify(TimeToGameOverBar::kFull);
    // The track is switched off before the clock component is added, so its slider and fill are
    // set before it can first be enabled.
    track.gameObject().SetActive(false);
    auto& bar = track.gameObject().AddComponent<TimeToGameOverBar>();
    bar.timerSlider = &slider;
    bar.sliderFill = &fillImage;
    return bar;
}

GameObject& TapHint(GameObject& playfield, const std::string& text) {
    using namespace pofo::ui;
    engine::ui::RectTransform& box = Place(playfield, "TapHint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -330}, {760, 330});
    // The hand hangs from the top of the box and the label stands on its bottom. Their heights of
    // 170 and 140 leave 20 of the box's 330 units between them.
    engine::ui::RectTransform& hand = Place(box.gameObject(), "Hand", {0.5f, 1}, {0.5f, 1}, {0, 0}, {170, 170});
    ArtImage(hand.gameObject(), art::TapHandArt());
    engine::ui::RectTransform& label = Place(box.gameObject(), "Label", {0.5f, 0}, {0.5f, 0}, {0, 0}, {760, 140});
    LabelStyle style;
    style.size = 70.f;
    Label(label.gameObject(), text, style);
    // Endless loops on the hand alone, so the text stays still and readable.
    engine::Tweens::PunchScale(hand.transform(), {0.12f, 0.12f, 0}, 0.9f).SetLoops(-1);
    return box.gameObject();
}

}  // namespace pofo
