#pragma once
// A target's look: one of two faces, Fenko or Quimo, drawn when it is placed.
#include "engine/core/Component.h"

namespace pofo {

class DestroyPig : public engine::Component {
public:
    int face = 0;
    void ShowFace(int which);
};

}  // namespace pofo
