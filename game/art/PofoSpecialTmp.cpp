/*
 * Forwards the special bodies and the single evolution form, whatever its index, to PofoWhole.
 */
#include "game/art/PofoArt.h"
namespace pofo::art {
const engine::Drawing& PofoSkibidiBody() { return PofoWhole(); }
const engine::Drawing& PofoExpiredBody() { return PofoWhole(); }
int PofoEvolutionFormCount() { return 1; }
const engine::Drawing& PofoEvolutionForm(int) { return PofoWhole(); }
}
