/*
 * Controls the dropper and keeps the list of creatures in the jar. StartMove has to come first, as
 * it allows input and picks the opening levels. A drop spawns the held creature, moves the
 * announced one into the dropper, picks another and starts the cooldown. Creatures call back
 * through the static instance to fuse, to end the game or to leave the list.
 */
#include "game/minigames/games/merge/PlayerSuika.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "game/minigames/framework/GameOverPanel.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/WorldSprites.h"
#include "game/minigames/framework/blocks/PointParticles.h"
#include "game/minigames/games/merge/MergeArt.h"
#include "game/minigames/games/merge/MergeCreature.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {

void Play(const char* sound) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(sound);
}

// The creature drawing's box is a little wider than the body (crowns and ears stick out).
constexpr float kBodyShare = 224.f / 256.f;
constexpr float kBoxAspect = 276.f / 256.f;

}  // namespace

void PlayerSuika::Awake() { instance = this; }

void PlayerSuika::OnDestroy() {
    // Clears the pointer only when it is still this dropper, so a newer one that took over stays
    // reachable.
    if (instance == this) instance = nullptr;
}

// An out-of-range level takes the nearest valid one, so -1 reads level 0. The list must not be
// empty, or there is no valid index to clamp to.
float PlayerSuika::RadiusOf(int level) const {
    return content.levels[std::size_t(std::clamp(level, 0, levelCount() - 1))].radius;
}

void PlayerSuika::StartMove() {
    // Zeroed before GenerateCreature, because the opening picks depend on this count.
    currentPlays = 0;
    canMove = true;
    GenerateCreature();
}

int PlayerSuika::RandomIndex() const { return currentPlays <= 2 ? currentPlays : engine::Random::Range(0, 4); }

float PlayerSuika::RandomRotation() { return float(engine::Random::Range(-10, 10)); }

// Shifts the announced level into the dropper and picks another. At the start both picks see 0
// plays, giving 0 and 0; after drops one and two the picks are 1 and 2, which yields the fixed
// opening order.
void PlayerSuika::GenerateCreature() {
    // The skip flag moves a pick up one level, so 0..3 becomes 1..4; min keeps it on the last
    // level.
    auto pick = [this] { return std::min(levelCount() - 1, RandomIndex() + (skipFirstEvo ? 1 : 0)); };
    if (nextCreature < 0) nextCreature = pick();
    currentCreature = nextCreature;
    nextCreature = pick();
    ShowPreview();
}

void PlayerSuika::ShowPreview() {
    if (previewSprite) {
        const float r = RadiusOf(currentCreature);
        previewSprite->drawing = ArtDrawing(art::MergeCreature(currentCreature));
        previewSprite->size = {2.f * r / kBodyShare, 2.f * r / kBodyShare * kBoxAspect};
        engine::Transform& t = previewSprite->transform();
        t.SetLocalScale({0.f, 0.f, 1.f});
        const float s = miniSize ? kMiniScale : 1.f;
        // Ends a grow-in still running from the previous preview, which would otherwise compete
        // for the same scale.
        engine::Tweens::Kill(&previewSprite->gameObject());
        engine::Tweens::Scale(t, {s, s, 1.f}, MergeCreature::kGrowSeconds).SetEase(engine::Ease::OutBack);
    }
    if (nextCreatureImage) nextCreatureImage->SetDrawing(art::MergeCreature(nextCreature));
}

// Builds a creature and adds it to the list. A drop passes prepareNew as true; a fusion passes
// false, so its result leaves the held and announced creatures alone.
MergeCreature& PlayerSuika::SpawnCreature(int level, engine::Vec2 position, bool prepareNew) {
    level = std::clamp(level, 0, levelCount() - 1);
    engine::GameObject& go = engine::GameObject::Create("MergeCreatures_" + std::to_string(level),
                                                        creaturesRoot ? &creaturesRoot->transform() : nullptr);
    go.SetTag("Creature");
    go.transform().SetPosition({position.x, position.y, 0.f});
    go.transform().SetEulerAngles({0.f, 0.f, RandomRotation()});
    // Starts at zero size; MergeCreature::Update grows it to targetScale, and the collider radius
    // below is given before that scale.
    go.transform().SetLocalScale({0.f, 0.f, 1.f});
    const float r = RadiusOf(level);
    auto& sprite = go.AddComponent<engine::SpriteRenderer>();
    sprite.drawing = ArtDrawing(art::MergeCreature(level));
    sprite.size = {2.f * r / kBodyShare, 2.f * r / kBodyShare * kBoxAspect};
    sprite.sortingLayer = 2;
    sprite.sortingOrder = level;
    auto& rb = go.AddComponent<engine::Rigidbody2D>();
    rb.SetUseAutoMass(true);
    rb.SetGravityScale(1.6f);
    auto& circle = go.AddComponent<engine::CircleCollider2D>();
    circle.SetRadius(r);
    circle.SetFriction(0.25f);
    circle.SetBounciness(0.08f);
    auto& creature = go.AddComponent<MergeCreature>();
    creature.level = level;
    creature.radius = r;
    creature.spriteRenderer = &sprite;
    creature.targetScale = miniSize ? kMiniScale : 1.f;
    creatures.push_back(&creature);
    if (prepareNew) GenerateCreature();
    return creature;
}

