#pragma once
// Pickups the player runs into: a coin (a point), a clock (five more seconds on the bar
// clock) and a nitro (the car's boost). Each is collected once per trip out of its pool.
#include <functional>

#include "game/minigames/framework/blocks/ItemPool.h"

namespace pofo {

class CoinCollectable : public PoolableObject {
public:
    // Where a pickup with no pool of its own goes back to (the car game's terrain items).
    static inline ItemPool* fallbackPool = nullptr;

    void Collect();
    virtual void Effect();
    bool collected() const { return collected_; }

    void OnEnable() override { collected_ = false; }
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool collected_ = false;
};

class ClockCollectable : public CoinCollectable {
public:
    void Effect() override;
};

class NitroCollectable : public CoinCollectable {
public:
    // The car game's boost (speed x4 and a push to the right for 5 s), set by that game.
    static inline std::function<void()> startNitro;
    void Effect() override;
};

}  // namespace pofo
