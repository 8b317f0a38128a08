#pragma once
// A countdown to local midnight: messageBeforeTime followed by HH:MM:SS.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace engine::ui {
class Text;
}

namespace pofo {

class HoursLeft : public engine::Component {
public:
    engine::ui::Text* text = nullptr;  // its own object's label when unset
    std::string messageBeforeTime;     // scene data

    static std::string Countdown(engine::DateTime now);

    void Start() override;
    void Update() override;
};

}  // namespace pofo
