#include "game/ui/GodMode.h"

#include "engine/store/Prefs.h"

namespace pofo {

bool GodMode::IsGodmodeOn() { return engine::Prefs::GetInt(kKey, 0) == 1; }
void GodMode::Awake() { engine::Prefs::SetInt(kKey, isOn ? 1 : 0); }

}  // namespace pofo
