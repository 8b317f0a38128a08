/*
 * Carries the game from its command line to its exit code. ParseAppOptions fills the options, Main
 * prepares a window or a headless screen, Launch sets up clock, store, sound and drawing before it
 * boots the game, and Frame moves it all one step. A windowed run is paced in Main's loop, while a
 * headless one is driven by a script through the ScriptHost overrides. The running_ flag ties
 * these together: Launch sets it, Quit and Kill clear it, and the frame loops stop once it is
 * false.
 */
#include "engine/app/App.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Screen.h"
#include "engine/platform/Orientation.h"
#include "engine/app/AudioService.h"
#include "engine/app/Content.h"
#include "engine/app/Presentation.h"
#include "engine/app/ParticleCommands.h"
#include "engine/app/SavedState.h"
#include "engine/app/ShakeCommands.h"
#include "engine/app/UiCommands.h"
#include "engine/automation/Console.h"
#include "engine/net/Http.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/AppWindow.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/FrameRate.h"
#include "engine/platform/Orientation.h"
#include "engine/input/Screen.h"
#include "engine/platform/Microphone.h"
#include "engine/render/DrawingWorkers.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"
#include "engine/store/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiAutomation.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// SIGINT/SIGTERM (Ctrl+C, a stopping script) end a windowed run like closing the window.
std::atomic<bool> g_stopSignal{false};
// Does no more than set an atomic flag, because very little is allowed inside a signal handler.
// Main's loop reads it between frames and shuts down in ordinary code.
extern "C" void OnStopSignal(int) { g_stopSignal = true; }
}  // namespace

std::filesystem::path DefaultDataDir() { return DataFolder::DefaultPath(); }

// The body reads options_, since the parameter has already been moved from. The data folder is set
// here, ahead of Launch, which opens the store in it.
App::App(AppOptions options, Boot boot) : options_(std::move(options)), boot_(std::move(boot)) {
    dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    DataFolder::SetPath(dataDir_);
    current_ = this;
}

App::~App() {
    if (running_) Quit();
    // The latest App built owns current_, so an older one that is destroyed afterwards must leave
    // it alone.
    if (current_ == this) current_ = nullptr;
}

// An absent setting gives nullopt, while NAME= gives an empty string. The difference matters to
// callers with value_or: "soundCacheDir=" passes an empty folder on and so turns the sound cache
// off, where leaving it out picks the default folder.
std::optional<std::string> App::Setting(const std::string& name) const {
    auto it = options_.settings.find(name);
    if (it == options_.settings.end()) return std::nullopt;
    return it->second;
}

bool App::OpenStore() {
    // Created once and reused, so a Restart opens the store again under the lock this app already
    // has.
    if (!instanceLock_) instanceLock_ = std::make_unique<InstanceLock>();
    SavedStateResult opened = OpenSavedState(dataDir_, dataDir_ / "prefs.sqlite", *instanceLock_);
    refusal_ = opened.refusal;
    if (!opened.store) return false;
    Prefs::Install(std::move(opened.store));
    return true;
}

void App::StartDrawingWorkers() {
    int threads = DrawingWorkers::DefaultThreads();
    if (auto n = Setting("drawingThreads")) {
        try {
            // Out-of-range numbers are pulled in, so 100 becomes 64 and -3 becomes 0. When stoi
            // throws, the assignment does not happen and the default count stands.
            threads = std::clamp(std::stoi(*n), 0, 64);
        } catch (const std::exception&) {
            Log::Warning("drawingThreads must be a number; using " + std::to_string(threads));
        }
    }
    DrawingWorkers::Start(threads, Setting("pictureCacheDir").value_or((dataDir_ / "cache" / "pictures").string()));
}

