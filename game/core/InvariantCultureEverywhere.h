#pragma once
// Start-up object that makes number and date text culture-independent for the whole app.
// Our own formatting never consults the locale; this also pins the C and C++ global
// locales so that no library call (printf, streams) can format "0,5".
#include "engine/core/Component.h"

namespace pofo {

class InvariantCultureEverywhere : public engine::Component {
public:
    InvariantCultureEverywhere() { Apply(); }
    static void Apply();
};

}  // namespace pofo
