/*
 * Steers the runner the way a player would, by sending swipes instead of changing its lane
 * directly. Once a frame the routine reads the live runner and spawner, asks the spawner how much
 * room each lane has, and swipes when its own lane gets tight. A swipe moves one lane, so a goal
 * two lanes away is judged afresh once the first move has settled.
 */
#include "game/minigames/games/cyber/CyberBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/games/cyber/CyberRunner.h"
#include "game/minigames/games/cyber/CyberSpawner.h"

namespace pofo {

void CyberBot::Configure(const Args& args) {
    points = CountArg(args, "cyber", "POINTS");
}

std::string CyberBot::Describe() const {
    return "bot cyber: dodges " + (points ? std::to_string(points) + " drones" : std::string("drones until it stops"));
}

engine::Routine CyberBot::Play() {
    const float x = float(engine::Screen::width()) * 0.5f, y = float(engine::Screen::height()) * 0.45f;
    const float swipe = float(engine::Screen::height()) * 0.1f;
    for (;;) {
        co_await engine::Wait::NextFrame();
        // Both are looked up again each frame, as either can be destroyed or replaced while the
        // routine waits.
        CyberRunner* runner = CyberRunner::instance;
        CyberSpawner* spawner = CyberSpawner::instance;
        if (!runner || !spawner || !runner->canMove || runner->dead() || !MinigameMenu::GameInputAllowed()) continue;
        if (!runner->FinishedTransition) continue;
        if (ScoreReached(points)) continue;
        const int lane = runner->currentLane, lanes = int(runner->lanes.size());
        auto clearance = [runner, spawner](int i) { return spawner->Clearance(runner->lanes[size_t(i)]->position().y); };
        if (clearance(lane) > reach) continue;
        // The lane with the most room ahead that it can get to without crossing a drone close by.
        int goal = -1;
        float room = clearance(lane);
        // Clearances of 3, 4 and 9 seen from lane 0: lane 1 beats 3 + 0.5, then lane 2 beats 4 +
        // 0.5 and becomes the goal. The 0.5 prevents swaps for little gain. On equal room the
        // nearer lane wins, so from lane 2 with both others clear it takes lane 1, not lane 0.
        for (int candidate = 0; candidate < lanes; ++candidate) {
            if (candidate == lane) continue;
            bool path = true;
            for (int i = std::min(lane, candidate); i <= std::max(lane, candidate); ++i)
                if (i != lane && clearance(i) < 1.2f) path = false;
            const float c = clearance(candidate);
            if (path && (c > room + 0.5f || (goal >= 0 && c >= room && std::abs(candidate - lane) < std::abs(goal - lane)))) {
                goal = candidate;
                room = c;
            }
        }
        if (goal < 0) continue;
        const float dy = goal > lane ? swipe : -swipe;
        co_await Swipe(x, y, x, y + dy, 0.05f);
    }
}

[[maybe_unused]] const bool botRegistered =
    MinigameBots::Add("cyber", [](engine::GameObject& on) -> MinigameBot& { return on.AddComponent<CyberBot>(); });

}  // namespace pofo
