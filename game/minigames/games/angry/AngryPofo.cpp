/*
 * Runs the rounds of the slingshot game. Update turns the stick into a pull, Release checks it and
 * LaunchPofo lets go, then SettleCheck waits for the bodies to rest and picks the next Pofo, the
 * next level or game over. Targets report their destruction to PigDestroyed, and the resulting
 * remainingPigs decides that outcome. isLaunched shuts out aiming from the launch until
 * ResetLaunchPoint puts a new Pofo in the sling. currLvlRbs holds plain pointers to the level's
 * bodies, so it has to be pruned as they go.
 */
#include "game/minigames/games/angry/AngryPofo.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/art/PofoArt.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/WorldSprites.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/minigames/framework/blocks/VirtualJoystick.h"
#include "game/minigames/games/angry/AngryArt.h"
#include "game/minigames/games/angry/AngryBombPowerup.h"
#include "game/minigames/games/angry/DestroyPig.h"
#include "game/minigames/games/angry/Destroyable.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {

void Play(const char* sound) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(sound);
}

// Blocks use automatic mass, so this times the area is the weight: a 0.4 x 2 post weighs 0.8 in
// wood, 2 in stone and 0.48 in glass.
float Density(const std::string& kind) { return kind == "stone" ? 2.5f : kind == "glass" ? 0.6f : 1.f; }

}  // namespace

void AngryPofo::Awake() { instance = this; }

void AngryPofo::OnDestroy() {
    // The test keeps a newer game's pointer intact if the old one is destroyed after the new one
    // woke.
    if (instance == this) instance = nullptr;
}

// Each full 100 points costs a shot, down to one: with 3 shots, a score of 250 leaves 3 - 2 = 1,
// and 900 still leaves 1.
int AngryPofo::ShotsFor(int maxShots, int score) { return std::max(1, maxShots - score / 100); }

engine::Vec2 AngryPofo::FlightAt(engine::Vec2 from, engine::Vec2 v, float t, engine::Vec2 g) {
    return from + v * t + g * (0.5f * t * t);
}

engine::Vec2 AngryPofo::LaunchVelocity(engine::Vec2 direction) const {
    // The minus sign sends Pofo opposite to the pull, and a longer pull is faster. At force 14 a
    // pull of (-0.5, -0.5) gives (7, 7), or (10.5, 10.5) with a speed multiplier of 1.5.
    return direction * -(launchForce * (isSpeedPowerupActive ? speedMultiplier : 1.f));
}

// Emptying the handle matters as much as the stop: a set handle stands for a shot still being
// waited on.
void AngryPofo::StopCheck() {
    engine::StopRoutine(checking_);
    checking_ = {};
}

