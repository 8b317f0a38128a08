#pragma once
// One ring of the Helix Pofo tower: twelve 30-degree pieces, each safe, deadly or a hole,
// turned by its own angle on top of the tower's. Rings are angular sectors: whether the ball
// lands, dies or falls through is read from the piece under it, with no 3-D physics.
#include <array>
#include <string>

#include "engine/render/Color.h"
#include "game/minigames/framework/blocks/ItemPool.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

// The material inputs of a ring's drawings: "_P0".."_P11" (piece types), "_Turn", "_Color".
extern const std::array<std::string, 12> kPieceInputs;

enum class PieceType { Safe = 0, Deadly = 1, Hole = 2 };

struct PlatformPiece {
    PieceType type = PieceType::Safe;
};

class HelixPlatform : public PoolableObject {
public:
    static constexpr int kPieces = 12;
    static constexpr float kPieceDegrees = 360.f / kPieces;
    static constexpr float kFrontDegrees = 270.f;  // where the ball is, nearest the viewer
    static inline float towerAngle = 0.f;          // the whole tower's turn, degrees

    std::array<PlatformPiece, kPieces> pieces{};
    float angle = 0.f;  // its own turn, whole degrees
    bool givenPoint = false;
    engine::Color color = engine::Color::Hex(0x4FC3F7);
    engine::SpriteRenderer* back = nullptr;
    engine::SpriteRenderer* front = nullptr;

    // A random ring: a whole random turn, 1 to 4 holes and 0 to 3 deadly pieces.
    void Randomize();
    // Safe all round but one hole (the first ring, and the one a revive lands on).
    void MakePlain();
    // The piece at a world angle of the tower (degrees).
    PieceType PieceAt(float worldDegrees) const;
    PieceType PieceUnderBall() const { return PieceAt(kFrontDegrees); }
    // The world angle of the middle of piece i.
    float PieceCenter(int i) const;

    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace pofo
