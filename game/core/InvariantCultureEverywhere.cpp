/*
 * Switches both global locales to the classic one; streams constructed earlier keep theirs.
 */
#include "game/core/InvariantCultureEverywhere.h"

#include <clocale>
#include <locale>

namespace pofo {

void InvariantCultureEverywhere::Apply() {
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
}

}  // namespace pofo