// An index outside the list picks a level at random. The list must not be empty.
void AngryPofo::StartNewLevel(int index) {
    if (currentLevel) {
        currentLevel->SetActive(false);
        engine::GameObject::Destroy(currentLevel);
    }
    // These pointers belong to the level just destroyed, so they must go before anything walks the
    // list again.
    currLvlRbs.clear();
    const int count = int(content.levels.size());
    currentLevelIndex = index >= 0 && index < count ? index : engine::Random::Range(0, count);
    const AngryLevel& level = content.levels[std::size_t(currentLevelIndex)];
    currentLevel = &engine::GameObject::Create("Level_" + level.name);
    currentLevel->transform().SetPosition({levelPoint.x, levelPoint.y, 0.f});
    for (const AngryBlock& b : level.blocks) {
        auto& go = engine::GameObject::Create("Block", &currentLevel->transform());
        // Blocks and targets both carry this tag; the bomb power-up goes off on touching it.
        go.SetTag("Enemy");
        go.transform().SetPosition({levelPoint.x + b.x, levelPoint.y + b.y, 0.f});
        go.transform().SetEulerAngles({0.f, 0.f, b.angle});
        auto& sprite = go.AddComponent<engine::SpriteRenderer>();
        sprite.drawing = ArtDrawing(art::AngryBlock(b.kind, false));
        sprite.size = {b.w, b.h};
        sprite.sortingLayer = 2;
        auto& rb = go.AddComponent<engine::Rigidbody2D>();
        rb.SetUseAutoMass(true);
        auto& box = go.AddComponent<engine::BoxCollider2D>();
        box.SetSize({b.w, b.h});
        box.SetDensity(Density(b.kind));
        box.SetFriction(0.7f);
        auto& d = go.AddComponent<Destroyable>();
        d.health = b.health;
        d.rb = &rb;
        d.spriteRenderer = &sprite;
        d.hurtSprite = &art::AngryBlock(b.kind, true);
        currLvlRbs.push_back(&rb);
    }
    for (const AngryTarget& t : level.targets) {
        auto& go = engine::GameObject::Create("Target", &currentLevel->transform());
        go.SetTag("Enemy");
        go.transform().SetPosition({levelPoint.x + t.x, levelPoint.y + t.y, 0.f});
        auto& sprite = go.AddComponent<engine::SpriteRenderer>();
        sprite.size = {0.95f, 0.95f};
        sprite.sortingLayer = 2;
        // Draws targets in front of blocks, which share their layer.
        sprite.sortingOrder = 1;
        auto& rb = go.AddComponent<engine::Rigidbody2D>();
        rb.SetMass(0.8f);
        go.AddComponent<engine::CircleCollider2D>().SetRadius(0.43f);
        auto& d = go.AddComponent<Destroyable>();
        d.health = content.targetHealth;
        d.rb = &rb;
        d.spriteRenderer = &sprite;
        auto& pig = go.AddComponent<DestroyPig>();
        pig.ShowFace(engine::Random::Range(0, 2));
        // Looks the game up when the target dies instead of capturing this, so a target outliving
        // the game calls nothing.
        d.onDestroyed.AddListener([] {
            if (AngryPofo::instance) AngryPofo::instance->PigDestroyed();
        });
        currLvlRbs.push_back(&rb);
    }
    remainingPigs = GetPigCount(level);
    pigsDestroyedInLevel = 0;
    const int score = GameplayStats::instance ? GameplayStats::instance->score : 0;
    // Must be set before ResetLaunchPoint below, which uses it to show the waiting Pofos.
    remainingPofo = ShotsFor(maxPofoCount, score);
    isLaunched = false;
    StopCheck();
    ResetLaunchPoint();
    engine::Log::Info("Angry: level " + level.name + " with " + std::to_string(remainingPigs) + " targets and " +
                      std::to_string(remainingPofo) + " shots");
}

// Replaces the Pofo, used or not, with a fresh one at rest in the sling. It takes no shot away;
// LaunchPofo does that.
void AngryPofo::ResetLaunchPoint() {
    if (activePofo) {
        if (PointParticles::instance) PointParticles::instance->PlayParticles(activePofo->transform().position());
        activePofo->SetActive(false);
        engine::GameObject::Destroy(activePofo);
        activePofo = nullptr;
    }
    isDragging = false;
    isLaunched = false;
    // The Pofo in the sling is one of those remaining, so one fewer is shown waiting: with 3 left,
    // the first two figures are visible.
    for (std::size_t i = 0; i < remainingPofosVisual.size(); ++i)
        remainingPofosVisual[i]->SetActive(int(i) + 1 < remainingPofo);
    auto& pofo = engine::GameObject::Create("Pofo");
    pofo.SetTag("Player");
    pofo.transform().SetPosition({launchPoint.x, launchPoint.y, 0.f});
    auto& sprite = pofo.AddComponent<engine::SpriteRenderer>();
    sprite.drawing = ArtDrawing(art::PofoWhole());
    sprite.size = {1.05f, 1.05f};
    sprite.sortingLayer = 3;
    auto& rb = pofo.AddComponent<engine::Rigidbody2D>();
    // Keeps gravity from pulling Pofo out of the sling while aiming; LaunchPofo switches it off.
    rb.SetKinematic(true);
    rb.SetMass(2.f);
    // Continuous collision checks keep a fast Pofo from passing through a thin block between two
    // physics steps.
    rb.SetBullet(true);
    rb.SetAngularDrag(3.f);  // rolls to a stop instead of rolling on forever
    auto& circle = pofo.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(0.42f);
    circle.SetFriction(0.6f);
    // A new component per Pofo gives each one its own unspent blast.
    auto& bomb = pofo.AddComponent<AngryBombPowerup>();
    bomb.explosionRadius = content.explosionRadius;
    bomb.explosionForce = content.explosionForce;
    activePofo = &pofo;
    stripEnd_ = launchPoint;
    ShowTrajectory(false);
}

// Needs an active Pofo, which Update has checked. A pull of length 1 puts Pofo aimRadius away from
// the launch point.
void AngryPofo::Aim(engine::Vec2 direction) {
    const engine::Vec2 at = launchPoint + direction * aimRadius;
    activePofo->transform().SetPosition({at.x, at.y, 0.f});
    // The half turn makes Pofo face its flight: a pull of (-1, -1) lies at -135 degrees, which
    // becomes 45.
    const float angle = std::atan2(direction.y, direction.x) * 57.29578f + 180.f;
    activePofo->transform().SetEulerAngles({0.f, 0.f, angle});
    // The preview starts at the pulled position, since that is where the flight begins on release.
    ShowTrajectory(true, at, LaunchVelocity(direction));
    PlaceStrips(at);
}

