/*
 * Walks a canvas's objects depth first, applying each RectTransform and, if a list is given,
 * appending the active graphics with their clip. Both entry points refresh the root rectangle
 * before they walk, since the layout below starts from it.
 */
#include "engine/ui/UiTree.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

void Walk(GameObject& go, Canvas& canvas, std::optional<Rect> clip, std::vector<UiDrawItem>* out) {
    if (!go.activeInHierarchy()) return;
    // The test against `canvas` lets a self-sorting canvas be walked when it is itself the start.
    if (Canvas* c = go.GetComponent<Canvas>(); c && c != &canvas && c->enabled() && c->overrideSorting) return;
    // Must come before worldRect is read below and before the children are visited, as both rely
    // on this rectangle being current.
    if (RectTransform* rt = RectTransform::Of(go)) rt->Apply();
    Mask* mask = go.GetComponent<Mask>();
    if (mask && !mask->enabled()) mask = nullptr;
    if (out) {
        for (auto& comp : go.components()) {
            auto* g = dynamic_cast<Graphic*>(comp.get());
            if (!g || !g->isActiveAndEnabled()) continue;
            // The clip stored here is that of the masks above; the object's own mask narrows only
            // its children.
            out->push_back({g, clip, !mask || mask->showMaskGraphic});
        }
    }
    if (mask) {
        if (RectTransform* rt = RectTransform::Of(go)) {
            Rect own = rt->worldRect();
            // Nested masks can only shrink the clip: 0 to 100 and 60 to 200 leave 60 to 100.
            clip = clip ? clip->Intersect(own) : own;
        }
    }
    for (std::size_t i = 0; i < go.children().size(); ++i) Walk(*go.children()[i], canvas, clip, out);
}

}  // namespace

void CollectUiDrawItems(Canvas& canvas, std::vector<UiDrawItem>& out) {
    canvas.rootCanvas().UpdateRootRect();
    std::optional<Rect> clip;
    // A nested canvas starts with the clip of the masks above it.
    if (!canvas.isRootCanvas()) {
        for (GameObject* p = canvas.gameObject().parentObject(); p; p = p->parentObject()) {
            Mask* m = p->GetComponent<Mask>();
            RectTransform* rt = RectTransform::Of(*p);
            if (!m || !m->enabled() || !rt) continue;
            Rect r = rt->worldRect();
            clip = clip ? clip->Intersect(r) : r;
        }
    }
    Walk(canvas.gameObject(), canvas, clip, &out);
}

void UpdateUiLayout() {
    for (Canvas* c : Canvas::SortedCanvases()) {
        c->rootCanvas().UpdateRootRect();
        // Without a list the walk only does layout, so no clip is needed from the masks above.
        Walk(c->gameObject(), *c, std::nullopt, nullptr);
    }
}

}  // namespace engine::ui
