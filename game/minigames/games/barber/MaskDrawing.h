#pragma once
// One customer's face: the hair guide (red marks hair), the mask of what has been shaved, and
// the hair picture shown on the face. The razor paints discs into the mask; each painted pixel
// stops being hair in the guide copy and vanishes from the picture. Once a second the hair
// left is counted; under the threshold the customer is done.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/routine/Routine.h"

namespace engine::ui {
class Image;
class RectTransform;
}  // namespace engine::ui

namespace pofo {

struct MaskCheck {
    int count = 0;
    bool done = false;
};

class MaskDrawing : public engine::Component {
public:
    int radius = 8;       // pixels of the guide at razor scale 1
    int threshold = 20;   // hair pixels left when the face counts as done
    int character = 0;    // the Character this face belongs to (0 Fenko, 1 Quimo)
    std::shared_ptr<const engine::Image> guideTexture;  // the hair guide, red = hair
    engine::ui::Image* hair = nullptr;                  // shows the hair left on the face
    engine::ui::RectTransform* area = nullptr;          // the guide's rectangle on screen
    std::vector<engine::Color8> cols;       // the mask: opaque white where shaved
    std::vector<engine::Color8> guideCols;  // working copy of the guide
    int width = 0, height = 0;

    // Hair pixels of a guide (red above one half); a guide with fewer than `threshold` would
    // be done before any shave, so faces refuse it.
    static int HairPixels(const engine::Image& guide);
    bool AcceptGuide(std::shared_ptr<const engine::Image> guide);

    // A razor point in canvas units; `scale` multiplies the radius (3 for XL).
    void UpdateMask(engine::Vec2 canvasPoint, float scale);
    // Column from the left, row from the top, as the guide's pixels are stored.
    void DrawOnMask(int column, int row, int r);
    void ClearMask();
    MaskCheck CheckIfGuideIsCorrect(int threshold) const;
    void DisableMaskInstance();
    bool dirty() const { return dirty_; }

    void OnEnable() override;
    void LateUpdate() override;  // shows the strokes of the frame

private:
    engine::Routine CheckLoop();
    engine::Image look_;  // the hair picture's pixels, alpha 0 once shaved
    std::vector<engine::Color8> hairLook_;
    bool dirty_ = false;
    engine::RoutineId loop_;
};

}  // namespace pofo
