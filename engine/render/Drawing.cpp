/*
 * Runs a drawing's routine on a temporary canvas, either to paint a picture or only to hash its
 * commands. Both ways narrow the material with DrawingInputs and then share Run, so the
 * fingerprint comes from the same inputs and transform as the picture.
 */
#include "engine/render/Drawing.h"

#include <algorithm>
#include <cmath>

namespace engine {

Material DrawingInputs(const Drawing& drawing, const Material& material) {
    if (!drawing.inputs) return material;
    Material seen(material.Name());
    for (const DrawingInput& in : *drawing.inputs) {
        seen.CopyFrom(material, in.name);
        if (in.step > 0.f && seen.HasProperty(in.name)) {
            // NaN marks a value that did not read as a float, which stays as copied. With step
            // 0.25, 0.6 becomes round(2.4) * 0.25 = 0.5.
            float v = seen.GetFloat(in.name, std::nanf(""));
            if (!std::isnan(v)) seen.SetFloat(in.name, std::round(v / in.step) * in.step);
        }
    }
    return seen;
}

namespace {

void Run(const Drawing& drawing, const Material& material, Canvas& canvas) {
    Vec2 area{static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())};
    if (drawing.size.x > 0.f && drawing.size.y > 0.f) {
        // The smaller ratio fits the whole box: 100 x 50 in 200 x 200 pixels gives scale 2 and
        // margins 0 and 50.
        float s = std::min(area.x / drawing.size.x, area.y / drawing.size.y);
        Vec2 margin = (area - drawing.size * s) * 0.5f;
        canvas.SetTransform(Affine2::Translate(margin) * Affine2::Scale(s, s));
        area = drawing.size;
    }
    if (drawing.draw) drawing.draw(canvas, material, area);
}

}  // namespace

Image RenderDrawing(const Drawing& drawing, const Material& fullMaterial, Vec2i pixels) {
    Canvas canvas(std::max(pixels.x, 1), std::max(pixels.y, 1));
    Run(drawing, DrawingInputs(drawing, fullMaterial), canvas);
    return canvas.ToImage();
}

std::optional<std::uint64_t> DrawingFingerprint(const Drawing& drawing, const Material& fullMaterial, Vec2i pixels) {
    Canvas canvas(std::max(pixels.x, 1), std::max(pixels.y, 1), Canvas::FingerprintOnly{});
    Run(drawing, DrawingInputs(drawing, fullMaterial), canvas);
    return canvas.Fingerprint();
}

}  // namespace engine
