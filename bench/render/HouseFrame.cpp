/*
 * Lays out one fixed 1080 x 1920 screen and hands it to the renderer as quads and texts, back to
 * front in three layers. Queue does the layout: it gets each picture from the cache through Art,
 * then places it with Image, or writes on it with Label. The caller owns the renderer, which must
 * outlive this object, and brackets Queue with the frame's begin and end. Time comes only from the
 * frame number, so the same number and slide give the same screen.
 */
#include "HouseFrame.h"

#include <cmath>
#include <string>

#include "game/art/Icons.h"
#include "game/art/PofoArt.h"
#include "game/art/RoomArt.h"
#include "game/home/HouseRoomArt.h"
#include "game/art/UiArt.h"

namespace bench {

using namespace engine;
namespace art = pofo::art;

namespace {

// Within the UI layer, backgrounds use order 0, icons and bars 1, and texts 5, so a new element
// needs an order that fits between them.
constexpr int kRoomLayer = 0, kPetLayer = 10, kUiLayer = 20;

// The needs bars' colour rule: red at 0, yellow at 0.5, green at 1.
Color NeedColor(float f) {
    // Both halves meet at the same yellow, so the colour doesn't jump at 0.5. A level of 0.18
    // gives t = 0.36 and a green of about 0.33 under full red; 0.82 gives t = 0.64 and a red of
    // 0.36. The clamps hold levels outside 0..1 at pure red or green.
    if (f <= 0.5f) {
        float t = std::clamp(2.f * f, 0.f, 1.f);
        return {1.f, 0.92156863f * t, 0.015686275f * t, 1.f};
    }
    float t = std::clamp(2.f * (f - 0.5f), 0.f, 1.f);
    return {1.f - t, 0.92156863f + 0.07843137f * t, 0.015686275f * (1.f - t), 1.f};
}

}  // namespace

HouseFrame::HouseFrame(Renderer& renderer) : renderer_(renderer), cache_(renderer) {}

TextureHandle HouseFrame::Art(const Drawing& d, const Material& m, Vec2i px) { return cache_.Get(d, m, px); }

void HouseFrame::Image(TextureHandle t, RectF r, int layer, int order) {
    Quad q;
    q.texture = t;
    q.position = {r.x, r.y};
    // A zero pivot makes the position the top-left corner, so callers can pass plain screen
    // rectangles.
    q.pivot = {0.f, 0.f};
    q.size = {r.w, r.h};
    q.layer = layer;
    q.order = order;
    renderer_.Draw(q);
    ++quads_;
}

void HouseFrame::Label(const char* text, RectF box, float size, HAlign align, int layer) {
    TextStyle style;
    style.size = size;
    style.bold = true;
    style.hAlign = align;
    style.vAlign = VAlign::Middle;
    // A text too wide for its box may shrink, but to no less than half the asked size: 56 can go
    // down to 28.
    style.autoFit = true;
    style.minSize = size * 0.5f;
    style.outline = TextOutline{Color::Hex(0x3A2A5C), 5.f};
    style.shadow = TextShadow{Color{0.1f, 0.05f, 0.2f, 0.35f}, {0.f, 4.f}, 0.f};
    TextDraw where;
    where.box = box;
    where.layer = layer;
    where.order = 5;
    renderer_.DrawText(text, style, where);
    ++quads_;
}

void HouseFrame::Queue(int frame) {
    // Counts calls rather than glyphs, a whole text being one. A frame with a single room comes to
    // 36, and one caught between two rooms to 37.
    quads_ = 0;
    Material none;
    if (slideRoom_ < 0) {
        Image(Art(art::RoomBackground(), none, {1080, 1920}), {0.f, 0.f, 1080.f, 1920.f}, kRoomLayer);
    } else {
        // At a progress of 0.25 the first room sits at x = -270 and the next at 810, so together
        // they fill the width. At 0 the next room would be wholly off screen and is not requested;
        // above 0, room slideRoom_ + 1 must exist.
        float x = -slide_ * 1080.f;
        Image(Art(art::HouseRoom(slideRoom_), none, {1080, 1920}), {x, 0.f, 1080.f, 1920.f}, kRoomLayer);
        if (slide_ > 0.f) Image(Art(art::HouseRoom(slideRoom_ + 1), none, {1080, 1920}), {x + 1080.f, 0.f, 1080.f, 1920.f}, kRoomLayer);
    }

    // Pofo on the rug, breathing.
    float t = frame * (1.f / 60.f);
    // Height swings between 0.975 and 1.025 while the width takes the inverse, which keeps the
    // area constant.
    float squash = 1.f + 0.025f * std::sin(t * 3.2f);
    Material body;
    body.SetFloat(art::kDirtyLevel, 0.15f);
    body.SetFloat(art::kMouthShape, static_cast<float>(art::MouthShape::Talking));
    // The material is part of each cache request, so the opening is quantized first; a freely
    // varying sine would ask for a new picture on almost every frame.
    body.SetFloat(art::kMouthOpen, art::QuantizeMouthOpen(0.5f + 0.5f * std::sin(t * 9.f)));
    const Vec2i petPx{620, 620};
    int order = 0;
    for (const Drawing* d : {&art::PofoBody(), &art::PofoEyes(), &art::PofoMouth()}) {
        Quad q;
        q.texture = Art(*d, body, petPx);
        q.position = {540.f, 1600.f};
        q.size = {620.f, 620.f};
        // The pivot lies about 90% of the way down the picture, and scaling works around it, so
        // that point stays at y = 1600 while the body stretches.
        q.pivot = {0.5f, 462.f / 512.f};
        q.scale = {1.f / squash, squash};
        q.layer = kPetLayer;
        q.order = order++;
        renderer_.Draw(q);
        ++quads_;
    }

    // Top row: level star, three currencies, settings.
    Image(Art(art::LevelStar(), none, {150, 150}), {24.f, 30.f, 150.f, 150.f}, kUiLayer);
    Label("12", {24.f, 40.f, 150.f, 150.f}, 56.f, HAlign::Center, kUiLayer);
    const char* amounts[] = {"1.250", "35", "3"};
    const Drawing* icons[] = {&art::CoinIcon(), &art::TicketIcon(), &art::SkipTokenIcon()};
    Material pill;
    pill.SetColor(art::kUiColor, Color::Hex(0xFFF8EC));
    pill.SetFloat(art::kUiRadius, 36.f);
    for (int i = 0; i < 3; ++i) {
        // The last pill starts at 190 + 2 * 256 = 702 and ends at 952, just short of the settings
        // button at 958. Widening one means moving the others.
        float x = 190.f + i * 256.f;
        Image(Art(art::PanelBackground(), pill, {250, 110}), {x, 50.f, 250.f, 110.f}, kUiLayer);
        Image(Art(*icons[i], none, {96, 96}), {x + 8.f, 56.f, 96.f, 96.f}, kUiLayer, 1);
        Label(amounts[i], {x + 100.f, 60.f, 120.f, 80.f}, 48.f, HAlign::Center, kUiLayer);
    }
    Material round;
    round.SetColor(art::kUiColor, Color::Hex(0x8EC9FF));
    round.SetFloat(art::kUiRadius, 40.f);
    Image(Art(art::ButtonBackground(), round, {110, 110}), {958.f, 48.f, 110.f, 110.f}, kUiLayer);
    Label("⚙", {958.f, 44.f, 110.f, 100.f}, 64.f, HAlign::Center, kUiLayer);

    // The needs panel.
    Material panel;
    panel.SetColor(art::kUiColor, Color::Hex(0xFFF8EC));
    Image(Art(art::PanelBackground(), panel, {1050, 250}), {15.f, 180.f, 1050.f, 250.f}, kUiLayer);
    const Drawing* needs[] = {&art::EnergyIcon(), &art::CleanlinessIcon(), &art::HungerIcon(), &art::HealthIcon(),
                              &art::HappinessIcon()};
    const float levels[] = {0.82f, 0.4f, 0.65f, 0.95f, 0.18f};
    for (int i = 0; i < 5; ++i) {
        // The 25 px offset centres the 110 px icon over its 160 px bar.
        float x = 60.f + i * 196.f;
        Image(Art(*needs[i], none, {110, 110}), {x + 25.f, 210.f, 110.f, 110.f}, kUiLayer, 1);
        Material bar;
        // Rounding to hundredths limits a bar to 101 pictures over 0..1, and colour and fill both
        // use the rounded value so they agree.
        float level = std::round(levels[i] * 100.f) / 100.f;
        bar.SetColor(art::kUiColor, NeedColor(level));
        bar.SetFloat(art::kUiFill, level);
        Image(Art(art::BarBackground(), bar, {160, 44}), {x, 330.f, 160.f, 44.f}, kUiLayer, 1);
    }

    // Speech bubble.
    Material bubble;
    bubble.SetColor(art::kUiColor, Color::Hex(0xFFFFFF));
    bubble.SetFloat(art::kUiRadius, 50.f);
    Image(Art(art::PanelBackground(), bubble, {640, 170}), {380.f, 820.f, 640.f, 170.f}, kUiLayer);
    TextStyle say;
    say.size = 44.f;
    say.color = Color::Hex(0x3A2A5C);
    say.hAlign = HAlign::Center;
    say.vAlign = VAlign::Middle;
    TextDraw sayAt;
    sayAt.box = {410.f, 840.f, 580.f, 120.f};
    sayAt.layer = kUiLayer;
    sayAt.order = 5;
    // Drawn directly because Label would add bold, an outline and a shadow, so the count is raised
    // by hand.
    renderer_.DrawText("¡Hola! Tengo <color=#FF5C93>hambre</color> ♥", say, sayAt);
    ++quads_;

    // Buttons along the bottom.
    struct Btn { const char* text; std::uint32_t color; float x, w; };
    for (const Btn& b : {Btn{"TIENDA", 0xFFA53A, 40.f, 320.f}, Btn{"JUGAR", 0x5CD65C, 720.f, 320.f}, Btn{"+", 0x8EC9FF, 470.f, 140.f}}) {
        Material m;
        m.SetColor(art::kUiColor, Color::Hex(b.color));
        Image(Art(art::ButtonBackground(), m, {static_cast<int>(b.w), 130}), {b.x, 1740.f, b.w, 130.f}, kUiLayer);
        // The text box is 18 px shorter than the button, which lifts the words 9 px above its
        // middle.
        Label(b.text, {b.x, 1740.f, b.w, 112.f}, 54.f, HAlign::Center, kUiLayer);
    }
}

}  // namespace bench
