#pragma once
// A picture on the interface: a stored picture, a procedural drawing (the game's art routines,
// read through a material), a renderer texture, or a plain colour when it has none. It can be
// cut by a fill amount (horizontally, vertically or radially, for bars and timers), keep its
// picture's aspect, and take its picture's native size. A radial fill needs pixels to cut, so
// a bare renderer texture is drawn whole.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
    // 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void SetPicture(std::shared_ptr<const engine::Image> picture);
    // The drawing renders at the size it covers on screen, from `material()`'s inputs.
    void SetDrawing(Drawing drawing);
    void SetTexture(TextureHandle texture, Vec2 sizeInPixels);
    void ClearSource();

    const std::shared_ptr<const engine::Image>& picture() const { return picture_; }
    const std::optional<Drawing>& drawing() const { return drawing_; }
    Material& material() { return material_; }
    bool hasSource() const { return picture_ || drawing_ || texture_; }

    // Picture pixels, a drawing's design size, or (0, 0) for a plain colour.
    Vec2 nativeSize() const;
    void SetNativeSize();

    void Paint(UiPainter& painter) override;

private:
    float fillAmount_ = 1.f;
    std::shared_ptr<const engine::Image> picture_;
    std::uint64_t pictureSerial_ = 0;
    std::optional<Drawing> drawing_;
    Material material_;
    TextureHandle texture_;
    Vec2 textureSize_;
};

// The picture `source` keeps inside a radial fill of `amount` (0..1), with soft edges.
engine::Image RadialMask(const engine::Image& source, float amount, int origin, bool clockwise);

}  // namespace engine::ui
