/*
 * Picks between two objects on enable only, so a setting changed meanwhile shows at the next
 * activation.
 */
#include "game/pet/ObjectRTXChanger.h"

#include "engine/core/GameObject.h"
#include "game/pet/AppereanceChanger.h"

namespace pofo {

void ObjectRTXChanger::OnEnable() {
    bool rtx = IsRtxOn();
    if (rtxObject) rtxObject->SetActive(rtx);
    if (normalObject) normalObject->SetActive(!rtx);
}

}  // namespace pofo
