#pragma once
// Shows an art button's pressed and disabled looks through its face drawing's inputs; the
// button is the nearest widget at or above the face.
#include "engine/core/Component.h"

namespace engine::ui {
class Image;
class Selectable;
}  // namespace engine::ui

namespace pofo {

class ArtButtonLook : public engine::Component {
public:
    engine::ui::Image* face = nullptr;

    void LateUpdate() override;

private:
    engine::ui::Selectable* widget_ = nullptr;
};

}  // namespace pofo
