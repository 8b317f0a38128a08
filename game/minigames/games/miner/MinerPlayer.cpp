/*
 * Runs each dig in two stages. MineCube settles the top block at once (score, shield or loss),
 * recycles it and starts the swing timer; Update then sinks Pofo and, when the swing ends, unlocks
 * digging and shows or hides the defuse button. Blocks circulate between disabledCubes and
 * activeCubes, and broken pieces between fracturedCubes and falling_, so play creates no objects.
 * Heights are kept in blocks, negative downwards, and are multiplied by unitSize only when placed.
 * isMining is the lock between the stages, and after a fatal blast it stays set until Reset.
 */
#include "game/minigames/games/miner/MinerPlayer.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/PreviewPowerup.h"
#include "game/minigames/games/miner/MineDifuseButton.h"
#include "game/minigames/games/miner/MinerArt.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {

void Sound(const char* name) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name);
}

void SetY(engine::GameObject& g, float y) {
    if (auto* rt = engine::ui::RectTransform::Of(g)) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

}  // namespace

// Needs the scene fields filled in beforehand: it hides the pooled pieces and records where the
// mine and the strata were placed, and Place later offsets from those heights.
void MinerPlayer::Awake() {
    instance = this;
    for (MinableCube* c : disabledCubes) c->gameObject().SetActive(false);
    for (engine::ui::Image* f : fracturedCubes) f->gameObject().SetActive(false);
    if (mine)
        if (auto* rt = engine::ui::RectTransform::Of(*mine)) mineRest_ = rt->anchoredPosition().y;
    if (strata)
        if (auto* rt = engine::ui::RectTransform::Of(*strata)) strataRest_ = rt->anchoredPosition().y;
}

void MinerPlayer::Start() {
    // The opening column is all stone, with middles at -0.5 down to -4.5, so the first five digs
    // cannot meet an explosive. Later blocks are drawn at random.
    for (int i = 0; i < 5; ++i) SpawnCube(MinableCubeType::Stone);
    if (mineDifuseButton) mineDifuseButton->gameObject().SetActive(false);
    if (shield) shield->SetActive(shieldActive);
    Place();
}

void MinerPlayer::OnDestroy() {
    // The check keeps a newer digger registered if it has already taken over the pointer.
    if (instance == this) instance = nullptr;
}

float MinerPlayer::Draw() { return random ? random() : engine::Random::value(); }

void MinerPlayer::Update() {
    if (MinigameMenu::GameInputAllowed() && engine::Input::GetKeyDown("space")) MineCube(false);
    const float dt = engine::Time::deltaTime();
    // The index advances only when a piece stays, because erasing one moves the next into the same
    // slot.
    for (size_t i = 0; i < falling_.size();) {
        Falling& f = falling_[i];
        f.left -= dt;
        f.y -= fractureFallSpeed * dt;
        if (f.left <= 0.f) {
            f.piece->gameObject().SetActive(false);
            fracturedCubes.push_back(f.piece);
            falling_.erase(falling_.begin() + long(i));
            continue;
        }
        SetY(f.piece->gameObject(), f.y * unitSize);
        // It crumbles as it falls: smaller and fainter.
        const float k = f.left / fractureSeconds;
        // k runs from 1 to 0 over the fall. Halfway, with 0.25 s left of 0.5 s, the piece is at
        // scale 0.8 and half transparent.
        f.piece->gameObject().transform().SetLocalScale({0.6f + 0.4f * k, 0.6f + 0.4f * k, 1});
        f.piece->color = engine::Color{1, 1, 1, k};
        ++i;
    }
    if (digLeft_ > 0.f) {
        digLeft_ -= dt;
        // The last step is pinned to exactly 1, so a long frame cannot sink Pofo past the block.
        // From -3, half a swing gives -3.5 and the end gives -4.
        const float t = digLeft_ > 0.f ? 1.f - digLeft_ / swingSeconds : 1.f;
        pofoY = digFromY_ - t;
        // After a fatal blast goOn_ is false, so the swing finishes but digging stays locked.
        if (digLeft_ <= 0.f && goOn_) {
            isMining = false;
            CheckForBomb();
        }
        Place();
    }
}

