/*
 * Switches all interface groups of the active scene together, each through its canvas group. The
 * list of groups is shared by the whole class and includes inactive objects, so a group that has
 * never been enabled is switched too. One created after the list was built is left out until the
 * next rebuild.
 */
#include "game/pet/NormalPofoUiToHide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasGroup.h"

namespace pofo {
namespace {
std::vector<NormalPofoUiToHide*> groups;
bool collected = false;
}  // namespace

const std::vector<NormalPofoUiToHide*>& NormalPofoUiToHide::instances() {
    if (!collected) {
        groups.clear();
        for (auto& root : engine::SceneManager::activeScene().rootObjects()) {
            auto found = root->GetComponentsInChildren<NormalPofoUiToHide>(true);
            groups.insert(groups.end(), found.begin(), found.end());
        }
        collected = true;
    }
    return groups;
}

void NormalPofoUiToHide::HideAll() {
    for (NormalPofoUiToHide* g : instances()) g->invert ? g->Show() : g->Hide();
}

void NormalPofoUiToHide::ShowAll() {
    for (NormalPofoUiToHide* g : instances()) g->invert ? g->Hide() : g->Show();
}

void NormalPofoUiToHide::OnDestroy() {
    groups.clear();
    // Clearing everything also drops the pointer to this object; the next call to instances()
    // collects again.
    collected = false;
}

void NormalPofoUiToHide::Hide() { Set(false); }
void NormalPofoUiToHide::Show() { Set(true); }

void NormalPofoUiToHide::Set(bool shown) {
    // looked_ limits the search to one try, even when it found nothing.
    if (!canvasGroup && !looked_) canvasGroup = gameObject().GetComponentInChildren<engine::ui::CanvasGroup>(true);
    looked_ = true;
    if (!canvasGroup) return;
    canvasGroup->alpha = shown ? 1.f : 0.f;
    canvasGroup->interactable = shown;
    canvasGroup->blocksRaycasts = shown;
}

}  // namespace pofo
