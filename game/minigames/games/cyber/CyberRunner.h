#pragma once
// Pofo on its hover board in Cyber Pofo: the vertical lane runner, steered by swipes or by
// the up and down arrows, that loses when it leaves the lanes' band.
#include "game/minigames/framework/blocks/LaneController.h"

namespace pofo {

class CyberRunner : public LaneController {
public:
    static inline CyberRunner* instance = nullptr;
    float bandMargin = 1.f;  // how far beyond the outer lanes the play area reaches

    // After a paid revive: running again in the lane it was in.
    void Revive();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

protected:
    int SwipeStep() override;
};

}  // namespace pofo
