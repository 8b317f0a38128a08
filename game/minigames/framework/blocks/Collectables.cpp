/*
 * Turns a touch by the player into one reward and sends the pickup away. Collect runs the shared
 * steps and calls the virtual Effect for the reward, so clocks and nitros change only that part.
 * OnEnable clears the collected mark, which makes a pickup usable again when its pool activates
 * it.
 */
#include "game/minigames/framework/blocks/Collectables.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/TimeToGameOverBar.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {
void Play(const char* sound) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(sound);
}
}  // namespace

void CoinCollectable::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Player")) Collect();
}

void CoinCollectable::Collect() {
    // Two colliders of the player touching in one step must not pay twice.
    if (collected_) return;
    collected_ = true;
    Effect();
    if (PointParticles::instance) PointParticles::instance->PlayParticles(transform().position());
    // The item's own pool comes first, then the shared fallback; with neither it is just hidden.
    if (DespawnAction) Despawn();
    else if (fallbackPool) fallbackPool->PushItem(this);
    else gameObject().SetActive(false);
}

void CoinCollectable::Effect() {
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    Play("sfx_point");
}

void ClockCollectable::Effect() {
    // Five units of the bar, which last 7.5 seconds when it runs on slow time.
    if (TimeToGameOverBar::instance) TimeToGameOverBar::instance->AddTime(5.f);
    Play("levelUp");
}

void NitroCollectable::Effect() {
    Play("levelUp");
    // Calling an empty std::function throws, so a nitro without a boost set only plays its sound.
    if (startNitro) startNitro();
}

}  // namespace pofo
