/*
 * Turns left and right presses into chops and drops the trunk one section for each. ActSide places
 * Pofo and cuts. TrunkDown may add a branch, raises the chop count and starts a short drop, which
 * Update animates and FinishTrunkDown ends by snapping to the place the count gives and testing
 * for a hit. Branches pass between an inactive and an active list, so objects are reused. Once a
 * hit is lost, chops are ignored until Revive.
 */
#include "game/minigames/games/wood/WoodPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/framework/GameplayStats.h"
#include "game/minigames/framework/MinigameMenu.h"
#include "game/minigames/framework/MinigameShake.h"
#include "game/minigames/framework/PreviewPowerup.h"
#include "game/ui/PlayerSoundBank.h"

namespace pofo {
namespace {

void Sound(const char* name) {
    if (PlayerSoundBank* bank = PlayerSoundBank::instance()) bank->PlaySound(name);
}

void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

void SetY(engine::GameObject* g, float y) {
    if (!g) return;
    if (auto* rt = engine::ui::RectTransform::Of(*g)) rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
}

}  // namespace

void WoodPlayer::Awake() {
    instance = this;
    // All the branches start hidden in the pool, so treePieces must be filled, without null
    // entries, before this runs.
    for (engine::GameObject* piece : treePieces) {
        piece->SetActive(false);
        inactiveTreePieces.push_back({piece});
    }
}

void WoodPlayer::Start() {
    // The resting height is read before PositionToSide, which writes it back with every move.
    if (pofoAppereance)
        if (auto* rt = engine::ui::RectTransform::Of(*pofoAppereance)) pofoRest_ = rt->anchoredPosition();
    PositionToSide(0, false);
    PlaceVisuals();
}

void WoodPlayer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// A chop draws once for whether a branch comes, then twice more for the look of a branch that
// does, so a supplied sequence must follow that order.
float WoodPlayer::Draw() { return random ? random() : engine::Random::value(); }

void WoodPlayer::Update() {
    if (MinigameMenu::GameInputAllowed()) {
        if (engine::Input::GetKeyDown("left")) ActLeft();
        else if (engine::Input::GetKeyDown("right")) ActRight();
    }
    if (dropLeft_ > 0.f) {
        dropLeft_ -= engine::Time::deltaTime();
        if (dropLeft_ <= 0.f) {
            FinishTrunkDown();
        } else {
            // Runs from 0 to 1 over the drop. The target already includes the new chop, so halfway
            // through the first one the column is at -0.625 on its way to -1.25.
            const float t = 1.f - dropLeft_ / kTrunkDownSeconds;
            columnY = dropFromY_ + (TargetColumnY() - dropFromY_) * t;
            textureOffset = dropFromTex_ + (TargetTextureOffset() - dropFromTex_) * t;
            PlaceVisuals();
        }
    }
}

void WoodPlayer::ActSide(int side) {
    // A chop that comes while the last drop is still running first lands that drop and its
    // check, so every chop moves the trunk by exactly one section and meets its branches.
    if (Dropping()) FinishTrunkDown();
    // Tested after the landing above, because that landing can itself lose the game.
    if (GameOverPanelOpen()) return;
    PositionToSide(side, true);
    CutSide(side);
}

bool WoodPlayer::GameOverPanelOpen() const { return lost_; }

void WoodPlayer::PositionToSide(int side, bool animate) {
    currentSide = side == 1 ? 1 : 0;
    const int other = 1 - currentSide;
    engine::GameObject* stand = positions[currentSide];
    if (pofoAppereance && stand) {
        auto* pofo = engine::ui::RectTransform::Of(*pofoAppereance);
        auto* place = engine::ui::RectTransform::Of(*stand);
        if (pofo && place) pofo->SetAnchoredPosition({place->anchoredPosition().x, pofoRest_.y});
        engine::Vec3 s = pofoAppereance->transform().localScale();
        // Taking the absolute value first keeps Pofo's size and makes repeated calls harmless,
        // since the sign comes from the stand alone.
        s.x = std::fabs(s.x) * (stand->transform().localScale().x < 0 ? -1.f : 1.f);
        pofoAppereance->transform().SetLocalScale(s);
    }
    Show(positions[currentSide], true);
    Show(positions[other], false);
    Show(shields[currentSide], shieldActive);
    Show(shields[other], false);
    engine::GameObject* axe = axes[currentSide];
    engine::GameObject* trail = trails[currentSide];
    if (animate && axe) {
        // The swing: raised behind, down through the trunk, back up.
        engine::Tweens::Kill(axe);
        // The stands are mirror images, so one swing serves both.
        const float facing = 1.f;
        axe->transform().SetLocalEulerAngles({0, 0, 75.f * facing});
        engine::Tweens::RotateZ(axe->transform(), -70.f * facing, 0.06f).OnComplete([axe, facing] {
            engine::Tweens::RotateZ(axe->transform(), 30.f * facing, 0.14f);
        });
    }
    if (trail) {
        // Also drops the pending call of an earlier chop, which would otherwise hide the new trail
        // too soon.
        engine::Tweens::Kill(trail);
        trail->SetActive(animate);
        if (animate) engine::Tweens::DelayedCall(trail, 0.12f, [trail] { trail->SetActive(false); });
    }
    Show(trails[other], false);
}

void WoodPlayer::CutSide(int side) {
    Sound("woodBreak");
    if (engine::ParticleSystem* chips = cutParticles[side == 1 ? 1 : 0]) {
        chips->Stop();
        chips->Play();
    }
    TrunkDown();
    // The point is given as the chop starts, so a chop whose landing loses the game still counts.
    if (GameplayStats::instance) GameplayStats::instance->AddScore(1);
}

void WoodPlayer::TrunkDown() {
    // The branch is placed before the count rises, so it appears at the spawn height and takes
    // part in this same drop.
    if (Draw() < branchChance) SpawnTreePiece();
    dropFromY_ = columnY;
    dropFromTex_ = textureOffset;
    ++chops;
    dropLeft_ = kTrunkDownSeconds;
}

void WoodPlayer::FinishTrunkDown() {
    dropLeft_ = 0.f;
    // Computed from the count rather than added up, so rounding errors do not build up over many
    // chops. The hit test needs this final height and therefore comes last.
    columnY = TargetColumnY();
    textureOffset = TargetTextureOffset();
    PlaceVisuals();
    CheckIfTreePieceCollided();
}

void WoodPlayer::SpawnTreePiece() {
    // With every branch in use, this chop simply brings none.
    if (inactiveTreePieces.empty()) return;
    WoodBranch b = inactiveTreePieces.front();
    inactiveTreePieces.erase(inactiveTreePieces.begin());
    b.mirrored = Draw() < 0.5f;
    b.turned = Draw() < 0.5f;
    // Stored relative to the column so that the branch rides along with it. Spawned at 7 with
    // steps of -1.25, it is at 0.75 after five landings and at -0.5 after six.
    b.localY = treePieceSpawnHeight - columnY;
    if (b.object) {
        // A reused branch may still be shrinking, and the end of that tween would hide it again.
        engine::Tweens::Kill(b.object);
        b.object->SetActive(true);
        // Both flips look the same from the front: the side is the sign of the scale, and a
        // turned branch shows its underside (its other look) through a vertical flip.
        const float x = b.Side() == 0 ? 1.f : -1.f;
        b.object->transform().SetLocalScale({x, b.turned ? -1.f : 1.f, 1});
        SetY(b.object, b.localY * unitSize);
    }
    activeTreePieces.push_back(b);
}

void WoodPlayer::CheckIfTreePieceCollided() {
    for (size_t i = 0; i < activeTreePieces.size(); ++i) {
        const float h = HeightOf(activeTreePieces[i]);
        // This window is 0.75 high and a step is 1.25, so with the default values a branch lands
        // in it at most once, and no two branches are in it together.
        if (!(h > -0.75f && h < 0.f)) continue;
        if (activeTreePieces[i].Side() != currentSide) {
            RemoveTreePiece(i);
        } else if (shieldActive) {
            DeactivateShield();
            RemoveTreePiece(i);
        } else {
            // Set before the game-over call, so that chops are already refused while it runs.
            lost_ = true;
            MinigameMenu::GameOver();
        }
        return;
    }
}

void WoodPlayer::RemoveTreePiece(size_t activeIndex) {
    if (activeIndex >= activeTreePieces.size()) return;
    WoodBranch b = activeTreePieces[activeIndex];
    activeTreePieces.erase(activeTreePieces.begin() + long(activeIndex));
    // The branch is free for reuse at once, although its object stays visible until it has shrunk.
    inactiveTreePieces.push_back(b);
    if (engine::GameObject* g = b.object) {
        engine::Tweens::Kill(g);
        engine::Tweens::Scale(g->transform(), {0, 0, 1}, kShrinkSeconds).OnComplete([g] { g->SetActive(false); });
    }
}

void WoodPlayer::RemoveAllTreePieces() {
    while (!activeTreePieces.empty()) RemoveTreePiece(0);
}

void WoodPlayer::ActivateShield() {
    // Only the current side is shown here; PositionToSide moves the shield along with Pofo.
    shieldActive = true;
    Show(shields[currentSide], true);
}

void WoodPlayer::DeactivateShield() {
    shieldActive = false;
    if (PreviewPowerup::instance) PreviewPowerup::instance->SetIcon(nullptr);
    Sound("boost");
    MinigameShake::Explosion();
    Show(shields[0], false);
    Show(shields[1], false);
}

void WoodPlayer::Revive() { lost_ = false; }

void WoodPlayer::PlaceVisuals() {
    // Taken once, before anything is moved. Reading them later would add the present shift to the
    // rest position again.
    if (!restsTaken_) {
        // Where the scene put them is where a trunk with no chops stands.
        auto restOf = [](engine::GameObject* g) {
            auto* rt = g ? engine::ui::RectTransform::Of(*g) : nullptr;
            return rt ? rt->anchoredPosition().y : 0.f;
        };
        columnRest_ = restOf(treePieceParent);
        trunkRest_ = restOf(trunkMesh);
        restsTaken_ = true;
    }
    SetY(treePieceParent, columnRest_ + columnY * unitSize);
    // Only the fraction moves the bark: at 0.5 it is 100 units down, and at a whole number it is
    // back at rest, which looks the same because the sections repeat. With the defaults a chop
    // moves the branches 1.25 * 160 = 200 units, one section, so both travel together.
    const float frac = textureOffset - std::floor(textureOffset);
    SetY(trunkMesh, trunkRest_ - frac * trunkSegment);
}

}  // namespace pofo
