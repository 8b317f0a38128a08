// Every shape, state and special form of Pofo.
#include "game/art/PofoArt.h"

namespace pofo::art {

const engine::Drawing& PofoBodyOf(int, int, bool) { return PofoBody(); }
const engine::Drawing& PofoEyesOf(int, int, bool) { return PofoEyes(); }
const engine::Drawing& PofoMouthOf(int, int, bool) { return PofoMouth(); }
bool PofoHasRtx(int, int) { return false; }
const engine::Drawing& PofoSkibidiBody() { return PofoWhole(); }
const engine::Drawing& PofoExpiredBody() { return PofoWhole(); }
int PofoEvolutionFormCount() { return 1; }
const engine::Drawing& PofoEvolutionForm(int) { return PofoWhole(); }

}  // namespace pofo::art
