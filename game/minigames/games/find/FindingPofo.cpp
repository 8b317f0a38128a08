/*
 * Runs the hide, tap and flash cycle. Enabling the component or tapping the picture starts a
 * flash, and the work handed to Flash runs when the screen is fully white, so the player does not
 * see the picture jump. The tween handle is the state that joins the two: starting a flash kills
 * the one before it. The scene must set the pointers before the component is enabled.
 */
#include "game/minigames/games/find/FindingPofo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/blocks/Decorations.h"
#include "game/minigames/games/find/FindRules.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {

using engine::Random;

void FindingPofo::Awake() {
    instance = this;
    screenRes = engine::Screen::size();
    engine::Log::Info("Screen res: (" + std::to_string(int(screenRes.x)) + ", " + std::to_string(int(screenRes.y)) + ")");
}

void FindingPofo::OnDestroy() {
    // Leaves the pointer alone if another game has already taken it over.
    if (instance == this) instance = nullptr;
}

// The round opens with a flash that hides the picture for the first time. The background changes
// here only, not on each find.
void FindingPofo::OnEnable() {
    Flash([this] {
        MoveToRandPoint();
        if (background) background->ChangeBackground();
    });
}

// Input is checked at the press, not at the white moment, so a tap made in time still scores if
// input closes during the flash.
void FindingPofo::EarnPoint() {
    if (!MinigameMenu::GameInputAllowed()) return;
    Flash([this] {
        MoveToRandPoint();
        ++found;
        if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
        onPointEarned.Invoke();
    });
}

float FindingPofo::SearchTop() const {
    auto* parent = img ? engine::ui::RectTransform::Of(img->gameObject())->parentRect() : nullptr;
    if (!parent) return 0;
    const float parentHeight = parent->size().y;
    if (!upLimit) return parentHeight;
    // The bottom edge of the limit, measured from the parent's bottom (same parent).
    return parentHeight * upLimit->anchorMin().y + upLimit->anchoredPosition().y - upLimit->size().y * upLimit->pivot().y;
}

void FindingPofo::MoveToRandPoint() {
    if (!img) return;
    auto* rt = engine::ui::RectTransform::Of(img->gameObject());
    auto* parent = rt->parentRect();
    if (!parent) return;
    const FindArea area = FindRules::HidingArea(parent->size().x, SearchTop());
    rt->SetAnchoredPosition({Random::Range(area.minX, area.maxX), Random::Range(area.minY, area.maxY)});
    scale = Random::Range(FindRules::kMinScale, FindRules::kMaxScale);
    // Scales of 0.2 to 0.225 give sides of 102.4 to 115.2 units.
    rt->SetSizeDelta({kPictureDesign * scale, kPictureDesign * scale});
    engine::Color tint = FindRules::HSVtoRGB(float(Random::Range(0, 360)), 1.f, 1.f);
    tint.a = Random::Range(FindRules::kMinAlpha, FindRules::kMaxAlpha);
    img->color = tint;
}

// atWhite is copied into the completion callback, as it runs after this call has returned. Without
// a flash group it runs at once.
template <class F>
void FindingPofo::Flash(F atWhite) {
    if (!flash) {
        atWhite();
        return;
    }
    // A new flash replaces a running one: its white moment never comes, so one find is one point.
    flashTween_.Kill();
    flash->gameObject().SetActive(true);
    flash->alpha = 0.f;
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("camFlash");
    engine::ui::CanvasGroup* group = flash;
    // The fade-out's handle replaces the fade-in's, so Kill reaches whichever half is running.
    flashTween_ = engine::Tweens::Float(&flash->gameObject(), 0.f, 1.f, kFlashSeconds, [group](float a) { group->alpha = a; })
                      .OnComplete([this, group, atWhite] {
                          atWhite();
                          flashTween_ = engine::Tweens::Float(&group->gameObject(), 1.f, 0.f, kFlashSeconds,
                                                              [group](float a) { group->alpha = a; });
                      });
}

void FindTapTarget::OnPointerDown(engine::ui::PointerEventData&) {
    if (FindingPofo::instance) FindingPofo::instance->EarnPoint();
}

}  // namespace pofo
