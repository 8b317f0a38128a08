#pragma once
// The two ways into a minigame: the house's arcade buttons (with the energy gate) and the job
// tab's play button (no gate).
namespace pofo {

class ArcadeGames {
public:
    static constexpr float kMinEnergy = 0.15f;
    // Below kMinEnergy: the tired pop-up and nothing loads. Returns whether the load started.
    static bool LoadGame(int buildIndex);
    // The live energy bar's level (the stored level in scenes without one): what the gates read.
    static float LiveEnergy();
};

class PlayMode {
public:
    // `jobType`: the job tab's job; the game counts as the job's when it is the current job.
    static void OpenMinigameAsJob(int gameIndex, int jobType);
};

}  // namespace pofo
