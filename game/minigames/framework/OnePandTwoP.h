#pragma once
// One player or two, saved per minigame scene ("TwoPlayers" + id; absent means two players).
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace pofo {

class OnePandTwoP : public engine::Component {
public:
    engine::Event<> OnePstop, TwoPstop, OnePstart, TwoPstart;

    static bool IsOnePlayer();
    static void SetOnePlayer(bool onePlayer);
    void ChangeToTwoPlayers(bool change);
    void InvokeStart();
    void InvokeStop();
};

}  // namespace pofo
