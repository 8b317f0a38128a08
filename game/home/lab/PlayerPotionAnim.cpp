/*
 * Plays the potion show as a small state machine on one clock, t_, which starts at the drink and
 * is not reset between stages. Enter makes the one-time changes of a stage, and Update advances
 * the clock, decides when to move on and computes the fades from the elapsed time. Most potions go
 * from Start through Explosion, Aftermath and Death to Notice, where the show stays. Vencida
 * leaves after Aftermath and ends in Done.
 */
#include "game/home/lab/PlayerPotionAnim.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/CameraShake.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Extensions.h"
#include "game/home/lab/RoomDirt.h"
#include "game/pet/PlayerEating.h"
#include "game/pet/PlayerExpiredMode.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {

// Stage start times, game-clock seconds from the drink.
constexpr float kExplosionAt = 0.35f, kAftermathAt = kExplosionAt + 4.f, kDeathAt = kAftermathAt + 2.f;

// Progress from 0 to 1 over the given seconds, held at both ends. Ramp(2.5, 1, 3) gives 0.5. The
// duration must be above zero.
float Ramp(float t, float start, float seconds) { return std::clamp((t - start) / seconds, 0.f, 1.f); }

void SetAlpha(engine::ui::Graphic* g, float a) {
    if (g) g->color.a = a;
}

void Shake() {
    if (auto* shake = engine::CameraShake::OnMainCamera()) shake->ShakeOnce(engine::ShakeSettings::Explosion());
}

const char* StageName(PlayerPotionAnim::Stage s) {
    using S = PlayerPotionAnim::Stage;
    switch (s) {
        case S::None: return "none";
        case S::Start: return "start";
        case S::Explosion: return "explosion";
        case S::Aftermath: return "aftermath";
        case S::Death: return "death";
        case S::Notice: return "notice";
        case S::Done: return "done";
    }
    return "none";
}

}  // namespace

void PlayerPotionAnim::Awake() { instance_ = this; }

// Clears the pointer only if it still refers to this object, so a newer instance that woke before
// this one was destroyed stays registered.
void PlayerPotionAnim::OnDestroy() {
    if (instance_.get() == this) instance_ = nullptr;
}

std::string PlayerPotionAnim::Phase() {
    PlayerPotionAnim* a = instance();
    if (!a || a->stage_ == Stage::None) return "none";
    return std::string(StageName(a->stage_)) + " " + Extensions::GetPotionName(int(a->type_));
}

// The two glows are set apart because eyesGlow is a SpriteRenderer, not a Graphic, and SetAlpha
// cannot take it.
void PlayerPotionAnim::SetGlow(float alpha) {
    SetAlpha(eyesGlowBig, alpha);
    if (eyesGlow) eyesGlow->color.a = alpha;
}

// The type goes in before Enter because the later stages choose their branch, ashes and notice by
// it.
void PlayerPotionAnim::StartPotionEffect(PotionType type) {
    type_ = type;
    t_ = 0;
    Enter(Stage::Start);
}

// Leaves t_ alone, so entering a stage late does not shift the ones after it.
void PlayerPotionAnim::Enter(Stage stage) {
    stage_ = stage;
    switch (stage) {
        case Stage::Start:
            if (mainInterface) {
                mainInterface->alpha = 0;
                // An interface with alpha 0 could still catch taps, so its raycasts go off as
                // well.
                mainInterface->blocksRaycasts = false;
            }
            for (auto* g : {dramaticVignette, shockEffect}) SetAlpha(g, 0);
            if (blackBg) blackBg->color.a = 0;
            SetGlow(0);
            if (finalPopup.canvasGroup) finalPopup.canvasGroup->gameObject().SetActive(false);
            break;
        case Stage::Explosion:
            if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("ExplosionSound");
            Shake();
            if (PlayerEating* eating = PlayerEating::instance()) eating->OpenClose(true);
            for (auto* p : pupils)
                if (p) p->SetActive(false);
            // The height is taken once as the fixed start of the rise. Reading the current height
            // each frame would add the movement to itself.
            if (pofoBody) bodyStartY_ = pofoBody->transform().position().y;
            break;
        case Stage::Aftermath:
            if (blackBg) blackBg->color.a = 0;
            // The Vencida fade in Update starts from this same 0.25, so change the two together or
            // the vignette will jump.
            SetAlpha(dramaticVignette, 0.25f);
            Shake();
            for (auto* body : {pofoBody, skibidiBody})
                if (body) body->SetActive(false);
            if (type_ == PotionType::Vencida) {
                if (PlayerExpiredMode* expired = PlayerExpiredMode::instance()) expired->StartExpiredMode();
                // No reload follows: the pet is left as it was before the blast.
                if (PlayerEating* eating = PlayerEating::instance()) eating->OpenClose(false);
                for (auto* p : pupils)
                    if (p) p->SetActive(true);
                // This path shows no notice and so has no button to reload the house, which is why
                // the interface is handed back here.
                if (mainInterface) {
                    mainInterface->alpha = 1;
                    mainInterface->blocksRaycasts = true;
                }
            }
            break;
        case Stage::Death: {
            // The first entry of the drunk type wins, else the front entry, else no ashes and a
            // brown stain. Entries may share one ashes object, so the chosen one is switched on
            // only after the loop has switched them off.
            const PotionAshes* chosen = nullptr;
            for (auto& a : potionAshes) {
                if (a.ashes) a.ashes->SetActive(false);
                if (!chosen && a.type == type_) chosen = &a;
            }
            if (!chosen && !potionAshes.empty()) chosen = &potionAshes.front();
            if (chosen && chosen->ashes) chosen->ashes->SetActive(true);
            const engine::Color dirtColor = chosen ? chosen->dirtColor : engine::Color{0.2f, 0.15f, 0.1f, 1};
            for (engine::Material* m : roomMeshes) {
                if (!m) continue;
                m->EnableKeyword(kShowDirt);
                m->SetColor(kDirtColor, dirtColor);
            }
            if (dirt) dirt->SetActive(true);
            break;
        }
        case Stage::Notice:
            if (finalPopup.text) finalPopup.text->SetText(PotionEffects::DeathNotice(int(type_)));
            if (finalPopup.canvasGroup) {
                // Alpha drops to 0 before the object is switched on, so the notice does not flash
                // at full strength before its fade.
                finalPopup.canvasGroup->alpha = 0;
                finalPopup.canvasGroup->gameObject().SetActive(true);
            }
            break;
        case Stage::None:
        case Stage::Done: break;
    }
}

