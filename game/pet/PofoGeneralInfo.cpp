/*
 * Fills the name and level texts when the card is enabled, then keeps them current through two
 * listeners, one on the stored name and one on the level badge. Both lambdas capture this, so
 * OnDisable takes them off again.
 */
#include "game/pet/PofoGeneralInfo.h"

#include <string>

#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/Extensions.h"
#include "game/core/PofoLevel.h"
#include "game/pet/PofoNameAsk.h"
#include "game/ui/CurrentLevelDisplay.h"

namespace pofo {

void PofoGeneralInfo::OnEnable() {
    SetNameText();
    nameListener_ = PofoNameAsk::NameChanged().AddListener([this](const std::string&) { SetNameText(); });
    SetLevelText();
    Subscribe();
}

void PofoGeneralInfo::SetNameText() {
    if (!nameText) return;
    nameText->richText = false;  // the player's own text: "<color>" stays as typed
    nameText->SetText(PofoNameAsk::IsNameSetup() ? Extensions::Truncate(engine::Prefs::GetString(PofoNameAsk::kNameKey),
                                                                        PofoNameAsk::kMaxNameLength)
                                                 : std::string(kNoName));
}

// A card built before the badge finds it once everything is awake.
void PofoGeneralInfo::Start() {
    if (!badge_) Subscribe();
}

// With no badge yet, badge_ stays empty, and that is what makes Start try once more.
void PofoGeneralInfo::Subscribe() {
    badge_ = CurrentLevelDisplay::instance();
    if (CurrentLevelDisplay* badge = badge_.get()) listener_ = badge->OnLevelUp.AddListener([this](int level) {
        ChangeLvlTextTo(level);
    });
}

void PofoGeneralInfo::OnDisable() {
    PofoNameAsk::NameChanged().RemoveListener(nameListener_);
    nameListener_ = 0;
    // Goes through the badge kept at subscription, not through instance(): the listener id means
    // something only to the badge that gave it out.
    if (CurrentLevelDisplay* badge = badge_.get()) badge->OnLevelUp.RemoveListener(listener_);
    badge_ = nullptr;
    listener_ = 0;
}

void PofoGeneralInfo::SetLevelText() { ChangeLvlTextTo(PofoLevel::GetPlayerLevelInfo().first); }

void PofoGeneralInfo::ChangeLvlTextTo(int level) {
    if (lvlText) lvlText->SetText("Nivel " + std::to_string(level));
}

}  // namespace pofo