// One launch, also used by Restart, so each step has to cope with a second run in the same
// process. The store opens before boot_, which may need Prefs; if it is refused, sound, workers
// and boot_ are not started.
bool App::Launch() {
    Time::Reset();
    Random::Seed(options_.seed.value_or(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count())));
    // The manual clock is made on the first launch and kept. After a Restart, simulated time
    // therefore goes on from where it was instead of jumping back to the --clock value.
    if (options_.headless || options_.clock) {
        if (!manualClock_)
            manualClock_ = std::make_shared<ManualWallClock>(options_.clock.value_or(SystemWallClock().Read()));
        WallClock::Install(manualClock_);
    } else {
        WallClock::Install(nullptr);
    }
    if (!OpenStore()) return false;
    // Rendered sounds are kept in the data folder unless a setting names a shared folder.
    AudioService::Start(options_.headless, Setting("soundCacheDir").value_or((dataDir_ / "cache" / "sounds").string()));
    // Drawings are rasterized on workers and kept on disk like the sounds.
    StartDrawingWorkers();
    Presentation::SetHeadlessDrawing(options_.headless && Setting("headlessDrawing") == "1");
    // Headless runs hear only what a script feeds (Microphone::FeedWav).
    Microphone::UseFakeDevice(options_.headless);
    // Both flags are set before boot_ runs, so a Quit or RequestQuit made while booting takes
    // effect and is not overwritten afterwards.
    running_ = true;
    quitRequested_ = false;
    if (boot_) boot_(*this);
    return true;
}

// The manual clock moves first, so game code in this frame reads the new time. Headless audio is
// rendered last by the same dt, which keeps sound in step with simulated time.
void App::Frame(double dt) {
    if (!running_) return;
    if (manualClock_) manualClock_->Advance(dt);
    Http::Pump();
    Presentation::BeginFrame();
    World::RunFrame(dt);
    Presentation::EndFrame();
    if (options_.headless) AudioService::Advance(dt);
}

void App::RunFrames(int frames) {
    // Tests running_ before each frame, as a frame may quit the game. Ninety frames make 1.5
    // simulated seconds, however long they take to compute.
    for (int i = 0; i < frames && running_; ++i) Frame(kHeadlessFrame);
}

// The end is tested after the frame, so even zero seconds runs one frame, whose dt is close to
// zero. Sleeping until a point counted from the frame's start includes the work done: a 5 ms frame
// sleeps about 11.7 ms, and one over 16.667 ms does not sleep.
void App::RunRealtime(double seconds) {
    using clock = std::chrono::steady_clock;
    auto start = clock::now(), last = start;
    while (running_) {
        auto now = clock::now();
        double dt = std::chrono::duration<double>(now - last).count();
        last = now;
        Frame(dt);
        if (std::chrono::duration<double>(clock::now() - start).count() >= seconds) break;
        std::this_thread::sleep_until(now + std::chrono::microseconds(16667));
    }
}

// Switches a run on the system clock to a manual one. From then on wall time moves with the frames
// and with AddClock.
void App::SetClock(DateTime now) {
    if (!manualClock_) {
        manualClock_ = std::make_shared<ManualWallClock>(now);
        WallClock::Install(manualClock_);
    }
    manualClock_->Set(now);
}

void App::AddClock(double seconds) {
    // Seeds a new manual clock from the current reading, so the step is relative: 3600 added at
    // 10:00 gives 11:00.
    if (!manualClock_) SetClock(WallClock::Now());
    manualClock_->Advance(seconds);
}

void App::Pause(bool paused) { World::SendApplicationPause(paused); }
void App::Focus(bool focused) { World::SendApplicationFocus(focused); }

// The order matters. Quit hooks run while objects and Prefs still exist, and the store is saved
// after the world is cleared, so values written by the hooks reach the disk. A second call returns
// at once.
void App::Quit() {
    if (!running_) return;
    // Pictures still queued are not needed any more; one in progress gives up at once.
    DrawingWorkers::Stop();
    World::SendApplicationQuit();
    World::Clear();
    Tweens::KillAll();
    ui::UiAutomation::Cancel();
    Microphone::Reset();  // its listeners belonged to objects that are gone
    if (auto store = Prefs::Release()) store->Save();
    running_ = false;
}

