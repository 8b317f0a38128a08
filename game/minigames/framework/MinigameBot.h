#pragma once
// A per-game player for scripts and tests: it reads the scene and acts only through the input
// queue (touches and keys at screen points), as a person would. Each game registers its bot:
//
//   static const bool bot = MinigameBots::Add("crash", [](engine::GameObject& on) -> MinigameBot& {
//       return on.AddComponent<CrashBot>(); });
//
// and `bot NAME [ARGS]` starts it on the active scene. A bot ends with the scene.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routine/Routine.h"

namespace engine {
class GameObject;
}

namespace pofo {

class MinigameBot : public engine::Component {
public:
    using Args = std::vector<std::string>;
    // Reads its arguments before it starts; throws engine::ConsoleError on bad ones.
    virtual void Configure(const Args& args) { (void)args; }
    // The play, as a routine owned by the bot.
    virtual engine::Routine Play() = 0;
    // A line for `bot` to print once it starts.
    virtual std::string Describe() const { return "bot started"; }

    void Start() override;

protected:
    // Presses and releases a finger at the centre of a UI object (two frames), through the
    // input queue. False when the object is not on screen.
    bool Press(engine::GameObject& target);
    engine::Routine Tap(engine::GameObject* target);
    // A finger held from one screen point and moved to another over `seconds`.
    engine::Routine Swipe(float fromX, float fromY, float toX, float toY, float seconds);
    static engine::GameObject* FindUi(const std::string& path);
    // The one optional count of `bot NAME [WHAT]`, 0 or more (0 when not given); throws
    // engine::ConsoleError on a bad one.
    static int CountArg(const Args& args, const std::string& name, const std::string& what);
    // The game's score has reached `points` (never, for 0).
    static bool ScoreReached(int points);
    // Holds the left or right arrow for `want` (-1, 0 none, +1), letting go of the one in
    // `held`, which then is `want`.
    static void HoldArrow(int& held, int want);
};

// A bot that holds the left or right arrow each frame, as Steer says, while the game takes
// input and until it has `points` (0: endless):  bot NAME [POINTS]
class ArrowKeyBot : public MinigameBot {
public:
    int points = 0;
    void Configure(const Args& args) override { points = CountArg(args, name_, "POINTS"); }
    engine::Routine Play() override;

protected:
    explicit ArrowKeyBot(std::string name) : name_(std::move(name)) {}
    // The arrow to hold this frame: -1 left, 0 none, +1 right.
    virtual int Steer() = 0;

private:
    std::string name_;
};

class MinigameBots {
public:
    using Factory = std::function<MinigameBot&(engine::GameObject& on)>;
    static bool Add(const std::string& name, Factory factory);
    static std::vector<std::string> Names();
    // Attaches the bot to the active scene; the text `bot` prints. Throws ConsoleError.
    static std::string Start(const std::string& name, const MinigameBot::Args& args);
};

}  // namespace pofo
