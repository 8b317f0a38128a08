#pragma once
// A particle system: a component that emits, moves and ages small pictures (confetti, drops,
// dust, sparks) and draws them as tinted, rotated, scaled quads. Sizes, speeds and positions
// are in the units of the space the object lives in: world units for a scene object (drawn
// by the sprite pass through the main camera), interface canvas units for an object under a
// ui::Canvas that also carries a ui::ParticleGraphic (drawn at its place in the hierarchy).
//
// Storage is a pool of `main.maxParticles` reserved once; emission past it is dropped. Each
// system has its own random source: with `main.seed` set, a run replays exactly.
//
// A confetti burst over a panel (interface units, y up):
//
//     auto& go = engine::ui::CreateUiObject("Confetti", panel).gameObject();
//     auto& ps = go.AddComponent<engine::ParticleSystem>();
//     engine::particles::Confetti(ps, 100.f);  // preset; 100 canvas units make one step of the look
//     ps.main.playOnEnable = false;             // fire it when the prize is shown:
//     go.AddComponent<engine::ui::ParticleGraphic>();
//     ...
//     ps.Play();                                // one burst; Play again for another, Emit(40) for extra
//
// A puff of dust in the world, by hand (particles::Dust(ps, 1) is the stock one):
//
//     auto& ps = GameObject::Create("Dust", &pet.transform()).AddComponent<ParticleSystem>();
//     ps.main.looping = false;
//     ps.main.duration = 0.5f;
//     ps.main.startLifetime = {0.4f, 0.8f};
//     ps.main.startSpeed = {0.5f, 1.2f};
//     ps.main.startColor = Color::Hex(0xd8c8b0);
//     ps.emission.rateOverTime = 0;
//     ps.emission.bursts = {{.time = 0, .count = 12}};
//     ps.shape = {.shape = EmitterShape::Circle, .direction = 90, .radius = 0.3f, .arc = 180};
//     ps.lifetime.drag = 3;
//     ps.lifetime.color = ColorGradient::FadeOut(0.3f);
//     ps.drawing = particles::Puff();
//
// Settings are read when the system steps, so they may be set right after AddComponent even
// though playOnEnable has already asked it to play. `particles PATH` on the console prints
// stats(); scenario scripts read it the same way.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Drawing.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/ParticleValues.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {

// Local: particles move with the object (a trail that follows). World: once emitted they stay
// where they are when the object moves (smoke, speed trails).
enum class SimulationSpace { Local, World };
// Who draws the system; a ui::ParticleGraphic switches its object's system to Interface.
enum class ParticleRenderSpace { World, Interface };

struct ParticleMain {
    float duration = 5.f;  // seconds of one emission cycle
    bool looping = true;
    bool prewarm = false;    // a looping system starts as if it had run one cycle
    float startDelay = 0.f;  // seconds after Play before the first emission
    MinMax startLifetime{1.f, 1.5f};
    MinMax startSpeed{1.f, 2.f};
    MinMax startSize{0.2f, 0.3f};
    MinMax startRotation = 0.f;  // degrees, counter-clockwise
    ParticleColor startColor;
    float gravityModifier = 0.f;  // times ParticleSystem::gravity
    SimulationSpace simulationSpace = SimulationSpace::Local;
    bool unscaledTime = false;  // runs on real time, so it goes on while the game is paused
    bool playOnEnable = true;
    int maxParticles = 1000;
    // 0: each restart takes a seed from the game's Random (itself seeded by --seed).
    std::uint64_t seed = 0;
};

struct ParticleEmission {
    float rateOverTime = 10.f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
};

// Changes over a particle's life; curves and gradients run over its normalized age 0..1.
struct ParticleLifetime {
    Vec2 velocity;                // added velocity, units/s (wind, drift)
    AnimationCurve speed;         // multiplies the particle's own velocity; no keys: 1
    float drag = 0.f;             // velocity lost per second, as a rate (2 halves it in ~0.35 s)
    AnimationCurve size;          // multiplies the start size; no keys: 1
    ColorGradient color;          // multiplies the start colour; no keys: white
    MinMax rotationSpeed = 0.f;   // degrees/s, counter-clockwise
    // Turns per second of a flip about the particle's own vertical axis: its width swings
    // through zero and back, like paper tumbling in the air. 0: flat.
    MinMax flipSpeed = 0.f;
};

// One live particle, in the system's simulation space.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0.f;
    float lifetime = 1.f;
    float startSize = 1.f;
    float rotation = 0.f;
    float rotationSpeed = 0.f;
    float flipSpeed = 0.f;  // turns/s
    float flipPhase = 0.f;  // turns
    Color startColor;
    int drawing = 0;  // index into `drawings`, 0 when there is one drawing
};

// The headless-readable state (console `particles PATH`, tests).
struct ParticleStats {
    float rate = 0.f;           // emission rate over time, particles/s
    int alive = 0;              // live particles
    std::uint64_t emitted = 0;  // every particle emitted since the component was made
    bool playing = false;
};

class ParticleSystem : public Component {
public:
    ParticleMain main;
    ParticleEmission emission;
    EmissionShape shape;
    ParticleLifetime lifetime;
    Vec2 gravity{0.f, -9.81f};  // units/s² at gravity modifier 1; interface systems want ~-2000

    // The picture of every particle; unset: a soft round dot. With `drawings` set, each
    // particle takes one of them at random (confetti pieces). All read `material`.
    std::shared_ptr<const Drawing> drawing;
    std::vector<std::shared_ptr<const Drawing>> drawings;
    Material material;
    int sortingLayer = 0;  // world systems; an interface system draws at its hierarchy place
    int sortingOrder = 0;
    ParticleRenderSpace renderSpace = ParticleRenderSpace::World;

    // Starts (or resumes after Pause). A stopped system, or a one-shot one whose cycle has
    // ended, starts again from time 0; live particles stay.
    void Play();
    // Ends emission; live particles finish their lives unless `clear`.
    void Stop(bool clear = false);
    // Freezes emission and particles where they are; Play resumes.
    void Pause();
    void Clear();
    // Emits `count` particles now, playing or not.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const;
    // Emitting or any particle still alive.
    bool IsAlive() const { return isEmitting() || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    // Seconds into the current cycle (after the start delay).
    float time() const { return time_; }
    ParticleStats stats() const;
    std::span<const Particle> particles() const { return particles_; }
    // Size and colour of a live particle now (start values times their over-lifetime changes).
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;
    // -1..1: the width factor of a flipping particle (negative shows its back); 1 when flat.
    static float FlipOf(const Particle& p);
    // How many particles the pool holds without growing.
    std::size_t capacity() const { return particles_.capacity(); }

    // Advances the system by `dt` seconds; LateUpdate calls it with the frame's delta.
    void Simulate(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Restart();
    void EnsureSeeded();
    void EmitAt(float ahead, float dt);
    void Integrate(Particle& p, float dt, Vec2 g) const;
    void EmitOver(float dt);
    void Reserve();
    Vec2 GravityInSpace() const;

    std::vector<Particle> particles_;
    ParticleRandom rng_;
    float time_ = 0.f;
    float delayLeft_ = 0.f;
    float rateCarry_ = 0.f;  // fraction of a particle owed by rate emission
    std::uint64_t emitted_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;  // a non-looping cycle has ended
    bool restartPending_ = false;  // Play waits for the first step, so settings made after
                                   // AddComponent (seed, pool size) still count
    bool seeded_ = false;
    bool hasLastPosition_ = false;
    Vec2 lastPosition_;      // emitter position at the previous step (world space trails)
};

}  // namespace engine
