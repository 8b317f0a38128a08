/*
 * Implements the console command that controls and inspects one object's particle system. It finds
 * the object by path, applies the optional verb and replies with the system's figures; bad input
 * is reported by throwing ConsoleError.
 */
#include "engine/app/ParticleCommands.h"

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

constexpr const char* kUsage = "usage: particles PATH [play|stop|pause|clear|emit N]";

std::string Particles(const Console::Args& a) {
    if (a.empty() || a.size() > 3) throw ConsoleError(kUsage);
    GameObject* g = SceneManager::activeScene().Find(a[0]);
    // Objects kept across scene loads are searched second, so the active scene wins when both have
    // the path.
    if (!g) g = SceneManager::dontDestroyOnLoadScene().Find(a[0]);
    if (!g) throw ConsoleError("no object at '" + a[0] + "'");
    auto* ps = g->GetComponent<ParticleSystem>();
    if (!ps) throw ConsoleError("no particle system at '" + a[0] + "'");
    const std::string verb = a.size() > 1 ? a[1] : "";
    // A third argument is valid just for emit. "emit" without a count matches no branch below and
    // ends in the usage error.
    if (verb == "emit" && a.size() == 3) {
        int n = ParseIntArg(a[2]);
        if (n < 0) throw ConsoleError("particles emit: N must be >= 0");
        ps->Emit(n);
    } else if (a.size() == 3) {
        throw ConsoleError(kUsage);
    } else if (verb == "play") {
        ps->Play();
    } else if (verb == "stop") {
        ps->Stop();
    } else if (verb == "pause") {
        ps->Pause();
    } else if (verb == "clear") {
        ps->Clear();
    } else if (!verb.empty()) {
        throw ConsoleError(kUsage);
    }
    // Read after the verb has been applied, so the reply shows its effect. With a path alone,
    // nothing is changed and the command simply reports.
    ParticleStats s = ps->stats();
    return "rate=" + FormatFixed(s.rate, 1) + " alive=" + std::to_string(s.alive) + " emitted=" +
           std::to_string(s.emitted) + " playing=" + (s.playing ? "1" : "0");
}

}  // namespace

void RegisterParticleCommands() { Console::Register("particles", "PATH [play|stop|pause|clear|emit N]", Particles); }

}  // namespace engine