void App::Kill() {
    if (!running_) return;
    // Like a crash: nothing more reaches the disk, no hook runs.
    DrawingWorkers::Stop();
    // Taken out of Prefs before the world is cleared, so nothing run by the clearing can write
    // through Prefs to this store. It is then destroyed without the Save() that Quit makes.
    auto store = Prefs::Release();
    World::Clear(false);
    Tweens::KillAll();
    ui::UiAutomation::Cancel();
    Microphone::Reset();
    store.reset();
    running_ = false;
}

// The build list is emptied because Launch runs boot_ again, which would otherwise add to the old
// list. If the store refuses, running_ stays false and the loops end.
void App::Restart() {
    if (running_) Quit();
    SceneManager::ClearBuildList();
    Launch();
}

// Runs in real time because replies arrive in real time. A pass is normally two frames: one at
// once, then one after the 16,667 µs sleep, which is just over 1/60 s (16,666.7 µs). The limit is
// tested between passes, so the wait can overrun by about one pass.
void App::Settle(double maxSeconds) {
    using clock = std::chrono::steady_clock;
    auto start = clock::now();
    while (running_ && Http::InFlight() > 0 &&
           std::chrono::duration<double>(clock::now() - start).count() < maxSeconds)
        RunRealtime(1.0 / 60);
}

void App::RegisterScriptCommands() {
    RegisterUiScriptCommands();
    // Which files this run reads and writes, to tell an installed game from a build folder's.
    Console::Register("paths", "", [](const Console::Args& a) -> std::string {
        if (!a.empty()) throw ConsoleError("paths takes no arguments");
        // The command is not bound to an App object, so it looks up the current one when it runs
        // and prints an empty folder if there is none.
        std::string data = current_ ? current_->dataDir().string() : std::string();
        return "content " + ContentDir().string() + "\ndata " + data;
    });
    // The drawing workers and the picture cache on disk.
    Console::Register("pictures", "", [](const Console::Args& a) -> std::string {
        if (!a.empty()) throw ConsoleError("pictures takes no arguments");
        const DrawingWorkerStats s = DrawingWorkers::Stats();
        return "threads " + std::to_string(DrawingWorkers::Threads()) + " drawn " + std::to_string(s.drawn) + " loaded " +
               std::to_string(s.loaded) + " written " + std::to_string(s.written);
    });
    RegisterShakeCommands();
    RegisterParticleCommands();
    // For launch benchmarks: a reading of the system's monotonic clock, which the parent
    // process compares with its own from before the launch.
    Script::RegisterCommand("monotonic", "", [](ScriptHost&, const Script::Args& a, std::ostream& out) {
        if (!a.empty()) throw ConsoleError("monotonic takes no arguments");
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Milliseconds: 12 s and 500,000,000 ns print as 12500 with decimals. Fixed notation keeps
        // large uptimes out of exponent form.
        out << "monotonic " << std::fixed << double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6 << "\n";
    });
    Script::RegisterCommand("settle", "[MAX_SECONDS]", [](ScriptHost& host, const Script::Args& a, std::ostream&) {
        double max = a.empty() ? 10.0 : ParseFloatArg(a[0]);
        // Written as a negation so that NaN, which fails any comparison, is refused too.
        if (!(max >= 0)) throw ConsoleError("settle: MAX_SECONDS must be >= 0");
        // The cast relies on the script's host being an App, as it is when Main passes itself to
        // Script::Run.
        static_cast<App&>(host).Settle(max);
    });
}

