#pragma once
// Pools of reusable scene objects (obstacles, pickups, bursts): taking one activates it and
// gives it the way back; returning deactivates it. Items carry a variation index so one pool
// can hold several kinds.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace pofo {

class PoolableObject : public engine::Component {
public:
    std::function<void()> DespawnAction;  // set while out of the pool
    int objectIndex = 0;
    // Back to the pool, if it came from one.
    void Despawn();
};

class ItemPool {
public:
    ItemPool() = default;
    ItemPool(std::vector<PoolableObject*> items, std::string poolName);

    std::string poolName;
    std::vector<PoolableObject*> pooledItems;  // every item the pool owns
    std::deque<PoolableObject*> pool;          // the ones available, first in first out

    // The first available item of variation `index`, activated; none when there is none.
    PoolableObject* GetItem(int index);
    void PushItem(PoolableObject* item);
    bool Contains(const PoolableObject* item) const;
    void ReturnAllItemsToPool();
    int outCount() const { return int(pooledItems.size() - pool.size()); }
};

}  // namespace pofo
