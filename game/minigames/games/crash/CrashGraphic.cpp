/*
 * Runs one crash round at a time and draws it. StartGame draws the crash point and its duration,
 * Update then advances timer and redraws the line and the multiplier each frame, and Crash closes
 * the round. isGameStarted gates that cycle: Update and Crash return at once while it is false.
 * The curve comes from CrashRules and the drawing area from the CrashScreenLimit markers, while
 * tip_ and shown_ carry the last drawn state on to Crash and GetCurrentMultiplier.
 */
#include "game/minigames/games/crash/CrashGraphic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLineRenderer.h"
#include "engine/store/Prefs.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/games/crash/CrashBet.h"
#include "game/minigames/games/crash/CrashProbability.h"
#include "game/minigames/games/crash/CrashRules.h"
#include "game/minigames/games/crash/CrashScreenLimit.h"
#include "game/ui/PlayerSoundBank.h"
#include "game/ui/TweenAnimation.h"

namespace pofo {
namespace {
// Multipliers from 1 to this many above 1 fit between the markers before the line rescales.
constexpr float kShownRange = 1.f;
constexpr engine::Color kCrashRed = engine::Color::Rgb(255, 70, 70);

float Uniform(float min, float max) { return engine::Random::Range(min, max); }

engine::Vec2 Bottom() { return CrashScreenLimit::instance ? CrashScreenLimit::instance->bottomLimitPos : engine::Vec2{0.08f, 0.12f}; }
engine::Vec2 Top() { return CrashScreenLimit::instance ? CrashScreenLimit::instance->topLimitPos : engine::Vec2{0.86f, 0.86f}; }
}  // namespace

std::string CrashGraphic::MultiplierLabel(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2fx", double(value));
    return buffer;
}

engine::Vec2 CrashGraphic::GraphSize() const {
    auto* rt = engine::ui::RectTransform::Of(gameObject());
    return rt ? rt->size() : engine::Vec2{1080, 1000};
}

float CrashGraphic::EvaluateCurve(float progress, float sampleTop) const {
    return CrashRules::ExpForm(progress * sampleTop, CrashRules::Base(crashPoint));
}

float CrashGraphic::GetCrashWidth(float progress) const {
    const float t = std::clamp(progress, 0.f, 1.f);
    return Bottom().x + (Top().x - Bottom().x) * t;
}

float CrashGraphic::GetCrashHeight(float progress) const {
    const float t = std::clamp(progress, 0.f, 1.f);
    return 1.f + (crashPoint - 1.f) * t;
}

// Between rounds this returns the last value shown, so a finished round keeps reporting the
// multiplier it crashed at.
float CrashGraphic::GetCurrentMultiplier() const {
    if (!isGameStarted) return shown_;
    return CrashRules::Formula(timer, timeToCrash, crashPoint);
}

void CrashGraphic::StartGame() {
    CrashBet* bet = CrashBet::instance;
    const bool staked = bet && bet->wagered > 0;
    // Counted before the crash point is chosen, so ChooseCrashPoint sees this staked round
    // included: the first one arrives there as 1.
    if (staked) engine::Prefs::SetInt("CrashRoundsPlayed", engine::Prefs::GetInt("CrashRoundsPlayed", 0) + 1);
    onStart.Invoke();
    maxWinnableMultiplier = Uniform(14.f, 17.f);
    if (velocityParticles) velocityParticles->SetActive(true);
    if (crashLineRenderer) crashLineRenderer->gameObject().SetActive(false);
    if (pofoPointImage) pofoPointImage->color = engine::colors::White;
    crashed_ = false;
    lastRounded = -1;
    ShowMultiplier(1.f, false);
    isGameStarted = true;

    auto [seed, hashPoint] = CrashProbability::GetRandomCrashGame();
    const float r = Uniform(0.f, 1.f);
    crashPoint = CrashRules::ChooseCrashPoint(engine::Prefs::GetInt("CrashRoundsPlayed", 0), staked, hashPoint, r, Uniform);
    // The 1/60 s floor keeps an instant crash from lasting zero seconds when the last frame's
    // delta is 0; it then lasts 1/30 s.
    timeToCrash = CrashRules::ChooseTimeToCrash(crashPoint, std::max(engine::Time::deltaTime(), 1.f / 60.f), Uniform);
    timer = 0;
    DrawLine();
}

void CrashGraphic::Start() {
    // Before the first round Pofo waits at the foot of the graph.
    timer = 0;
    DrawLine();
}

void CrashGraphic::Update() {
    if (!isGameStarted) return;
    timer += engine::Time::deltaTime();
    DrawLine();
    const float multiplier = GetCurrentMultiplier();
    ShowMultiplier(multiplier, false);
    CrashBet* bet = CrashBet::instance;
    // With a stake placed the round ends at the cap drawn in StartGame, between 14 and 17, even if
    // the crash point lies higher; without a stake it runs to crashPoint.
    if (bet && bet->wagered > 0 && multiplier >= maxWinnableMultiplier) {
        Crash(multiplier);
        return;
    }
    if (timer >= timeToCrash) Crash(crashPoint);
}

void CrashGraphic::DrawLine() {
    if (!lineRenderer) return;
    const engine::Vec2 size = GraphSize();
    const float u = timeToCrash > 0 ? std::clamp(timer / timeToCrash, 0.f, 1.f) : 1.f;
    const engine::Vec2 start{Bottom().x * size.x, Bottom().y * size.y};
    // The end height grows linearly with u, and EvaluateCurve then bends the points below it, so
    // the curve touches that height when u reaches 1.
    const float multiplierNow = 1.f + u * (crashPoint - 1.f);
    const engine::Vec2 end{GetCrashWidth(u) * size.x,
                           (Bottom().y + (Top().y - Bottom().y) * (multiplierNow - 1.f) / kShownRange) * size.y};
    std::vector<engine::Vec2> points(kLinePoints);
    for (int i = 0; i < kLinePoints; ++i) {
        const float f = float(i) / float(kLinePoints - 1);
        float y = start.y + (end.y - start.y) * EvaluateCurve(u, f);
        points[size_t(i)] = {start.x + (end.x - start.x) * f, std::isfinite(y) ? y : 0.f};
    }
    const float top = Top().y * size.y;
    const float last = points.back().y;
    // Past the top marker the whole line is squeezed down towards its start. At a crash point of 3
    // and u = 1 the tip would stand twice the marker span up, so k is 0.5 and the tip lands on the
    // top marker. Requiring last > start.y keeps the divisor above zero.
    if (last > top && last > start.y) {
        const float k = (top - start.y) / (last - start.y);
        for (auto& p : points) p.y = start.y + (p.y - start.y) * k;
    }
    lineRenderer->SetPositions(points);
    tip_ = points.back();
    if (pofoPoint)
        if (auto* rt = engine::ui::RectTransform::Of(*pofoPoint)) rt->SetAnchoredPosition(tip_);
}

void CrashGraphic::ShowMultiplier(float value, bool crashed) {
    shown_ = value;
    if (!multiplierText) return;
    multiplierText->SetText(MultiplierLabel(value));
    if (crashed) {
        multiplierText->color = kCrashRed;
    } else {
        const float c = std::clamp((value - 1.f) / 1.5f, 0.f, 1.f);
        multiplierText->color = {1.f - c, 1.f, 1.f - c, 1.f};
    }
    const int whole = int(std::floor(value));
    // Pop plays as the value crosses a whole number, such as 1.99 to 2.00, not on each frame.
    if (whole != lastRounded || crashed) {
        if (lastRounded >= 0 && multiplierTextAnim) multiplierTextAnim->Play("Pop");
        lastRounded = whole;
    }
}

void CrashGraphic::Crash(float multiplier) {
    if (!isGameStarted) return;
    // Clearing the flag first makes a second call, even one from an onCrash listener, do nothing.
    isGameStarted = false;
    crashed_ = true;
    if (velocityParticles) velocityParticles->SetActive(false);
    if (pofoPointImage) pofoPointImage->color = engine::Color::Hex(0x1B1530);
    if (crashLineRenderer) {
        crashLineRenderer->gameObject().SetActive(true);
        const float floor = Bottom().y * GraphSize().y;
        crashLineRenderer->SetPositions({tip_, {tip_.x, floor}});
    }
    // Stores the final value before onCrash fires, so a listener that reads shownMultiplier gets
    // the crash value.
    ShowMultiplier(multiplier, true);
    if (multiplierTextAnim) multiplierTextAnim->Play("Pop");
    MinigameShake::Explosion();
    onCrash.Invoke();
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound("ExplosionSound");
}

}  // namespace pofo
