/*
 * Stores the player mode under a key for the current scene and fires the start or stop event that
 * matches it. The mode is read again at each call, so a change takes effect at the next event.
 */
#include "game/minigames/framework/OnePandTwoP.h"

#include <string>

#include "engine/store/Prefs.h"
#include "game/core/SceneManagerUtils.h"

namespace pofo {
namespace {
std::string Key() { return "TwoPlayers" + std::to_string(SceneManagerUtils::GetCurrentSceneIndex()); }
}  // namespace

bool OnePandTwoP::IsOnePlayer() { return engine::Prefs::GetInt(Key(), 1) == 0; }

void OnePandTwoP::SetOnePlayer(bool onePlayer) { engine::Prefs::SetInt(Key(), onePlayer ? 0 : 1); }

void OnePandTwoP::ChangeToTwoPlayers(bool change) { engine::Prefs::SetInt(Key(), change ? 1 : 0); }

void OnePandTwoP::InvokeStart() { (IsOnePlayer() ? OnePstart : TwoPstart).Invoke(); }

void OnePandTwoP::InvokeStop() { (IsOnePlayer() ? OnePstop : TwoPstop).Invoke(); }

}  // namespace pofo
