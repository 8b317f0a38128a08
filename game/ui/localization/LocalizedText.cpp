/*
 * Keeps a list of started labels so that a language change can reach them all. Start adds the
 * label and writes its first text, OnDestroy removes it, and RetranslateAll runs Translate on
 * those still alive.
 */
#include "game/ui/localization/LocalizedText.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/ui/localization/LocalizationSystem.h"
#include "game/ui/localization/TextSetter.h"

namespace pofo {
namespace {

// Refs, so labels torn down without hooks (a killed launch) drop out by themselves.
std::vector<engine::Ref<LocalizedText>>& Live() {
    static std::vector<engine::Ref<LocalizedText>> live;
    return live;
}

}  // namespace

std::vector<LocalizedText*> LocalizedText::txts() {
    std::erase_if(Live(), [](auto& r) { return !r; });
    // The result is a separate list, so a label started during RetranslateAll does not disturb the
    // loop.
    std::vector<LocalizedText*> out;
    for (auto& r : Live()) out.push_back(r.get());
    return out;
}

void LocalizedText::RetranslateAll() {
    for (LocalizedText* label : txts()) label->Translate();
}

void LocalizedText::Start() {
    // Translate uses this copy, so assigning to key after Start changes nothing until ChangeKey is
    // called.
    keyInUse_ = key;
    Live().emplace_back(this);
    Translate();
}

void LocalizedText::OnDestroy() {
    std::erase_if(Live(), [this](auto& r) { return !r || r.get() == this; });
}

void LocalizedText::ChangeKey(std::string newKey) {
    key = std::move(newKey);
    keyInUse_ = key;
    Translate();
}

void LocalizedText::Translate() {
    shown_ = LocalizationSystem::GetLocalizedText(keyInUse_);
    TextSetter* target = text ? text : gameObject().GetComponent<TextSetter>();
    if (target) target->SetText(shown_);
}

}  // namespace pofo