// Returns 3 when the saved state refuses the launch, 2 when the script file cannot be read, the
// script's own code when one ran, and 0 otherwise. Commands are registered before Launch so they
// exist when the script starts.
int App::Main() {
    RegisterScriptCommands();
    if (!options_.headless && !Presentation::OpenWindow())
        Log::Error("No game window could be opened; the game runs without one");
    if (options_.headless) {
        // No window to turn: a landscape scene turns the headless screen (and its screenshots).
        Orientation::SetWindowShaper([](bool landscape) {
            // Sorting the sides first makes the result independent of the current orientation:
            // 1080x1920 turns to 1920x1080 for landscape, and a second landscape request changes
            // nothing.
            const int lo = std::min(Screen::width(), Screen::height()), hi = std::max(Screen::width(), Screen::height());
            Screen::SetSize(landscape ? hi : lo, landscape ? lo : hi);
        });
    }
    if (!Launch()) {
        // The reason went to the log; this is for the player.
        std::cerr << refusal_ << "\n";
        Presentation::Close();
        if (!options_.headless) AppWindow::ShowError("Pofo", refusal_);
        return 3;
    }
    // The listener captures this App, so it is removed again below before Main returns.
    int quitListener = AppEvents::onQuitRequested().AddListener([this] { RequestQuit(); });
    int code = 0;
    if (options_.headless) {
        // With no script, a headless run launches, skips the loop and goes straight to the
        // shutdown.
        if (!options_.scriptPath.empty()) {
            if (options_.scriptPath == "-") {
                code = Script::Run(*this, std::cin, "stdin", std::cout, std::cerr);
            } else {
                std::ifstream in(options_.scriptPath);
                if (!in) {
                    std::cerr << "cannot read script '" << options_.scriptPath << "'\n";
                    code = 2;
                } else {
                    code = Script::Run(*this, in, options_.scriptPath, std::cout, std::cerr);
                }
            }
        }
    } else {
        // Paced to the target frame rate; closing the window requests the quit.
        std::signal(SIGINT, OnStopSignal);
        std::signal(SIGTERM, OnStopSignal);
        // Wait supplies the dt of the next frame. The loop ends on a Quit from inside a frame, on
        // a requested quit or on a stop signal; the last two leave running_ set, so the Quit below
        // does the saving.
        FramePacer pacer;
        while (running_ && !quitRequested_ && !g_stopSignal) Frame(pacer.Wait());
    }
    AppEvents::onQuitRequested().RemoveListener(quitListener);
    if (running_) Quit();
    Presentation::Close();
    // Stopped here and not in Quit, so the mixer and loaded sounds carry over a Restart.
    AudioService::Stop();
    std::cout.flush();
    return code;
}

// Stops at the first bad argument, leaving the options before it already filled in.
std::optional<std::string> ParseAppOptions(int argc, char** argv, AppOptions& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Steps i past the value so the loop does not read it as a flag. Whatever follows is
        // taken, even text that begins with two dashes.
        auto value = [&](const char* flag) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            (void)flag;
            return std::string(argv[++i]);
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--data-dir") {
            auto v = value("--data-dir");
            if (!v) return "--data-dir needs a folder";
            o.dataDir = *v;
        } else if (a == "--seed") {
            auto v = value("--seed");
            char* end = nullptr;
            if (!v || v->empty()) return "--seed needs a number";
            unsigned long long n = std::strtoull(v->c_str(), &end, 10);
            // strtoull leaves end at the first character it could not use. For "12ab" that is the
            // 'a', so the text is refused; for "12" it is the terminator.
            if (*end) return "--seed needs a number, not '" + *v + "'";
            o.seed = n;
        } else if (a == "--clock") {
            auto v = value("--clock");
            if (!v) return "--clock needs YYYY-MM-DDTHH:MM:SS";
            auto t = DateTime::Parse(*v);
            if (!t) return "--clock: '" + *v + "' is not YYYY-MM-DDTHH:MM:SS";
            o.clock = *t;
        } else if (a == "--script") {
            auto v = value("--script");
            if (!v) return "--script needs a file";
            o.scriptPath = *v;
        } else if (a == "--set") {
            auto v = value("--set");
            size_t eq = v ? v->find('=') : std::string::npos;
            // Splits at the first '=', so "a=b=c" sets a to "b=c". An empty value is allowed, an
            // empty name is not, and a repeated name keeps its last value.
            if (!v || eq == std::string::npos || eq == 0) return "--set needs NAME=VALUE";
            o.settings[v->substr(0, eq)] = v->substr(eq + 1);
        } else {
            return "unknown argument '" + a + "'";
        }
    }
    // Checked after the loop so that the two flags may come in either order.
    if (!o.scriptPath.empty() && !o.headless) return "--script needs --headless";
    return std::nullopt;
}

}  // namespace engine