void AngryPofo::ShowTrajectory(bool show, engine::Vec2 from, engine::Vec2 velocity) {
    const engine::Vec2 g = engine::Physics2D::gravity();
    for (std::size_t i = 0; i < trajectoryLine.size(); ++i) {
        trajectoryLine[i]->gameObject().SetActive(show);
        if (!show) continue;
        // Counting from i + 1 keeps the first dot off Pofo itself. With a time of 1 second and 10
        // segments the dots stand for 0.1 s, 0.2 s and so on.
        const float t = trajectoryTime * float(i + 1) / float(std::max(1, trajectorySegments));
        const engine::Vec2 p = FlightAt(from, velocity, t, g);
        trajectoryLine[i]->SetPosition({p.x, p.y, 0.f});
    }
}

// A strip is one sprite centred halfway between fork tip and end, stretched to their distance and
// turned along it. A tip at (0, 0) and an end at (-3, -4) give length 5 and centre (-1.5, -2).
void AngryPofo::PlaceStrips(engine::Vec2 end) {
    // Remembered so that Update can ease the bands home from wherever they were last placed.
    stripEnd_ = end;
    for (auto [strip, tip] : {std::pair{leftRubberStrip, leftForkTip}, std::pair{rightRubberStrip, rightForkTip}}) {
        if (!strip) continue;
        const engine::Vec2 d = end - tip;
        const float length = std::max(0.05f, d.Length());
        strip->SetPosition({(tip.x + end.x) * 0.5f, (tip.y + end.y) * 0.5f, 0.f});
        strip->SetEulerAngles({0.f, 0.f, std::atan2(d.y, d.x) * 57.29578f});
        if (auto* s = strip->gameObject().GetComponent<engine::SpriteRenderer>()) s->size = {length, 0.16f};
    }
}

// Returns whether Pofo flew. The drag ends either way, and on false the caller hides the dots.
bool AngryPofo::Release(engine::Vec2 direction) {
    isDragging = false;
    if (direction.x >= 0.f || direction.Length() < kMinPull) return false;  // not pulled back
    if (remainingPofo <= 0 || !activePofo || isLaunched) return false;
    LaunchPofo(direction);
    return true;
}

// Relies on the checks in Release. The body turns dynamic before it gets its velocity, so that
// gravity and hits act on the flight from the start.
void AngryPofo::LaunchPofo(engine::Vec2 direction) {
    auto* rb = activePofo->GetComponent<engine::Rigidbody2D>();
    rb->SetKinematic(false);
    rb->SetVelocity(LaunchVelocity(direction));
    --remainingPofo;
    isLaunched = true;
    // Starts the time limit that Settled applies.
    launchedAt_ = engine::Time::time();
    Play("Throw");
    ShowTrajectory(false);
    StopCheck();
    checking_ = engine::StartRoutine(this, SettleCheck());
}

bool AngryPofo::Settled() const {
    // The time limit ends the wait even if a pile keeps trembling.
    if (engine::Time::time() - launchedAt_ >= kSettleSeconds) return true;
    float total = 0.f;
    if (activePofo)
        if (auto* rb = activePofo->GetComponent<engine::Rigidbody2D>(); rb && rb->simulated()) total += rb->velocity().Length();
    // Speeds are summed, not tested one by one: ten bodies creeping at 0.02 make 0.2 and still
    // count as moving.
    for (engine::Rigidbody2D* rb : currLvlRbs) total += rb->velocity().Length();
    return total < 0.1f;
}

void AngryPofo::DropFallen() {
    // Bodies past the kill line have left the world: they stop counting, targets as downed.
    std::vector<engine::Rigidbody2D*> keep;
    for (engine::Rigidbody2D* rb : currLvlRbs) {
        auto* d = rb->gameObject().GetComponent<Destroyable>();
        // Bodies destroyed by hits leave the list here, so Settled and the bomb do not go on using
        // them.
        if (!d || d->destroyed()) continue;
        if (rb->position().y < kKillLine) d->DestroyObject();
        else keep.push_back(rb);
    }
    currLvlRbs = std::move(keep);
    // Pofo is taken out of the simulation but not destroyed: the camera and ResetLaunchPoint still
    // use activePofo, and Settled then ignores its speed.
    if (activePofo && activePofo->transform().position().y < kKillLine)
        if (auto* rb = activePofo->GetComponent<engine::Rigidbody2D>()) rb->SetSimulated(false);
}