bool PlayerSuika::Drop() {
    if (!canMove || timer > 0.f || currentCreature < 0) return false;
    // Counted before the spawn, because SpawnCreature goes on to pick the next level from this
    // number.
    ++currentPlays;
    const engine::Vec3 p = transform().position();
    SpawnCreature(currentCreature, p.xy(), true);
    timer = content.dropCooldown;
    Play("sfx_swoosh");
    return true;
}

// Replaces the pair with one creature a level higher, halfway between them. The position and level
// are read first, while both creatures are still there.
void PlayerSuika::Merge(MergeCreature& a, MergeCreature& b) {
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
    Play("sfx_point");
    const engine::Vec3 mid = (a.transform().position() + b.transform().position()) * 0.5f;
    const int level = a.level + 1;
    // Taken off the list before being destroyed, so it holds no pointer to a creature on its way
    // out.
    Forget(a);
    Forget(b);
    engine::GameObject::Destroy(&a.gameObject());
    engine::GameObject::Destroy(&b.gameObject());
    SpawnCreature(level, mid.xy(), false);
    if (PointParticles::instance) PointParticles::instance->PlayParticles(mid);
    // From two level 5 creatures upward, a fusion also shakes the view.
    if (level >= 6) MinigameShake::Light();
}

void PlayerSuika::Forget(MergeCreature& creature) { std::erase(creatures, &creature); }

void PlayerSuika::CleanCreatures() {
    for (MergeCreature* c : creatures) engine::GameObject::Destroy(&c->gameObject());
    creatures.clear();
}

void PlayerSuika::ClearDangerZone() {
    // Survivors go to a second list, since erasing from the one being looped over would invalidate
    // the loop. Their timers restart from zero too.
    std::vector<MergeCreature*> keep;
    for (MergeCreature* c : creatures) {
        c->gameOverTimer = 0.f;
        if (c->inDanger()) {
            c->gameObject().SetActive(false);  // gone before its next update
            engine::GameObject::Destroy(&c->gameObject());
        } else {
            keep.push_back(c);
        }
    }
    creatures = std::move(keep);
}

void PlayerSuika::GameOver() {
    // Creatures past the limit call this again on each update, so repeats end here once the game
    // is over.
    if (GameOverPanel::isGameOver()) return;
    engine::Log::Info("Merge: a creature stayed in the danger zone");
    MinigameMenu::GameOver();
}

void PlayerSuika::MoveTo(float x) {
    engine::Vec3 p = transform().position();
    p.x = std::clamp(x, -xLimit, xLimit);
    transform().SetPosition(p);
}

void PlayerSuika::Update() {
    // Runs before the input check, so the cooldown keeps counting while input is blocked.
    if (timer > 0.f) timer -= engine::Time::deltaTime();
    if (!canMove || !MinigameMenu::GameInputAllowed()) {
        // A finger held through a pause has to lift and land again, since tracking starts only on
        // Began.
        tracking_ = false;
        return;
    }
    if (engine::Input::touchCount() > 0) {
        const engine::Touch t = engine::Input::GetTouch(0);
        // A finger that lands on a button (pause) does not steer or drop.
        if (t.phase == engine::TouchPhase::Began)
            tracking_ = !engine::ui::EventSystem::IsPointerOverGameObject(t.fingerId);
        if (tracking_) {
            if (engine::Camera* cam = engine::Camera::main()) {
                const engine::Vec2 screen = engine::Screen::size();
                // Only the x of the converted point matters; the dropper's height stays fixed.
                MoveTo(cam->CanvasToWorld({t.position.x, screen.y - t.position.y}, screen).x);
            }
            // The move above has already run for this frame, so the creature falls from where the
            // finger lifted. A cancelled touch ends tracking without a drop.
            if (t.phase == engine::TouchPhase::Ended) {
                tracking_ = false;
                Drop();
            }
        }
        if (t.phase == engine::TouchPhase::Canceled) tracking_ = false;
    }
    const float axis = engine::Input::GetAxisRaw("Horizontal");
    // At 4.5 units per second, the default travel of 3.84 takes about 0.85 seconds.
    if (axis != 0.f) MoveTo(transform().position().x + axis * keyboardSpeed * engine::Time::deltaTime());
    if (engine::Input::GetKeyDown("space") || engine::Input::GetKeyDown("down")) Drop();
}

}  // namespace pofo
