#include "game/ui/EconomyDisplay.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/EconomySystem.h"
#include "game/core/Extensions.h"
#include "game/ui/AudioExtensions.h"
#include "game/ui/SoundSource.h"
#include "game/ui/TweenAnimation.h"

namespace pofo {

void EconomyDisplay::OnEnable() {
    if (!economySound) economySound = gameObject().GetComponent<SoundSource>();
    UpdatePointsText(false);
    Extensions::ExecuteInNextFrame(this, [this] { SubscribeToEvent(); });
}

void EconomyDisplay::OnDisable() { UnsubscribeFromEvent(); }
void EconomyDisplay::OnDestroy() { UnsubscribeFromEvent(); }

void EconomyDisplay::SubscribeToEvent() {
    EconomySystem::OnMoneyChanged = [self = engine::Ref<EconomyDisplay>(this)] {
        if (self) self->OnChanged();
    };
}

int EconomyDisplay::GetCurrentCurrency() { return EconomySystem::GetCurrentMoney(); }

void EconomyDisplay::UnsubscribeFromEvent() { EconomySystem::OnMoneyChanged = nullptr; }

void EconomyDisplay::UpdatePointsText(bool animate) {
    const int balance = GetCurrentCurrency();
    std::optional<int> shown = pointsText ? Extensions::ToInt(pointsText->text()) : std::nullopt;
    const bool gained = !shown || *shown < balance;
    if (pointsText) pointsText->SetText(std::to_string(balance));
    if (!animate) return;
    if (textAnimation) {
        textAnimation->Stop();
        textAnimation->Play(gained ? gain : lose);
    }
    if (economySound) {
        if (gainSound || loseSound) economySound->clip = gained ? gainSound : loseSound;
        economySound->SetPitch(AudioExtensions::RandomPitch());
        economySound->Play();
    }
}

void AddCurrencyClips(TweenAnimation& animation, engine::ui::Text& label) {
    engine::Ref<engine::ui::Text> text(&label);
    const engine::Color rest = label.color;
    animation.reset = [text, rest] {
        if (text) text->color = rest;
    };
    auto flash = [text, rest](engine::GameObject& g, engine::Color to) {
        engine::Tweens::Float(&g, 1.f, 0.f, 0.45f, [text, rest, to](float k) {
            if (text) text->color = engine::Lerp(rest, to, k);
        }).SetEase(engine::Ease::InQuad);
    };
    animation.clips[EconomyDisplay::kGain] = [flash](engine::GameObject& g) {
        engine::Tweens::PunchScale(g.transform(), {0.35f, 0.35f, 0}, 0.4f);
        flash(g, engine::Color::Hex(0x2DBE4E));
    };
    animation.clips[EconomyDisplay::kLose] = [flash](engine::GameObject& g) {
        engine::Transform& t = g.transform();
        engine::Tweens::Float(&g, 0.f, 1.f, 0.4f, [&t](float k) {
            t.SetLocalEulerAngles({0, 0, 12.f * (1.f - k) * std::sin(k * 6.f * engine::Mathf::PI)});
        });
        flash(g, engine::Color::Hex(0xFF5A5A));
    };
}

}  // namespace pofo
