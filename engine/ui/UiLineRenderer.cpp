/*
 * Draws a line through a list of points from Image children: a rotated bar for each segment and a
 * round joint at each point to fill the corners. SetPositions grows the pool of pieces as needed,
 * places those in use and hides the rest. The width is read only there, so a new width shows at
 * the next call.
 */
#include "engine/ui/UiLineRenderer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Drawing.h"
#include "engine/render/Path.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

const Drawing& Dot() {
    static const Drawing d{"ui/line-joint", {64.f, 64.f},
                           [](engine::Canvas& c, const Material&, Vec2) { c.Fill(Path::Circle({32.f, 32.f}, 31.f), colors::White); },
                           std::vector<DrawingInput>{}};
    return d;
}

Image& Piece(GameObject& parent, const std::string& name) {
    RectTransform& rt = CreateUiObject(name, parent);
    GameObject& object = rt.gameObject();
    // Anchored to the parent's lower left corner with a central pivot, a piece's position is its
    // middle measured from that corner.
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0.5f, 0.5f});
    auto& image = object.AddComponent<Image>();
    image.raycastTarget = false;
    return image;
}

}  // namespace

void UiLineRenderer::Grow(std::size_t segments) {
    while (bars_.size() < segments) {
        bars_.push_back(&Piece(gameObject(), "Bar" + std::to_string(bars_.size())));
    }
    // One more joint than segments, as three points make two bars. Pieces are kept for reuse, and
    // the pool does not shrink.
    while (joints_.size() < segments + 1) {
        Image& joint = Piece(gameObject(), "Joint" + std::to_string(joints_.size()));
        joint.SetDrawing(Dot());
        joints_.push_back(&joint);
    }
}

void UiLineRenderer::SetPositions(const std::vector<Vec2>& points) {
    points_ = points;
    // The size is unsigned, so subtracting 1 from an empty list would wrap to a huge count.
    const std::size_t segments = points.size() > 1 ? points.size() - 1 : 0;
    Grow(segments);
    for (std::size_t i = 0; i < bars_.size(); ++i) {
        GameObject& bar = bars_[i]->gameObject();
        if (i >= segments) {
            bar.SetActive(false);
            continue;
        }
        // From (0, 0) to (30, 40) the bar is 50 long, centred at (15, 20) and turned about 53.13
        // degrees.
        const Vec2 a = points[i], b = points[i + 1];
        const Vec2 d{b.x - a.x, b.y - a.y};
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Two equal points have no direction to draw; the bar is hidden and the joints cover the
        // spot.
        bar.SetActive(length > 0);
        auto* rt = RectTransform::Of(bar);
        rt->SetAnchoredPosition({(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f});
        rt->SetSizeDelta({length, width});
        bar.transform().SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
        bars_[i]->color = color;
    }
    for (std::size_t i = 0; i < joints_.size(); ++i) {
        GameObject& joint = joints_[i]->gameObject();
        joint.SetActive(i < points.size());
        if (i >= points.size()) continue;
        auto* rt = RectTransform::Of(joint);
        rt->SetAnchoredPosition(points[i]);
        rt->SetSizeDelta({width, width});
        joints_[i]->color = color;
    }
}

void UiLineRenderer::SetColor(Color c) {
    // Stored as well as applied, because SetPositions colours the pieces from this field.
    color = c;
    for (Image* bar : bars_) bar->color = c;
    for (Image* joint : joints_) joint->color = c;
}

}  // namespace engine::ui
