#pragma once
// One app launch and its frame loop: opens the saved-state store in the data folder,
// installs the wall clock, boots the game, runs frames, and handles the platform's app
// events. Headless runs go as fast as the CPU allows at a fixed 60 frames per simulated
// second, with the wall clock moving with the frames; scripts drive them (ScriptHost).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/automation/Script.h"
#include "engine/core/DateTime.h"

namespace engine {

class ManualWallClock;
class InstanceLock;

struct AppOptions {
    bool headless = false;
    std::filesystem::path dataDir;            // empty: the platform default
    std::optional<uint64_t> seed;
    std::optional<DateTime> clock;            // start of a manual wall clock
    std::string scriptPath;                   // headless script ("-" = standard input)
    std::map<std::string, std::string> settings;  // --set NAME=VALUE overrides
};

// Parses the command line; returns an error message for bad arguments.
std::optional<std::string> ParseAppOptions(int argc, char** argv, AppOptions& out);
std::filesystem::path DefaultDataDir();

class App : public ScriptHost {
public:
    static constexpr double kHeadlessFrame = 1.0 / 60.0;
    using Boot = std::function<void(App&)>;

    App(AppOptions options, Boot boot);
    ~App() override;

    // Runs the script (headless) or frames until a quit is requested; returns the exit code.
    int Main();
    static App* current() { return current_; }

    const AppOptions& options() const { return options_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    std::optional<std::string> Setting(const std::string& name) const;
    void RequestQuit() { quitRequested_ = true; }


    // ScriptHost
    void RunFrames(int frames) override;
    void RunRealtime(double seconds) override;
    void SetClock(DateTime now) override;
    void AddClock(double seconds) override;
    void Pause(bool paused) override;
    void Focus(bool focused) override;
    void Quit() override;
    void Kill() override;
    void Restart() override;
    bool running() const override { return running_; }

    void Frame(double unscaledDelta);
    // Starts one launch without running a loop (benchmarks and tools drive Frame themselves).
    // False when the saved state refuses this launch (refusal() says why for the player).
    bool Launch();
    const std::string& refusal() const { return refusal_; }
    // Real-time frames until no HTTP request is in flight, at most `maxSeconds`.
    void Settle(double maxSeconds);

private:
    bool OpenStore();
    void StartDrawingWorkers();
    static void RegisterScriptCommands();

    AppOptions options_;
    Boot boot_;
    std::filesystem::path dataDir_;
    std::shared_ptr<ManualWallClock> manualClock_;
    std::unique_ptr<InstanceLock> instanceLock_;  // kept across restarts, released with the app
    std::string refusal_;
    bool running_ = false;
    bool quitRequested_ = false;
    static inline App* current_ = nullptr;
};

}  // namespace engine
