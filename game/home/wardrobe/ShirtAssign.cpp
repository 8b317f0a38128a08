/*
 * Gives a SkinItem two callbacks that store or compare one saved integer, whose key and value come
 * from the subclass.
 */
#include "game/home/wardrobe/ShirtAssign.h"

#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "game/home/wardrobe/SkinItem.h"

namespace pofo {

void ShirtChoice::Awake() {
    if (!item) item = gameObject().GetComponent<SkinItem>();
    if (!item) return;
    item->onEquip = [this] {
        if (isActiveAndEnabled()) StorePref();
    };
    item->isEquipExtra = [this] { return isActiveAndEnabled() && IsEquipped(); };
}

// A missing key reads as 0, so an entry whose value is 0 then matches.
bool ShirtChoice::IsEquipped() const { return engine::Prefs::GetInt(Key(), 0) == Value(); }

void ShirtChoice::StorePref() const { engine::Prefs::SetInt(Key(), Value()); }

}  // namespace pofo
