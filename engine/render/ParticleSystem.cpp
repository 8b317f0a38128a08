/*
 * Runs a particle system: emission over a cycle, motion, ageing and removal. LateUpdate passes the
 * frame time to Simulate, which first carries out a restart requested by Play, then moves the
 * existing particles, then lets EmitOver add new ones through EmitAt. That order matters, because
 * EmitAt already ages a new particle by its share of the step. Particles go on moving after the
 * cycle ends or after a Stop that does not clear them.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// Prewarm runs a cycle in steps this long.
constexpr float kPrewarmStep = 1.f / 30.f;
constexpr float kMinDuration = 0.01f;

Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0.f) return v;
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

void ParticleSystem::Play() {
    // Resuming in mid-cycle carries on where it was; if just leftover particles were paused, a new
    // cycle starts below.
    if (paused_) {
        paused_ = false;
        if (playing_) return;
    }
    // A one-shot cycle that has ended starts again even while its last particles live, so a
    // burst can be replayed at once.
    if (playing_ && !finished_) return;
    playing_ = true;
    // The reset waits for the next Simulate, so settings changed right after Play still count.
    restartPending_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    paused_ = false;
    restartPending_ = false;
    if (clear) Clear();
}

void ParticleSystem::Pause() {
    if (playing_ || !particles_.empty()) paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    EnsureSeeded();
    Reserve();
    hasLastPosition_ = false;  // no trail between an old position and now
    for (int i = 0; i < count; ++i) EmitAt(0.f, 0.f);
}

bool ParticleSystem::isEmitting() const { return playing_ && !paused_ && !finished_; }

ParticleStats ParticleSystem::stats() const {
    return {emission.rateOverTime, particleCount(), emitted_, isPlaying()};
}

float ParticleSystem::SizeOf(const Particle& p) const {
    if (lifetime.size.empty()) return p.startSize;
    return p.startSize * lifetime.size.Evaluate(Mathf::Clamp01(p.age / p.lifetime));
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    if (lifetime.color.empty()) return p.startColor;
    return p.startColor * lifetime.color.Evaluate(Mathf::Clamp01(p.age / p.lifetime));
}

// Width factor of a turning piece: 1 is face on, 0 edge on, -1 the back. Half a turn a second from
// phase 0 reaches -1 after one second.
float ParticleSystem::FlipOf(const Particle& p) {
    if (p.flipSpeed == 0.f) return 1.f;
    return std::cos(2.f * Mathf::PI * (p.flipPhase + p.flipSpeed * p.age));
}

void ParticleSystem::EnsureSeeded() {
    if (seeded_) return;
    // A non-zero seed repeats the same random sequence on each restart; 0 draws a fresh seed.
    rng_.Seed(main.seed ? main.seed : std::uint64_t(Random::engine_()()));
    seeded_ = true;
}

void ParticleSystem::Reserve() {
    std::size_t max = std::size_t(std::max(main.maxParticles, 0));
    if (particles_.capacity() < max) particles_.reserve(max);
}

void ParticleSystem::Restart() {
    // Cleared before prewarming, whose Simulate calls would otherwise come back here without end.
    restartPending_ = false;
    seeded_ = false;
    EnsureSeeded();
    Reserve();
    time_ = 0.f;
    delayLeft_ = std::max(main.startDelay, 0.f);
    rateCarry_ = 0.f;
    finished_ = false;
    hasLastPosition_ = false;
    if (main.prewarm && main.looping) {
        delayLeft_ = 0.f;
        for (float t = 0.f; t < main.duration; t += kPrewarmStep) Simulate(kPrewarmStep);
    }
}

Vec2 ParticleSystem::GravityInSpace() const {
    Vec2 g = gravity * main.gravityModifier;
    // Gravity pulls in the world; a local system sees it turned against its object.
    if (main.simulationSpace == SimulationSpace::Local) g = Rotated(g, -transform().eulerAngles().z);
    return g;
}

void ParticleSystem::Integrate(Particle& p, float dt, Vec2 g) const {
    p.age += dt;
    float mul = lifetime.speed.empty() ? 1.f : lifetime.speed.Evaluate(Mathf::Clamp01(p.age / p.lifetime));
    // Exact for constant gravity alone and for drag alone, so a particle's path does not
    // depend on the frame rate: the half step keeps a thrown particle on its parabola, and a
    // dragged one travels v (1 - e^-kt) / k.
    float travel = dt, keep = 1.f;
    if (lifetime.drag > 0.f) {
        keep = std::exp(-lifetime.drag * dt);
        travel = (1.f - keep) / lifetime.drag;
    }
    // The speed curve scales the particle's own travel but not drift or gravity, and stays out of
    // the stored velocity. From rest, gravity -6 over 0.1 seconds moves it by -0.03.
    p.position += p.velocity * (mul * travel) + lifetime.velocity * dt + g * (0.5f * dt * dt);
    p.velocity = p.velocity * keep + g * dt;
    p.rotation += p.rotationSpeed * dt;
}

// `ahead` is how much of this step the new particle has already lived; `dt` the whole step,
// so a moving emitter leaves particles along its path instead of in clumps.
void ParticleSystem::EmitAt(float ahead, float dt) {
    if (int(particles_.size()) >= main.maxParticles) return;
    EmissionShape::Sample s = shape.Pick(rng_);
    Particle p;
    // Kept above zero because ages are divided by it.
    p.lifetime = std::max(main.startLifetime.Pick(rng_), 1e-3f);
    float speed = main.startSpeed.Pick(rng_);
    p.startSize = main.startSize.Pick(rng_);
    p.rotation = main.startRotation.Pick(rng_);
    p.rotationSpeed = lifetime.rotationSpeed.Pick(rng_);
    p.flipSpeed = lifetime.flipSpeed.Pick(rng_);
    if (p.flipSpeed != 0.f) p.flipPhase = rng_.Value();
    p.startColor = main.startColor.Pick(rng_);
    p.drawing = drawings.empty() ? 0 : rng_.Index(int(drawings.size()));
    if (main.simulationSpace == SimulationSpace::World) {
        const Transform& t = transform();
        Vec2 origin = t.position().xy();
        Vec2 offset = t.TransformPoint(s.position).xy() - origin;
        // Moves the origin back to where the object was at the moment of birth: with 3/4 of the
        // step already lived, that is 1/4 of the way from the last position.
        if (hasLastPosition_ && dt > 0.f) origin = Lerp(lastPosition_, origin, 1.f - ahead / dt);
        float angle = t.eulerAngles().z;
        p.position = origin + offset;
        p.velocity = Rotated(s.direction, angle) * speed;
        p.rotation += angle;
    } else {
        p.position = s.position;
        p.velocity = s.direction * speed;
    }
    ++emitted_;
    if (ahead > 0.f) {
        Integrate(p, ahead, GravityInSpace());
        if (p.age >= p.lifetime) return;
    }
    particles_.push_back(p);
}

void ParticleSystem::EmitOver(float dt) {
    float used = 0.f;  // of dt, before the current segment
    if (delayLeft_ > 0.f) {
        used = std::min(delayLeft_, dt);
        delayLeft_ -= used;
        if (delayLeft_ > 0.f) return;
    }
    // With a looping cycle of zero length, `remaining` would not shrink and the loop would not
    // end.
    const float duration = std::max(main.duration, kMinDuration);
    float remaining = dt - used;
    while (remaining > 0.f && !finished_) {
        // Cuts the step at the cycle's end: at 0.95 of a 1 second cycle, a 0.1 step becomes two
        // parts of 0.05.
        float seg = std::min(remaining, duration - time_);
        float rate = emission.rateOverTime;
        if (rate > 0.f) {
            float owed = rateCarry_ + rate * seg;
            int n = int(std::floor(owed));
            // Particle k falls due (k - carry) / rate into the segment. At rate 10 with 0.5
            // carried, a 0.1 second segment owes 1.5: one is born 0.05 in, and 0.5 is carried on.
            for (int k = 1; k <= n; ++k) EmitAt(dt - (used + (float(k) - rateCarry_) / rate), dt);
            rateCarry_ = owed - float(n);
        }
        for (const ParticleBurst& b : emission.bursts) {
            bool repeats = b.cycles != 1 && b.interval > 0.f;
            // Zero or fewer cycles means repeating until the duration is reached, where the loop
            // below breaks.
            int cycles = !repeats ? 1 : b.cycles <= 0 ? 1 << 30 : b.cycles;
            // Skips repeats already past: at 0.55, with interval 0.2 from 0, it starts at number
            // 3, due at 0.6.
            int first = repeats && time_ > b.time ? int(std::ceil((time_ - b.time) / b.interval)) : 0;
            for (int c = first; c < cycles; ++c) {
                float at = b.time + (repeats ? float(c) * b.interval : 0.f);
                // The window includes its start but not its end, so a burst on the boundary
                // between two segments fires once.
                if (at >= duration || at >= time_ + seg) break;
                if (at < time_) continue;
                int count = int(std::lround(b.count.Pick(rng_)));
                float ahead = dt - (used + at - time_);
                for (int i = 0; i < count; ++i) EmitAt(ahead, dt);
            }
        }
        time_ += seg;
        used += seg;
        remaining -= seg;
        if (time_ >= duration) {
            if (main.looping) time_ = 0.f;
            else finished_ = true;
        }
    }
}

void ParticleSystem::Simulate(float dt) {
    if (restartPending_) Restart();
    if (paused_ || dt <= 0.f) return;
    Vec2 g = GravityInSpace();
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        Integrate(p, dt, g);
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and `i` stays put, so that one is moved in its turn;
            // the order of particles is not kept.
            p = particles_.back();
            particles_.pop_back();
        } else {
            ++i;
        }
    }
    if (playing_) EmitOver(dt);
    // Stored after emission, which still needed the position from the step before.
    lastPosition_ = transform().position().xy();
    hasLastPosition_ = true;
    // A one-shot counts as playing until its last particle is gone.
    if (playing_ && finished_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (main.playOnEnable) Play();
}

// Clears as well, so enabling it again starts from an empty system.
void ParticleSystem::OnDisable() { Stop(true); }

void ParticleSystem::LateUpdate() { Simulate(main.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

}  // namespace engine
