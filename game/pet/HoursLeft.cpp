/*
 * Rewrites a label every frame from the wall clock, so no countdown state is kept that could
 * drift.
 */
#include "game/pet/HoursLeft.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Text.h"
#include "game/core/Extensions.h"

namespace pofo {

std::string HoursLeft::Countdown(engine::DateTime now) {
    long long left = (long long)Extensions::Tomorrow(now.Date()).SecondsSince(now);
    if (left < 0) left = 0;
    char buffer[32];
    // With 3725 seconds left the parts are 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 = 5, giving
    // 01:02:05.
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", left / 3600, left / 60 % 60, left % 60);
    return buffer;
}

void HoursLeft::Start() {
    if (!text) text = gameObject().GetComponent<engine::ui::Text>();
}

void HoursLeft::Update() {
    if (text) text->SetText(messageBeforeTime + Countdown(engine::WallClock::Now()));
}

}  // namespace pofo
