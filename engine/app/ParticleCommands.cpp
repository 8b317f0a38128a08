#include "engine/app/ParticleCommands.h"

#include "engine/automation/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"

namespace engine {
namespace {

std::string Particles(const Console::Args& a) {
    if (a.size() != 1) throw ConsoleError("usage: particles PATH");
    GameObject* g = SceneManager::activeScene().Find(a[0]);
    if (!g) g = SceneManager::dontDestroyOnLoadScene().Find(a[0]);
    if (!g) throw ConsoleError("no object at '" + a[0] + "'");
    auto* ps = g->GetComponent<ParticleSystem>();
    if (!ps) throw ConsoleError("no particle system at '" + a[0] + "'");
    ParticleStats s = ps->stats();
    return "rate=" + FormatFixed(s.rate, 1) + " alive=" + std::to_string(s.alive) + " emitted=" +
           std::to_string(s.emitted) + " playing=" + (s.playing ? "1" : "0");
}

}  // namespace

void RegisterParticleCommands() { Console::Register("particles", "PATH", Particles); }

}  // namespace engine
