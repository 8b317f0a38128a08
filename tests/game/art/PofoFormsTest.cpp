/*
 * Checks the whole family of pet drawings, indexed by shape, state and the rtx flag, along with
 * the special and evolution forms. Combos lists the combinations that have a drawing of their own,
 * and the tests walk that list, so a new shape or state is covered once the count constants grow.
 * Pictures are rendered small and judged by counting pixels, while the lookup functions are
 * checked by address, since they return references to shared drawings. Between them the tests
 * cover distinct looks and names, fallbacks, the fit of face and body, and the reach of the colour
 * inputs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Drawing.h"
#include "game/art/PofoArt.h"

namespace pofo::art {
namespace {

using engine::Drawing;
using engine::Image;
using engine::Material;
using engine::RenderDrawing;

// Small, because every pair of pictures is compared. The limits below derive from its 5184 pixels:
// a quarter is 1296, a hundredth 51.
constexpr engine::Vec2i kPx{72, 72};

// One choice of drawing, with a readable name for failure messages.
struct Combo {
    int shape, state;
    bool rtx;
    std::string Name() const {
        return "shape " + std::to_string(shape) + " state " + std::to_string(state) + (rtx ? " rtx" : "");
    }
};

// Every combination that has its own drawing.
std::vector<Combo> Combos() {
    std::vector<Combo> out;
    for (int shape = 0; shape < kPofoShapeCount; ++shape) {
        for (int state = 0; state < kPofoStateCount; ++state) {
            out.push_back({shape, state, false});
            // The rtx form is listed only where it exists. Elsewhere the lookup returns the plain
            // drawing, and the same picture would appear twice and fail the comparison of pairs.
            if (PofoHasRtx(shape, state)) out.push_back({shape, state, true});
        }
    }
    return out;
}

// Body first, then eyes, then mouth: each layer is blended over what is already there, so with
// another order the body would cover the face. One material feeds the three layers.
Image Stack(const Combo& c, const Material& m) {
    Image img = RenderDrawing(PofoBodyOf(c.shape, c.state, c.rtx), m, kPx);
    img.Blend(RenderDrawing(PofoEyesOf(c.shape, c.state, c.rtx), m, kPx), 0, 0);
    img.Blend(RenderDrawing(PofoMouthOf(c.shape, c.state, c.rtx), m, kPx), 0, 0);
    return img;
}

// Both pictures must have the same size; any change in colour or alpha counts as a difference.
int Different(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) n += a.At(x, y) == b.At(x, y) ? 0 : 1;
    }
    return n;
}

// Counts pixels above half alpha, so soft edges and faint glows do not add to the area.
int Solid(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y) {
        for (int x = 0; x < img.Width(); ++x) n += img.At(x, y).a > 128 ? 1 : 0;
    }
    return n;
}

int OnBorder(const Image& img) {
    int n = 0, w = img.Width(), h = img.Height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // All four sides are looked at, and a corner counts once although it lies on two of
            // them.
            bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            n += edge && img.At(x, y).a > 128 ? 1 : 0;
        }
    }
    return n;
}

// Each shape, state and special form is its own picture: drawn, inside its box, and unlike
// every other.
TEST(PofoForms, EveryCombinationIsItsOwnPictureInsideTheBox) {
    std::vector<Combo> combos = Combos();
    std::vector<Image> pictures;
    for (const Combo& c : combos) {
        Image img = Stack(c, {});
        EXPECT_GT(Solid(img), kPx.x * kPx.y / 4) << c.Name();
        EXPECT_EQ(OnBorder(img), 0) << c.Name() << " runs out of its box";
        // Moved only after the checks above have read it.
        pictures.push_back(std::move(img));
    }
    std::vector<std::string> names;
    // Names are kept in step with the pictures: combinations first in the same order, then the
    // specials. A failing pair is reported by these indices.
    for (const Combo& c : combos) names.push_back(c.Name());
    std::vector<const Drawing*> specials = {&PofoSkibidiBody(), &PofoExpiredBody()};
    for (int i = 0; i < PofoEvolutionFormCount(); ++i) specials.push_back(&PofoEvolutionForm(i));
    for (const Drawing* d : specials) {
        Image img = RenderDrawing(*d, {}, kPx);
        EXPECT_GT(Solid(img), kPx.x * kPx.y / 4) << d->name;
        EXPECT_EQ(OnBorder(img), 0) << d->name << " runs out of its box";
        pictures.push_back(std::move(img));
        names.push_back(d->name);
    }
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a picture with itself.
        for (std::size_t j = i + 1; j < pictures.size(); ++j) {
            // Two forms must differ in more than 51 pixels, so a change of a few dots does not
            // pass as a new look.
            EXPECT_GT(Different(pictures[i], pictures[j]), kPx.x * kPx.y / 100) << names[i] << " looks like " << names[j];
        }
    }
}

// Picture caches key on the name: two drawings sharing one would show each other's pictures.
TEST(PofoForms, EveryDrawingHasItsOwnName) {
    // Held by address, so a drawing returned for two different combinations goes in once.
    std::set<const Drawing*> drawings;
    for (const Combo& c : Combos()) {
        drawings.insert(&PofoBodyOf(c.shape, c.state, c.rtx));
        drawings.insert(&PofoEyesOf(c.shape, c.state, c.rtx));
        drawings.insert(&PofoMouthOf(c.shape, c.state, c.rtx));
    }
    drawings.insert(&PofoSkibidiBody());
    drawings.insert(&PofoExpiredBody());
    for (int i = 0; i < PofoEvolutionFormCount(); ++i) drawings.insert(&PofoEvolutionForm(i));
    // The whole pet is not among the combinations or the specials, but its name must be unique
    // too.
    drawings.insert(&PofoWhole());
    std::set<std::string> names;
    for (const Drawing* d : drawings) names.insert(d->name);
    EXPECT_EQ(names.size(), drawings.size());
    // Three layers per combination, then the skibidi, expired and whole drawings, then the
    // evolution forms. A smaller set would mean that two lookups share a drawing, which the
    // comparison of names alone cannot show.
    EXPECT_EQ(drawings.size(), Combos().size() * 3 + 3 + static_cast<std::size_t>(PofoEvolutionFormCount()));
}

// Addresses are compared, so a fallback has to return the very same drawing and not one that
// merely looks alike.
TEST(PofoForms, UnknownValuesAndMissingRtxFallBack) {
    EXPECT_EQ(&PofoBody(), &PofoBodyOf(0, 0, false));
    EXPECT_EQ(&PofoEyes(), &PofoEyesOf(0, 0, false));
    EXPECT_EQ(&PofoMouth(), &PofoMouthOf(0, 0, false));
    // An unknown shape or state on its own is enough to fall back to shape 0, state 0 without rtx,
    // even when rtx is asked for. The pairs {5, 0} and {0, 4} lie just outside today's ranges and
    // have to move if a shape or state is added.
    for (auto [shape, state] : {std::pair{5, 0}, {-1, 0}, {0, 4}, {2, -3}, {99, 99}}) {
        EXPECT_EQ(&PofoBodyOf(shape, state, false), &PofoBody()) << shape << "," << state;
        EXPECT_EQ(&PofoEyesOf(shape, state, true), &PofoEyes()) << shape << "," << state;
        EXPECT_EQ(&PofoMouthOf(shape, state, true), &PofoMouth()) << shape << "," << state;
        EXPECT_FALSE(PofoHasRtx(shape, state));
    }
    for (int shape = 0; shape < kPofoShapeCount; ++shape) {
        EXPECT_TRUE(PofoHasRtx(shape, 0)) << "every shape has a glossy plain look";
        for (int state = 0; state < kPofoStateCount; ++state) {
            // Asking for a missing rtx form gives the plain drawing, so the two addresses differ
            // exactly where PofoHasRtx says yes.
            bool distinct = &PofoBodyOf(shape, state, true) != &PofoBodyOf(shape, state, false);
            EXPECT_EQ(distinct, PofoHasRtx(shape, state)) << shape << "," << state;
        }
    }
    // With fewer forms the clamping below would say little; an index below zero gives the first
    // form, one past the end the last.
    ASSERT_GE(PofoEvolutionFormCount(), 3);
    EXPECT_EQ(&PofoEvolutionForm(-1), &PofoEvolutionForm(0));
    EXPECT_EQ(&PofoEvolutionForm(99), &PofoEvolutionForm(PofoEvolutionFormCount() - 1));
}

// The face must sit on the body of its own shape, also with the mouth wide open and the
// eyes looking to a corner.
TEST(PofoForms, FacesSitOnTheirBodies) {
    // Three faces with the mouth wide open: eyes straight ahead, then turned to two opposite
    // corners.
    std::vector<Material> faces(3);
    for (Material& m : faces) {
        m.SetFloat(kMouthShape, static_cast<float>(MouthShape::Talking));
        m.SetFloat(kMouthOpen, 1.f);
    }
    faces[1].SetVector(kLook, {-1.f, -1.f, 0.f, 0.f});
    faces[2].SetVector(kLook, {1.f, 1.f, 0.f, 0.f});
    for (const Combo& c : Combos()) {
        // Drawn once for each combination with the first face's inputs and used for all three
        // faces.
        Image body = RenderDrawing(PofoBodyOf(c.shape, c.state, c.rtx), faces[0], kPx);
        for (const Material& m : faces) {
            for (const Drawing* face : {&PofoEyesOf(c.shape, c.state, c.rtx), &PofoMouthOf(c.shape, c.state, c.rtx)}) {
                Image img = RenderDrawing(*face, m, kPx);
                int on = 0, off = 0;
                for (int y = 0; y < kPx.y; ++y) {
                    for (int x = 0; x < kPx.x; ++x) {
                        // Face pixels at half alpha or less are ignored. The rest must lie where
                        // the body's alpha is above 200, so the soft rim of the body does not
                        // count as support.
                        if (img.At(x, y).a <= 128) continue;
                        (body.At(x, y).a > 200 ? on : off) += 1;
                    }
                }
                // Without this, a face that draws nothing would pass the check below.
                EXPECT_GT(on, 20) << c.Name() << " " << face->name;
                EXPECT_EQ(off, 0) << c.Name() << " " << face->name << " hangs off the body";
            }
        }
    }
}

// The colour inputs reach every drawing, the special forms included.
TEST(PofoForms, ColourInputsReachEveryDrawing) {
    // Bodies and special forms only; the face layers are looked at separately at the end.
    std::vector<const Drawing*> drawings;
    for (const Combo& c : Combos()) drawings.push_back(&PofoBodyOf(c.shape, c.state, c.rtx));
    drawings.push_back(&PofoSkibidiBody());
    drawings.push_back(&PofoExpiredBody());
    for (int i = 0; i < PofoEvolutionFormCount(); ++i) drawings.push_back(&PofoEvolutionForm(i));
    // Each change is applied by itself to a fresh material, so one that has no effect cannot hide
    // behind another.
    const std::pair<const char*, std::function<void(Material&)>> changes[] = {
        {"hue", [](Material& m) { m.SetFloat(kPofoHue, 0.5f); }},
        {"dirt", [](Material& m) { m.SetFloat(kDirtyLevel, 1.f); }},
        {"foam", [](Material& m) { m.SetFloat(kSoapLevel, 1.f); }},
        {"illness", [](Material& m) { m.SetFloat(kHealthyLevel, 0.f); }},
        {"gold", [](Material& m) { m.EnableKeyword(kGoldSkin); }},
        {"black", [](Material& m) { m.EnableKeyword(kBlackEffect); }},
        {"hologram", [](Material& m) { m.EnableKeyword(kHologram); }},
    };
    for (const Drawing* d : drawings) {
        Image plain = RenderDrawing(*d, {}, kPx);
        for (const auto& [what, change] : changes) {
            Material m;
            change(m);
            // More than 51 pixels must change against the plain picture of the same drawing.
            EXPECT_GT(Different(plain, RenderDrawing(*d, m, kPx)), kPx.x * kPx.y / 100) << d->name << " ignores " << what;
        }
    }
    // The face layers follow the whole-body looks too.
    for (const Combo& c : Combos()) {
        for (const Drawing* face : {&PofoEyesOf(c.shape, c.state, c.rtx), &PofoMouthOf(c.shape, c.state, c.rtx)}) {
            Material holo;
            holo.EnableKeyword(kHologram);
            // The hologram look is the one tried on faces, with a flat limit of 10 pixels in place
            // of the 51 asked of a body. Were a face to ignore it, solid eyes or a solid mouth
            // would sit on a translucent body.
            EXPECT_GT(Different(RenderDrawing(*face, {}, kPx), RenderDrawing(*face, holo, kPx)), 10) << face->name;
        }
    }
}

}  // namespace
}  // namespace pofo::art