// The stage checks are separate ifs, so one long frame can pass through several stages without
// skipping any Enter. If t_ jumps from 0 to 7, the same call runs Explosion, Aftermath, Death and
// Notice, and the notice gets alpha (7 - 6.35) / 4, about 0.16.
void PlayerPotionAnim::Update() {
    if (stage_ == Stage::None || stage_ == Stage::Done) return;
    t_ += engine::Time::deltaTime();
    if (stage_ == Stage::Start && t_ >= kExplosionAt) Enter(Stage::Explosion);
    if (stage_ == Stage::Explosion) {
        if (t_ >= kAftermathAt) {
            Enter(Stage::Aftermath);
        } else {
            // Seconds since the blast. The glow waits one second and peaks at 4, just as the rise
            // ends and Aftermath begins; InExpo keeps both slow until near the end.
            const float e = t_ - kExplosionAt;
            SetGlow(engine::Evaluate(engine::Ease::InExpo, Ramp(e, 1.f, 3.f)));
            SetAlpha(dramaticVignette, Ramp(e, 0, 1.5f));
            SetAlpha(shockEffect, 0.8f * (1 - Ramp(e, 0, 0.5f)));
            // The ramp scales the colour's own alpha, so with the default 0.8 the backdrop is at
            // 0.4 halfway through its 0.65 seconds.
            if (blackBg) blackBg->color = blackBgColor.WithAlpha(blackBgColor.a * Ramp(e, 0, 0.65f));
            if (pofoBody) {
                engine::Vec3 p = pofoBody->transform().position();
                p.y = bodyStartY_ + (riseToY - bodyStartY_) * engine::Evaluate(engine::Ease::InExpo, Ramp(e, 0, 4.f));
                pofoBody->transform().SetPosition(p);
            }
        }
    }
    if (stage_ == Stage::Aftermath) {
        const float e = t_ - kAftermathAt;
        SetAlpha(shockEffect, 1 - Ramp(e, 0, 2.f));
        if (type_ == PotionType::Vencida) {
            SetGlow(0);
            SetAlpha(dramaticVignette, 0.25f * (1 - Ramp(e, 0, 2.f)));
            // Vencida stays in Aftermath for two seconds while the flash and vignette fade, then
            // stops without calling Enter, as Done has no entry work.
            if (e >= 2.f) stage_ = Stage::Done;
            return;
        }
        SetGlow(0);
        // Other potions spend no frame in Aftermath: ashes and dirt appear under the flash while
        // it is at its strongest.
        Enter(Stage::Death);
    }
    if (stage_ == Stage::Death) {
        // Carries on the same flash fade, so it is measured from kAftermathAt: at 5.35 seconds
        // alpha is 0.5. It reaches 0 at 6.35, when the notice takes over.
        SetAlpha(shockEffect, 1 - Ramp(t_, kAftermathAt, 2.f));
        if (t_ >= kDeathAt) Enter(Stage::Notice);
    }
    if (stage_ == Stage::Notice && finalPopup.canvasGroup)
        finalPopup.canvasGroup->alpha = Ramp(t_, kDeathAt, 4.f);
}

}  // namespace pofo
