#pragma once
// The printed shirt: design s ("PofoShirtAssign") is cell s mod N of sheet s / N, N being
// the number of cell offsets. The shirt's renderer reads the sheet ("_Country") and the
// cell's offset ("_CamisetaOffset"). An index past the sheets shows design 0.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Geometry.h"

namespace engine {
class SpriteRenderer;
}

namespace pofo {

class PofoShirt : public engine::Component {
public:
    static constexpr const char* kKey = "PofoShirtAssign";
    std::vector<engine::Vec2> shirts;  // scene data: the cells' offsets on one sheet
    std::vector<int> shirtTextures;    // scene data: the sheets, by the number the shirt draws
    engine::SpriteRenderer* spr = nullptr;

    static int GetShirtInd();
    void ChangeShirtTo(int s);
    void OnEnable() override { ChangeShirtTo(GetShirtInd()); }
};

}  // namespace pofo
