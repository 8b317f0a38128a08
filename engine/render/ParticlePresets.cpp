/*
 * Writes the settings of five looks into a ParticleSystem and leaves starting it to the caller.
 * Lengths, speeds and gravity are multiplied by `unit`, while times, angles, drag and rates are
 * not, so a look keeps its timing at any scale. Confetti fills the `drawings` list and the others
 * the single `drawing`, which DrawParticles falls back on when the list is empty or the chosen
 * entry is null. Fields a preset does not write keep their earlier values.
 */
#include "engine/render/ParticlePresets.h"

#include "engine/render/ParticleDrawings.h"
#include "engine/render/ParticleSystem.h"

namespace engine::particles {

void Confetti(ParticleSystem& ps, float unit) {
    ps.main.duration = 1.f;
    ps.main.looping = false;
    ps.main.startLifetime = {2.2f, 3.2f};
    ps.main.startSpeed = {4.f * unit, 10.f * unit};
    ps.main.startSize = {0.16f * unit, 0.26f * unit};
    ps.main.startRotation = {0.f, 360.f};
    ps.main.startColor = ParticleColor::Palette({Color::Hex(0xFF5A7A), Color::Hex(0xFFC93C), Color::Hex(0x3CC8FF),
                                                 Color::Hex(0x7AE05A), Color::Hex(0xB07CFF), Color::Hex(0xFF8F3C)});
    ps.main.gravityModifier = 1.f;
    // Room for four bursts of 100, since Play can start a new one while old pieces still fall.
    ps.main.maxParticles = 400;
    ps.gravity = {0.f, -6.f * unit};
    ps.emission.rateOverTime = 0.f;
    ps.emission.bursts = {{.time = 0.f, .count = 100.f}};
    // The angle is the full opening, so pieces leave between 40 and 140 degrees.
    ps.shape = {.shape = EmitterShape::Cone, .direction = 90.f, .angle = 100.f, .radius = 0.3f * unit};
    // Leaves e^-1.6, about a fifth, of the launch speed after a second; the fall levels off near 6
    // / 1.6 = 3.75 units a second, times `unit`.
    ps.lifetime.drag = 1.6f;
    ps.lifetime.rotationSpeed = {-300.f, 300.f};
    ps.lifetime.flipSpeed = {0.6f, 2.2f};
    ps.lifetime.color = ColorGradient::FadeOut(0.8f);
    ps.drawings = ConfettiPieces();
}

void Dust(ParticleSystem& ps, float unit) {
    ps.main.duration = 0.5f;
    ps.main.looping = false;
    ps.main.startLifetime = {0.5f, 0.9f};
    ps.main.startSpeed = {0.5f * unit, 1.3f * unit};
    ps.main.startSize = {0.25f * unit, 0.45f * unit};
    ps.main.startRotation = {0.f, 360.f};
    ps.main.startColor = ParticleColor(Color::Hex(0xD9C7AE), Color::Hex(0xEFE4D2));
    ps.main.maxParticles = 64;
    ps.emission.rateOverTime = 0.f;
    ps.emission.bursts = {{.time = 0.f, .count = {14.f, 18.f}}};
    // Centred on straight up, the arc runs from -10 to 190 degrees; thickness 0.3 places the
    // starts between 0.7 and 1 of the radius.
    ps.shape = {.shape = EmitterShape::Circle, .direction = 90.f, .radius = 0.2f * unit, .radiusThickness = 0.3f,
                .arc = 200.f};
    ps.lifetime.drag = 3.f;
    ps.lifetime.size = AnimationCurve::Linear(0.f, 0.6f, 1.f, 1.4f);
    ps.lifetime.color = ColorGradient::FadeOut(0.25f);
    ps.lifetime.rotationSpeed = {-40.f, 40.f};
    ps.drawing = Puff();
}

void Drops(ParticleSystem& ps, float unit) {
    ps.main.duration = 1.f;
    ps.main.looping = true;
    ps.main.startLifetime = {0.7f, 0.9f};
    ps.main.startSpeed = {2.5f * unit, 3.5f * unit};
    ps.main.startSize = {0.06f * unit, 0.09f * unit};
    ps.main.startColor = ParticleColor(Color::Hex(0x9ADCFF), Color::Hex(0xCDEFFF));
    ps.main.gravityModifier = 1.f;
    ps.main.maxParticles = 200;
    ps.gravity = {0.f, -9.81f * unit};
    // At 45 a second, living at most 0.9 seconds, about 40 drops are alive, well under the cap.
    ps.emission.rateOverTime = 45.f;
    ps.emission.bursts.clear();
    ps.shape = {.shape = EmitterShape::Box, .direction = -90.f, .boxSize = {1.f * unit, 0.05f * unit}};
    // Fades in over the first 8% of life and out over the last 15%.
    ps.lifetime.color = ColorGradient({{0.f, colors::White}}, {{0.f, 0.f}, {0.08f, 0.9f}, {0.85f, 0.9f}, {1.f, 0.f}});
    ps.drawing = Drop();
}

void Sparkles(ParticleSystem& ps, float unit) {
    ps.main.duration = 1.f;
    ps.main.looping = true;
    ps.main.startLifetime = {0.6f, 1.1f};
    ps.main.startSpeed = {0.05f * unit, 0.25f * unit};
    ps.main.startSize = {0.2f * unit, 0.4f * unit};
    ps.main.startRotation = {-15.f, 15.f};
    ps.main.startColor = ParticleColor::Palette({Color::Hex(0xFFF3B0), Color::Hex(0xFFFFFF), Color::Hex(0xFFD54A)});
    ps.main.maxParticles = 80;
    ps.emission.rateOverTime = 18.f;
    ps.emission.bursts.clear();
    // Full randomizing replaces the outward direction but not the start point, so stars drift in
    // random directions from inside the circle.
    ps.shape = {.shape = EmitterShape::Circle, .direction = 90.f, .radius = 0.6f * unit, .randomizeDirection = 1.f};
    ps.lifetime.size = AnimationCurve({{0.f, 0.f, 0.f, 4.f}, {0.35f, 1.f, 0.f, 0.f}, {1.f, 0.f, -2.f, 0.f}});
    ps.lifetime.rotationSpeed = {-90.f, 90.f};
    ps.drawing = Sparkle();
}

void Snore(ParticleSystem& ps, float unit) {
    ps.main.duration = 2.f;
    ps.main.looping = true;
    ps.main.startLifetime = 2.4f;
    ps.main.startSpeed = {0.35f * unit, 0.45f * unit};
    ps.main.startSize = {0.3f * unit, 0.4f * unit};
    ps.main.startRotation = {-12.f, 12.f};
    ps.main.startColor = ParticleColor(Color::Hex(0x5B6C9E));
    ps.main.maxParticles = 8;
    // The burst below returns with each 2 second cycle, so a cycle yields about 2.8 letters; at
    // 2.4 seconds of life, three or four are alive at a time.
    ps.emission.rateOverTime = 0.9f;
    ps.emission.bursts = {{.time = 0.f, .count = 1.f}};  // the first "z" shows at once
    ps.shape = {.shape = EmitterShape::Cone, .direction = 70.f, .angle = 20.f};
    // A steady sideways drift on top of the launch speed: 0.24 units over a whole life, times
    // `unit`.
    ps.lifetime.velocity = {0.1f * unit, 0.f};
    ps.lifetime.size = AnimationCurve::Linear(0.f, 0.5f, 1.f, 1.3f);
    ps.lifetime.color = ColorGradient::FadeInOut(0.15f, 0.65f);
    ps.drawing = LetterZ();
}

}  // namespace engine::particles
