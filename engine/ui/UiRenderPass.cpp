/*
 * Paints the sorted canvases into a renderer, either directly through Draw or on each world render
 * once a target is set. For each canvas it collects the draw items, then lets the visible ones
 * paint themselves with their group alpha and clip set on a shared painter. One static state holds
 * the target and the textures, which belong to a single renderer at a time.
 */
#include "engine/ui/UiRenderPass.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiTree.h"

namespace engine::ui {
namespace {

struct UiPassState {
    Renderer* target = nullptr;
    bool installed = false;
    Renderer* texturesOf = nullptr;
    std::unique_ptr<UiTextures> textures;
};

UiPassState& TheUiPass() {
    static UiPassState s;
    return s;
}

UiTextures& TexturesFor(Renderer& r) {
    if (TheUiPass().texturesOf != &r || !TheUiPass().textures) {
        // The old textures go back to their own renderer here, so that one must still exist or
        // have been released before.
        TheUiPass().textures.reset();
        TheUiPass().textures = std::make_unique<UiTextures>(r);
        TheUiPass().texturesOf = &r;
    }
    return *TheUiPass().textures;
}

}  // namespace

void UiRenderPass::Draw(Renderer& renderer) {
    UiTextures& textures = TexturesFor(renderer);
    std::vector<UiDrawItem> items;
    int order = 0;
    for (Canvas* canvas : Canvas::SortedCanvases()) {
        items.clear();
        CollectUiDrawItems(*canvas, items);
        UiPainter painter(textures, *canvas, order);
        for (const UiDrawItem& item : items) {
            if (!item.visible) continue;
            painter.alpha = CanvasGroup::AlphaAt(item.graphic->gameObject());
            if (painter.alpha <= 0) continue;
            painter.clip = item.clip;
            item.graphic->Paint(painter);
        }
        // If this canvas used orders 0 to 11, the next starts at 12 and lands on top when both
        // share a layer.
        order = painter.nextOrder();
    }
    textures.EndFrame();
}

void UiRenderPass::SetTarget(Renderer* renderer) {
    if (renderer != TheUiPass().target) Release();
    TheUiPass().target = renderer;
    // The listener is added once and reads the target at each render, so a later change of target
    // needs no new listener.
    if (!TheUiPass().installed) {
        TheUiPass().installed = true;
        World::onRender().AddListener([] {
            if (Renderer* r = TheUiPass().target) Draw(*r);
        });
    }
}

Renderer* UiRenderPass::target() { return TheUiPass().target; }

void UiRenderPass::Release() {
    TheUiPass().textures.reset();
    TheUiPass().texturesOf = nullptr;
}

}  // namespace engine::ui
