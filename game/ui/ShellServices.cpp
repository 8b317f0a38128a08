/*
 * Creates one object for each interface service and copies the scene's settings into the new
 * components: the frame-rate switch, god mode and sounds from `content`, the orientation from the
 * argument.
 */
#include "game/ui/ShellServices.h"

#include "engine/core/GameObject.h"
#include "game/ui/AutoRotate.h"
#include "game/ui/GodMode.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/ShellContent.h"
#include "game/ui/SoundSource.h"
#include "game/ui/Vibration.h"
#include "game/ui/VolumeController.h"
#include "game/ui/VsyncManager.h"

namespace pofo {

using engine::GameObject;

void AddInterfaceServices(const ShellContent& content, DesiredOrientation orientation) {
    // The controller first: the sound bank routes its sources through it.
    GameObject::Create("VolumeController").AddComponent<VolumeController>();
    GameObject::Create("VsyncManager").AddComponent<VsyncManager>().vsyncOn = content.vsyncOn;
    GameObject::Create("Vibration").AddComponent<Vibration>();
    GameObject::Create("AutoRotate").AddComponent<AutoRotate>().desiredOrientation = orientation;
    GameObject::Create("GodMode").AddComponent<GodMode>().isOn = content.godMode;
    auto& bank = GameObject::Create("PlayerSoundBank").AddComponent<PlayerSoundBank>();
    // Names are resolved to clips here. With no audio service running, Clip gives null and the
    // entry is still added, so the bank's list keeps the length and order of the content's.
    for (const ShellContent::BankSound& s : content.soundBank) bank.sounds.push_back({SoundSource::Clip(s.clip), s.volume});
}

}  // namespace pofo
