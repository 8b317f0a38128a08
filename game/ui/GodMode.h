#pragma once
// The scene switch that replaces every offer to watch an ad with a plain "Ok". It writes its
// value to the saved key "GDMDVAR" when created, so it lasts across scenes and runs until a
// god-mode object writes it again.
#include "engine/core/Component.h"

namespace pofo {

class GodMode : public engine::Component {
public:
    static constexpr const char* kKey = "GDMDVAR";
    bool isOn = false;  // scene data

    static bool IsGodmodeOn();
    void Awake() override;
};

}  // namespace pofo