// Digs the top block, with defused telling whether an explosive was disarmed first. Calls during a
// swing, after a loss or on an empty column do nothing, so one press digs at most one block.
void MinerPlayer::MineCube(bool defused) {
    if (isMining || lost_ || activeCubes.empty()) return;
    isMining = true;
    Sound("stoneBreak");
    MinigameShake::Light();
    MinableCube* top = activeCubes.front();
    const MinableCubeType type = top->currentType;
    bool points = false, shielded = false;
    if (type != MinableCubeType::Tnt || defused) {
        GivePoints(type, defused);
        points = true;
    } else {
        Sound("ExplosionSound");
        if (explosion) {
            // Drops the hide still pending from an earlier blast, which could otherwise switch
            // this one off too soon.
            engine::Tweens::Kill(explosion);
            explosion->SetActive(true);
            SetY(*explosion, (pofoY - 0.5f) * unitSize);
            explosion->transform().SetLocalScale({0.3f, 0.3f, 1});
            engine::Tweens::Scale(explosion->transform(), {1.2f, 1.2f, 1}, 0.25f);
            engine::Tweens::DelayedCall(explosion, 0.45f, [g = explosion] { g->SetActive(false); });
        }
        if (explosionParticles) explosionParticles->Play();
        if (mineDifuseButton) mineDifuseButton->gameObject().SetActive(false);
        // A shield is spent on the blast and play goes on, but the block earns no points.
        if (shieldActive) {
            shielded = true;
            DeactivateShield();
        } else {
            lost_ = true;
            MinigameMenu::GameOver();
        }
    }
    // The dig: the block breaks and falls away, Pofo sinks one block over the swing.
    goOn_ = points || shielded;
    if (pickaxe) {
        engine::Tweens::Kill(pickaxe);
        pickaxe->transform().SetLocalEulerAngles({0, 0, 60.f});
        engine::Tweens::RotateZ(pickaxe->transform(), -50.f, swingSeconds * 0.4f).OnComplete([p = pickaxe, s = swingSeconds] {
            engine::Tweens::RotateZ(p->transform(), 20.f, s * 0.6f);
        });
    }
    // The block goes even when the blast is fatal, so after a revive Pofo stands on the next one.
    activeCubes.pop_front();
    top->gameObject().SetActive(false);
    disabledCubes.push_back(top);
    // The middle of the dug block, half a block below Pofo's feet: feet at -3 give -3.5, the same
    // spacing SpawnCube uses.
    const float topY = pofoY - 0.5f;
    // With no spare piece the dig still counts and only the crumbling is left out.
    if (!fracturedCubes.empty()) {
        engine::ui::Image* piece = fracturedCubes.back();
        fracturedCubes.pop_back();
        piece->SetDrawing(art::MinerBrokenBlock(int(type)));
        piece->gameObject().SetActive(true);
        piece->color = engine::colors::White;
        piece->gameObject().transform().SetLocalScale({1, 1, 1});
        SetY(piece->gameObject(), topY * unitSize);
        falling_.push_back({piece, topY, fractureSeconds});
    }
    if (dust) {
        SetY(dust->gameObject(), topY * unitSize);
        dust->Play();
    }
    digFromY_ = pofoY;
    digLeft_ = swingSeconds;
    ++digs;
    // Comes after the dug block has returned to the pool, so there is a block to reuse and the
    // column keeps its length.
    SpawnCube();
}

// The top is checked again here, so a late call cannot dig an ordinary block as if it were
// defused.
void MinerPlayer::DifuseBomb() {
    if (TopType() == MinableCubeType::Tnt) MineCube(true);
}

