/*
 * Holds the layout of one ring, answers which piece lies at a world angle, and hands the same
 * layout to the ring's drawings. Randomize or MakePlain fills the pieces; PieceAt then takes the
 * tower's turn and the ring's own angle off the angle asked for. LateUpdate sends the pieces and
 * the summed turn to both materials, so the picture agrees with what PieceAt answers.
 */
#include "game/minigames/games/helix/HelixPlatform.h"

#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace pofo {

const std::array<std::string, HelixPlatform::kPieces> kPieceInputs = [] {
    std::array<std::string, HelixPlatform::kPieces> names;
    for (int i = 0; i < HelixPlatform::kPieces; ++i) names[size_t(i)] = "_P" + std::to_string(i);
    return names;
}();

namespace {
float Wrap(float degrees) {
    // fmod keeps the sign of its input: -390 gives -30, which then becomes 330.
    float d = std::fmod(degrees, 360.f);
    return d < 0 ? d + 360.f : d;
}
}  // namespace

void HelixPlatform::Randomize() {
    angle = float(engine::Random::Range(0, 360));
    for (auto& p : pieces) p.type = PieceType::Safe;
    const int holes = engine::Random::Range(1, 5), deadly = engine::Random::Range(0, 4);
    // Holes come in a run, as a gap in the ring; deadly pieces anywhere else.
    const int start = engine::Random::Range(0, kPieces);
    // The run wraps round the end of the array: a start of 10 with 4 holes opens pieces 10, 11, 0
    // and 1.
    for (int i = 0; i < holes; ++i) pieces[size_t((start + i) % kPieces)].type = PieceType::Hole;
    for (int placed = 0, tries = 0; placed < deadly && tries < 50; ++tries) {
        auto& p = pieces[size_t(engine::Random::Range(0, kPieces))];
        // A hole or an already deadly piece costs a try and stays as it is, so after 50 tries a
        // ring may hold fewer deadly pieces than drawn.
        if (p.type != PieceType::Safe) continue;
        p.type = PieceType::Deadly;
        ++placed;
    }
    givenPoint = false;
}

void HelixPlatform::MakePlain() {
    for (auto& p : pieces) p.type = PieceType::Safe;
    pieces[0].type = PieceType::Hole;
    givenPoint = false;
}

PieceType HelixPlatform::PieceAt(float worldDegrees) const {
    // With 270 asked, a tower turn of 40 and a ring angle of 100, local is 130 and the piece is 4.
    const float local = Wrap(worldDegrees - towerAngle - angle);
    // Wrap can round a tiny negative angle up to exactly 360, which would index piece 12, one past
    // the end.
    const int i = std::min(kPieces - 1, int(local / kPieceDegrees));
    return pieces[size_t(i)].type;
}

float HelixPlatform::PieceCenter(int i) const { return Wrap(angle + towerAngle + (float(i) + 0.5f) * kPieceDegrees); }

void HelixPlatform::OnEnable() { givenPoint = false; }

void HelixPlatform::LateUpdate() {
    // The drawings read the layout and the turn from their material.
    for (engine::SpriteRenderer* half : {back, front}) {
        if (!half) continue;
        half->material.SetFloat("_Turn", Wrap(angle + towerAngle));
        for (int i = 0; i < kPieces; ++i) half->material.SetFloat(kPieceInputs[size_t(i)], float(pieces[size_t(i)].type));
        half->material.SetColor("_Color", color);
    }
}

}  // namespace pofo
