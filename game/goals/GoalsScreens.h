#pragma once
// The daily goals on the house canvas: four buttons down the left side and the screens they
// open, each an overlay over the house:
//   GoalsButtons/{RouletteButton, QuestsButton, JobsButton, AchievementsButton}
//   Roulette/Panel: Card/{Title, Wheel/Disc/Piece0..7, Wheel/Lock, Wheel/Done, Reveal,
//     SpinButton, ClaimButton, ClaimX2Button, RetryButton, NoThanksButton, Close}
//   Quests/Panel: Card/{Title, Quest1..5/{Icon, Description, Slider, Progress, Reward, Claim,
//     Check}, Close}
//   Jobs/Panel: Card/{Title, Job1..7/{Icon, Name, Requirement, Open}, Close}, and per job
//     JobTab1..7/{Offer/..., Current/...}
//   Achievements/Panel: Card/{Title, List/Content/Row0..n/{Cup, Icon, Description, Slider,
//     Progress, Reward, Claim, Check}, Close}
// The quest refill, the roulette's own opening and the firing check run on the always-active
// parents.
namespace engine {
class GameObject;
}

namespace pofo {

void BuildGoalsButtons(engine::GameObject& canvas);

// Each screen under `canvas`; what opens it is returned.
engine::GameObject& BuildRouletteScreen(engine::GameObject& canvas);
engine::GameObject& BuildQuestScreen(engine::GameObject& canvas);
engine::GameObject& BuildJobScreen(engine::GameObject& canvas);
engine::GameObject& BuildAchievementScreen(engine::GameObject& canvas);

}  // namespace pofo
