/*
 * Fills a title's %mascot tag with the current companion's name when the component is enabled, and
 * keeps a button's visibility in step with whether a companion is out.
 */
#include "game/companions/ChangeTitleByMascot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/companions/PetAppereance.h"
#include "game/companions/TextCase.h"

namespace pofo {

std::string ChangeTitleByMascot::Format(const std::string& format, const std::string& petName) {
    const std::string name = Utf8Upper(petName);
    std::string out;
    const std::string tag = "%mascot";
    size_t at = 0;
    // The search walks format and not out, so inserted names are never rescanned: "A %mascot B"
    // with Luna gives "A LUNA B".
    for (size_t hit; (hit = format.find(tag, at)) != std::string::npos; at = hit + tag.size()) out += format.substr(at, hit - at) + name;
    return out + format.substr(at);
}

void ChangeTitleByMascot::OnEnable() {
    if (!title) return;
    const PetSO* pet = PetAppereance::instance ? PetAppereance::instance->currentPet() : nullptr;
    title->SetText(Format(format, pet ? pet->petName : ""));
}

void EnableMascotCustomization::Update() {
    if (!customizationButton) return;
    const bool out = PetAppereance::instance && PetAppereance::instance->isOut();
    // Compares first so that SetActive runs only on a change.
    if (customizationButton->activeSelf() != out) customizationButton->SetActive(out);
}

}  // namespace pofo
