#pragma once
// What drives a football player: a jump press is kept for 0.2 s and a kick for 1 s, so a
// press a moment early still counts. The player's keys and buttons, or the computer, fill it.
#include "engine/core/Component.h"

namespace pofo {

class SoccerInput : public engine::Component {
public:
    float jumpBufferTime = 0.2f;
    float kickBufferTime = 1.f;
    bool jumpBuffered = false, kickBuffered = false;
    float jumpBTimer = 0.f, kickBTimer = 0.f;

    virtual bool GetJump() = 0;
    virtual bool GetKick() = 0;
    virtual float GetHorizontal() = 0;  // -1 left .. 1 right

    void ConsumeJump() { jumpBuffered = false; jumpBTimer = 0.f; }
    void ConsumeKick() { kickBuffered = false; kickBTimer = 0.f; }
    void ClearBuffers() { ConsumeJump(); ConsumeKick(); }
    // Ages the buffers and takes this frame's presses; the controller calls it first.
    void Buffer(float dt);
};

// Pofo: Space, W or Up jumps, Q kicks, the arrows or A/D run; the on-screen buttons add theirs.
class PlayerSoccerInput : public SoccerInput {
public:
    // The on-screen buttons: the arrows while held, a jump or kick press until it is read.
    bool leftHeld = false, rightHeld = false;
    bool buttonJump = false, buttonKick = false;
    bool autoKick = false;

    bool GetJump() override;
    bool GetKick() override;
    float GetHorizontal() override;
};

}  // namespace pofo
