#pragma once
// Pofo Wood's lumberjack: Pofo stands left or right of the trunk; each tap on a side moves it
// there and chops one section off, the trunk drops and branches come down with it. A branch
// level with Pofo on its side ends the game unless a shield takes the hit.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace pofo {

// A branch on the trunk. Its look is one of four orientations; two of them stick out on
// each side.
struct WoodBranch {
    engine::GameObject* object = nullptr;
    bool mirrored = false;
    bool turned = false;
    float localY = 0.f;  // units up the branch column
    // 0: hits a Pofo standing left, 1: right.
    int Side() const { return mirrored != turned ? 1 : 0; }
};

class WoodPlayer : public engine::Component {
public:
    static inline WoodPlayer* instance = nullptr;

    // Scene data.
    engine::GameObject* pofoAppereance = nullptr;
    engine::GameObject* positions[2] = {nullptr, nullptr};  // stand markers; x and facing
    engine::GameObject* axes[2] = {nullptr, nullptr};       // the swing per side
    engine::GameObject* trails[2] = {nullptr, nullptr};
    engine::ParticleSystem* cutParticles[2] = {nullptr, nullptr};
    engine::GameObject* shields[2] = {nullptr, nullptr};
    engine::GameObject* treePieceParent = nullptr;  // the column the branches ride on
    engine::GameObject* trunkMesh = nullptr;        // the scrolling bark
    std::vector<engine::GameObject*> treePieces;    // every reusable branch
    float texOffsetPerCut = 1.f;
    float pieceParentPosPerCut = -1.25f;
    float treePieceSpawnHeight = 7.f;  // above Pofo's level, units
    float branchChance = 0.5f;
    float unitSize = 160.f;      // canvas units per unit
    float trunkSegment = 200.f;  // canvas height of one bark section
    std::function<float()> random;  // uniform in [0, 1); the engine's by default

    std::vector<WoodBranch> inactiveTreePieces, activeTreePieces;
    int currentSide = 0;
    bool shieldActive = false;
    int chops = 0;           // the trunk's place follows from this count alone
    float columnY = 0.f;     // units, where the column is drawn now
    float textureOffset = 0.f;

    static constexpr float kTrunkDownSeconds = 1.f / 12.f;
    static constexpr float kShrinkSeconds = 1.f / 6.f;

    void ActLeft() { ActSide(0); }
    void ActRight() { ActSide(1); }
    void ActSide(int side);
    void PositionToSide(int side, bool animate);
    void CutSide(int side);
    void TrunkDown();
    void SpawnTreePiece();
    void CheckIfTreePieceCollided();
    void RemoveTreePiece(size_t activeIndex);
    void RemoveAllTreePieces();
    void ActivateShield();
    void DeactivateShield();
    // Puts the trunk straight back where the chop count says (ends a running drop).
    void FinishTrunkDown();
    // Play goes on after a revive; until then chops do nothing.
    void Revive();
    bool GameOverPanelOpen() const;

    // A branch's height against Pofo's level, units.
    float HeightOf(const WoodBranch& b) const { return columnY + b.localY; }
    float TargetColumnY() const { return float(chops) * pieceParentPosPerCut; }
    float TargetTextureOffset() const { return float(chops) * texOffsetPerCut; }
    bool Dropping() const { return dropLeft_ > 0.f; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    float Draw();
    void PlaceVisuals();
    float dropLeft_ = 0.f;
    float dropFromY_ = 0.f, dropFromTex_ = 0.f;
    engine::Vec2 pofoRest_{};
    float columnRest_ = 0.f, trunkRest_ = 0.f;
    bool restsTaken_ = false;
    bool lost_ = false;
};

}  // namespace pofo