engine::Routine AngryPofo::SettleCheck() {
    // Gives the shot time to fly before the first test. Later tests come 2 seconds apart, so the
    // wait can run a little past the time limit.
    co_await engine::Wait::Seconds(2.f);
    while (!Settled()) co_await engine::Wait::Seconds(2.f);
    // Cleared before the outcome is handled, because LevelComplete leads to StopCheck, which would
    // otherwise be told to stop the routine it is running in.
    checking_ = {};
    if (remainingPigs > 0 && remainingPofo > 0) {
        ResetLaunchPoint();
    } else if (remainingPigs > 0) {
        co_await engine::Wait::Seconds(2.f);  // a last target may still be falling
        // Read again after the wait, as PigDestroyed may have run in the meantime.
        if (remainingPigs <= 0) LevelComplete();
        else GameOver();
    } else {
        co_await engine::Wait::Seconds(1.f);
        LevelComplete();
    }
}

// The score is added before StartNewLevel, which sets the downed count back to 0 and works out the
// new shots from the score. Three downed targets give 3 points, or 6 with the points power-up.
void AngryPofo::LevelComplete() {
    Play("sfx_point");
    ++levelsCompleted;
    if (GameplayStats::instance && pigsDestroyedInLevel > 0)
        GameplayStats::instance->AddScore(pigsDestroyedInLevel * (isPointsPowerupActive ? 2 : 1));
    StartNewLevel();
}

void AngryPofo::GameOver() {
    engine::Log::Info("Game Over!");
    // Keeps a game that is already over from being ended twice.
    if (!GameOverPanel::isGameOver()) MinigameMenu::GameOver();
}

// Gives the full shot count, without the deduction for score, and leaves the level's blocks and
// targets as they stand. The count comes first because ResetLaunchPoint shows it.
void AngryPofo::Revive() {
    remainingPofo = maxPofoCount;
    ResetLaunchPoint();
    isLaunched = false;
    StopCheck();
}

// Called once per destroyed target by the listener set in StartNewLevel. The floor at 0 guards the
// count that decides whether a level is cleared.
void AngryPofo::PigDestroyed() {
    remainingPigs = std::max(0, remainingPigs - 1);
    ++pigsDestroyedInLevel;
}

void AngryPofo::Update() {
    // Runs ahead of the early return below, so bodies are pruned in flight and while input is
    // blocked too.
    DropFallen();
    // Not aiming: Pofo eases back into the sling and the bands with it.
    auto settleBack = [this] {
        if (!activePofo || isLaunched) return;
        // At 60 frames a second this covers a sixth of the remaining way per frame; the cap keeps
        // a long frame from overshooting the sling.
        const float k = std::clamp(engine::Time::deltaTime() * 10.f, 0.f, 1.f);
        const engine::Vec3 p = activePofo->transform().position();
        const engine::Vec3 home{launchPoint.x, launchPoint.y, 0.f};
        activePofo->transform().SetPosition(p + (home - p) * k);
        activePofo->transform().SetEulerAngles({0.f, 0.f, 0.f});
        PlaceStrips(stripEnd_ + (launchPoint - stripEnd_) * k);
    };
    if (!joystick || !activePofo || isLaunched || !MinigameMenu::GameInputAllowed()) {
        // Losing input in the middle of a pull, for instance to a menu, cancels the aim without
        // firing.
        if (isDragging && !isLaunched) {
            isDragging = false;
            ShowTrajectory(false);
        }
        settleBack();
        // In flight the empty bands rest at the launch point.
        if (isLaunched && activePofo) PlaceStrips(launchPoint);
        return;
    }
    const engine::Vec2 v = joystick->value();
    // A finger resting at the stick's centre still counts as aiming, so passing through zero does
    // not fire.
    const bool aiming = joystick->held() || v.x != 0.f || v.y != 0.f;
    if (aiming) {
        if (!isDragging) {
            isDragging = true;
            Play("Sling_Aim");
        }
        // Once let go the stick reads zero, so the pull of the last aiming frame is kept for
        // Release.
        lastDirection_ = v;
        Aim(v);
    } else if (isDragging) {
        // After a refused pull Pofo stays in the sling, and settleBack brings it home over the
        // next frames.
        if (!Release(lastDirection_)) ShowTrajectory(false);
        lastDirection_ = {};
    } else {
        settleBack();
    }
}

}  // namespace pofo