void MinerPlayer::SpawnCube(MinableCubeType type) {
    // With an empty pool neither the column nor cubeSpawnPoint changes, so the next block added
    // leaves no gap.
    if (disabledCubes.empty()) return;
    MinableCube* cube = disabledCubes.front();
    disabledCubes.erase(disabledCubes.begin());
    cube->gameObject().transform().SetLocalScale({1, 1, 1});
    cube->EnableMinableCube(type);
    SetY(cube->gameObject(), cubeSpawnPoint * unitSize);
    activeCubes.push_back(cube);
    cubeSpawnPoint -= 1.f;
}

void MinerPlayer::SpawnCube() {
    std::function<float()> draw = [this] { return Draw(); };
    SpawnCube(MinableCube::DrawType(draw));
}

// Called only when no swing is running, since the top block during a swing is one Pofo has not
// reached yet.
void MinerPlayer::CheckForBomb() {
    if (!mineDifuseButton) return;
    const bool tnt = TopType() == MinableCubeType::Tnt && !lost_;
    mineDifuseButton->gameObject().SetActive(tnt);
    // Two explosives in a row leave the button up: it still starts empty for the second.
    if (tnt) mineDifuseButton->ResetButton();
}

void MinerPlayer::GivePoints(MinableCubeType type, bool defused) {
    if (GameplayStats::instance) GameplayStats::instance->AddScore(MinableCube::PointsFor(type));
    if (defused) {
        OreTextAnim("DESACTIVADO!", engine::Color::Hex(0xFF3B30));
    } else if (type == MinableCubeType::Gold) {
        Sound("levelUp");
        OreTextAnim("ORO!", engine::Color::Rgb(255, 235, 4));
    } else if (type == MinableCubeType::Diamond) {
        Sound("levelUp");
        OreTextAnim("DIAMANTE!", engine::Color::Rgb(0, 255, 255));
    }
}

void MinerPlayer::OreTextAnim(const char* text, engine::Color color) {
    if (!oreText) return;
    engine::GameObject& label = oreText->gameObject();
    // Clears the earlier text's pending hide, so a second find within 0.9 s is shown for its full
    // time.
    engine::Tweens::Kill(&label);
    oreText->SetText(text);
    oreText->color = color;
    label.SetActive(true);
    label.transform().SetLocalScale({0.4f, 0.4f, 1});
    engine::Tweens::Scale(label.transform(), {1, 1, 1}, 0.15f);
    engine::Tweens::DelayedCall(&label, 0.9f, [&label] { label.SetActive(false); });
}

void MinerPlayer::ActivateShield() {
    shieldActive = true;
    if (shield) shield->SetActive(true);
}

void MinerPlayer::DeactivateShield() {
    shieldActive = false;
    if (PreviewPowerup::instance) PreviewPowerup::instance->SetIcon(nullptr);
    Sound("boost");
    MinigameShake::Explosion();
    if (shield) shield->SetActive(false);
}

// If the fatal swing is still running, isMining stays set and Update unlocks digging at its end,
// now that goOn_ is true. Otherwise digging opens at once and the defuse button is refreshed here.
void MinerPlayer::Reset() {
    lost_ = false;
    isMining = digLeft_ > 0.f;
    goOn_ = true;
    if (!isMining) CheckForBomb();
}

void MinerPlayer::Place() {
    // Pofo is a child of the mine, so the two offsets cancel: at -3 blocks of 240 it sits at -720
    // while the mine has risen by 720. It stays at one height on screen and the shaft moves.
    if (mine) SetY(*mine, mineRest_ - pofoY * unitSize);
    if (strata) {
        // The strata repeat, so they only ever move within one tile.
        const float sunk = -pofoY * unitSize;
        // Keeps the offset from 0 up to one tile. Sunk by 720 with a tile of 480, the strata sit
        // 240 above their rest height.
        SetY(*strata, strataRest_ + (sunk - strataTile * std::floor(sunk / strataTile)));
    }
    if (pofo) SetY(*pofo, pofoY * unitSize);
    if (depthText) depthText->SetText(std::to_string(digs) + " m");
}

}  // namespace pofo
