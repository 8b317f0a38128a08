/*
 * Keeps the list of enabled canvases, orders them for drawing and touches, and fits root canvases
 * to the screen. OnEnable and OnDisable maintain the shared registry that SortedCanvases reads,
 * and the first OnEnable also starts the event processing. Scale comes from the outermost canvas,
 * so a nested one shares its units.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

struct Registry {
    std::vector<Canvas*> live;
    unsigned long long serial = 0;
};

// Never destroyed: canvases may outlive it at exit, and their destructors still look it up.
Registry& R() {
    static Registry* r = new Registry;
    return *r;
}

}  // namespace

void Canvas::Awake() {
    // rectTransform() may have run this early, before the component's own Awake; the second run
    // must change nothing.
    if (rect_) return;
    rect_ = gameObject().GetComponent<RectTransform>();
    if (!rect_) rect_ = &gameObject().AddComponent<RectTransform>();
    rect_->canvas_ = this;
}

void Canvas::OnDestroy() {
    if (rect_ && rect_->canvas_ == this) rect_->canvas_ = nullptr;
}

RectTransform& Canvas::rectTransform() {
    if (!rect_) Awake();
    return *rect_;
}

void Canvas::OnEnable() {
    // Re-enabling takes a fresh serial, so the canvas moves above others of equal sorting order.
    enableSerial_ = ++R().serial;
    R().live.push_back(this);
    EventSystem::Install();
}

// Erasing an absent entry does nothing, so the destructor can repeat this after a normal disable.
void Canvas::OnDisable() { std::erase(R().live, this); }
Canvas::~Canvas() { std::erase(R().live, this); }

bool Canvas::isRootCanvas() const {
    GameObject* p = gameObject().parentObject();
    return !p || !p->GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (GameObject* p = gameObject().parentObject(); p; p = p->parentObject())
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    return *root;
}

float Canvas::scaleFactor() {
    Canvas& root = rootCanvas();
    return root.scaling.ScaleFactor(Screen::size());
}

Vec2 Canvas::size() { return rectTransform().size(); }

int Canvas::effectiveSortingOrder() {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    return rootCanvas().sortingOrder;
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas()) return;
    RectTransform& rt = rectTransform();
    // The rect itself follows the screen (RectTransform asks the canvas); the fields are kept
    // in step for whoever reads them.
    Vec2 s = scaling.CanvasSize(Screen::size());
    rt.anchorMin_ = rt.anchorMax_ = {0, 0};
    rt.sizeDelta_ = s;
    // With both anchors at zero, this puts the lower left corner at the origin whatever the pivot:
    // for 1080 x 1920 and pivot 0.5 the position is (540, 960).
    rt.anchoredPosition_ = {s.x * rt.pivot().x, s.y * rt.pivot().y};
    rt.Apply();
    transform().SetLocalScale({1, 1, 1});
    transform().SetLocalEulerAngles({0, 0, 0});
}

std::vector<Canvas*> Canvas::SortedCanvases() {
    std::vector<Canvas*> out;
    for (Canvas* c : R().live)
        if (c->isActiveAndEnabled() && (c->isRootCanvas() || c->overrideSorting)) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        int sa = a->effectiveSortingOrder(), sb = b->effectiveSortingOrder();
        if (sa != sb) return sa < sb;
        return a->enableSerial_ < b->enableSerial_;
    });
    return out;
}

}  // namespace engine::ui
