// The drawing of every shape, state and RTX variant: one table per layer, built once.
#include <array>
#include <string>

#include "game/art/PofoArt.h"
#include "game/art/PofoParts.h"

namespace pofo::art {

using engine::Drawing;

namespace {

// Indexed by the state number, so the order must match Mood.
constexpr const char* kStateNames[] = {"Normal", "Evil", "Radioactive", "Woman"};
// The factor 2 gives each shape and state a matte slot and a glossy one.
constexpr int kCount = kPofoShapeCount * kPofoStateCount * 2;

bool InRange(int shape, int state) {
    return shape >= 0 && shape < kPofoShapeCount && state >= 0 && state < kPofoStateCount;
}

// The glossy pass exists for every shape in the plain, evil and radioactive states; the
// woman's make-up keeps its matte look.
bool RtxDrawn(int, int state) { return state != static_cast<int>(Mood::Woman); }

// Turns a request into a table slot and always returns a valid one, so the lookups below need no
// checks of their own.
int Index(int shape, int state, bool rtx) {
    // Unknown values get the plain round Pofo, as PofoHasRtx says they have no glossy one.
    if (!InRange(shape, state)) return 0;
    // A glossy request for the woman gets her matte drawing.
    if (rtx && !RtxDrawn(shape, state)) rtx = false;
    // With four states, shape 2 in state 1 with gloss gives (2 * 4 + 1) * 2 + 1 = 19. Build fills
    // the table by the same formula, so the two must change together.
    return (shape * kPofoStateCount + state) * 2 + (rtx ? 1 : 0);
}

// Circle/Normal keeps the names the pictures always had, so cached pictures stay shared.
std::string NameOf(const char* layer, int shape, int state, bool rtx) {
    // Shape 0 in the Evil state with gloss becomes the layer name, the shape's name, "Evil" and
    // "RTX", joined by dots. Only the matte Circle/Normal drawing keeps the bare layer name.
    std::string name = layer;
    if (shape == 0 && state == 0 && !rtx) return name;
    name += '.';
    name += ShapeOf(static_cast<Form>(shape)).name;
    name += '.';
    name += kStateNames[state];
    if (rtx) name += ".RTX";
    return name;
}

enum class Layer { Body, Eyes, Mouth };

// Fills one layer's table, giving each slot its name, size, draw routine and the inputs that
// routine reads.
std::array<Drawing, kCount> Build(Layer layer) {
    std::array<Drawing, kCount> out;
    for (int shape = 0; shape < kPofoShapeCount; ++shape) {
        for (int state = 0; state < kPofoStateCount; ++state) {
            for (bool rtx : {false, true}) {
                Drawing& d = out[(shape * kPofoStateCount + state) * 2 + (rtx ? 1 : 0)];
                // The draw lambdas below keep this pointer, so the shape must outlive the table.
                // Capturing a reference to the loop's own variables instead would leave them
                // dangling.
                const ShapeArt* art = &ShapeOf(static_cast<Form>(shape));
                auto mood = static_cast<Mood>(state);
                d.size = {kPofoDesign, kPofoDesign};
                switch (layer) {
                    case Layer::Body:
                        d.name = NameOf("PofoBody", shape, state, rtx);
                        // The area argument is ignored, since the routines draw in the fixed
                        // design box given as d.size.
                        d.draw = [art, mood, rtx](engine::Canvas& c, const engine::Material& m, Vec2) {
                            DrawShapeBody(c, m, *art, mood, rtx);
                        };
                        d.inputs = BodyInputs();
                        break;
                    case Layer::Eyes:
                        d.name = NameOf("PofoEyes", shape, state, rtx);
                        d.draw = [art, mood, rtx](engine::Canvas& c, const engine::Material& m, Vec2) {
                            DrawFaceEyes(c, m, art->face, mood, rtx);
                        };
                        d.inputs = EyeInputs();
                        break;
                    case Layer::Mouth:
                        d.name = NameOf("PofoMouth", shape, state, rtx);
                        d.draw = [art, mood, rtx](engine::Canvas& c, const engine::Material& m, Vec2) {
                            DrawFaceMouth(c, m, art->face, mood, rtx);
                        };
                        d.inputs = MouthInputs();
                        break;
                }
            }
        }
    }
    return out;
}

}  // namespace

// The table is built on the first request for this layer, and the returned reference stays valid
// for the rest of the run. The eyes and mouth work the same way with tables of their own.
const Drawing& PofoBodyOf(int shape, int state, bool rtx) {
    static const std::array<Drawing, kCount> table = Build(Layer::Body);
    return table[Index(shape, state, rtx)];
}

const Drawing& PofoEyesOf(int shape, int state, bool rtx) {
    static const std::array<Drawing, kCount> table = Build(Layer::Eyes);
    return table[Index(shape, state, rtx)];
}

const Drawing& PofoMouthOf(int shape, int state, bool rtx) {
    static const std::array<Drawing, kCount> table = Build(Layer::Mouth);
    return table[Index(shape, state, rtx)];
}

// True exactly when Index would keep the glossy request instead of falling back to a matte slot.
bool PofoHasRtx(int shape, int state) { return InRange(shape, state) && RtxDrawn(shape, state); }

// Slot 0 of each table: the round, normal, matte pet that DrawWhole puts together.
const Drawing& PofoBody() { return PofoBodyOf(0, 0, false); }
const Drawing& PofoEyes() { return PofoEyesOf(0, 0, false); }
const Drawing& PofoMouth() { return PofoMouthOf(0, 0, false); }

// Extends the eye inputs by hand, because adding MouthInputs whole would list the body's inputs
// twice.
std::vector<engine::DrawingInput> WholeInputs() {
    std::vector<engine::DrawingInput> in = EyeInputs();
    in.push_back({std::string(kMouthShape)});
    in.push_back({std::string(kMouthOpen), 1.f / 8.f});
    return in;
}

}  // namespace pofo::art
