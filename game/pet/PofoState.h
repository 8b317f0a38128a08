#pragma once
// Pofo's state and shape, stored as their int values ("CurrentPofoState", "CurrentPofoShape").
namespace pofo {

enum class PofoState { Normal = 0, Evil = 1, Radioactive = 2, Woman = 3 };
enum class PofoShape { Circle = 0, Square = 1, Pexu = 2, PofoMama = 3, Gomb = 4 };

inline constexpr int kPofoStateCount = 4;
inline constexpr int kPofoShapeCount = 5;

const char* PofoStateName(PofoState state);
const char* PofoShapeName(PofoShape shape);

}  // namespace pofo
