#pragma once
// The shell's clean launch, plus the pet's process-wide state as a new launch has it.
#include "../ui/ShellFixture.h"
#include "game/goals/HookCalls.h"

namespace pettest {

using namespace shelltest;

struct PetFixture : ShellFixture {
    void SetUp() override {
        ShellFixture::SetUp();
        pofo::HookCalls::Clear();
    }
    void TearDown() override {
        ShellFixture::TearDown();
        pofo::HookCalls::Clear();
    }
    // Builds under an activation batch, so components wake after the wiring, as in a scene.
    template <class Fn>
    static void Build(Fn&& fn) {
        World::ActivationBatch batch;
        fn();
    }
};

}  // namespace pettest
