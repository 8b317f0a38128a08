#pragma once
// The bathroom's soap and shower acting on Pofo: soap foams and cleans a dirty pet up to half
// clean; water rinses the foam and cleans a pet that is already more than 0.35 clean. However
// many pointer events a frame brings, each tool acts at most once per frame.
#include <cstdint>

#include "engine/core/Component.h"

namespace pofo {

class CleaningProcess : public engine::Component {
public:
    float cleanSpeed = 2.f;

    void UseSoap();
    void UseWater();
    void DisappearSoap();

private:
    int64_t soapFrame_ = -1, waterFrame_ = -1;
};

}  // namespace pofo
