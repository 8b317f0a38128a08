/*
 * Lends out scene objects and takes them back through a queue of the free ones. GetItem gives the
 * item a DespawnAction leading to PushItem, which clears it again. That action holds the pool's
 * address, so the pool must stay in place while items are out.
 */
#include "game/minigames/framework/blocks/ItemPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace pofo {

void PoolableObject::Despawn() {
    // The action clears itself when the item is pushed back, so a second call does nothing.
    if (auto action = DespawnAction) action();
}

ItemPool::ItemPool(std::vector<PoolableObject*> items, std::string name)
    : poolName(std::move(name)), pooledItems(std::move(items)) {
    for (PoolableObject* item : pooledItems) PushItem(item);
}

PoolableObject* ItemPool::GetItem(int index) {
    // Limits the search to one round, as items that don't match go to the back. Asking for 1 in
    // [0, 1, 2] leaves [2, 0].
    const std::size_t examined = pool.size();
    for (std::size_t i = 0; i < examined; ++i) {
        PoolableObject* item = pool.front();
        pool.pop_front();
        if (item->objectIndex == index) {
            item->gameObject().SetActive(true);
            item->DespawnAction = [this, item] { PushItem(item); };
            return item;
        }
        pool.push_back(item);
    }
    if (examined > 0) engine::Log::Warning("No index found");
    return nullptr;
}

void ItemPool::PushItem(PoolableObject* item) {
    // A second entry for the same item would let it be handed out twice.
    if (!item || Contains(item)) return;
    pool.push_back(item);
    item->gameObject().SetActive(false);
    item->DespawnAction = nullptr;
}

bool ItemPool::Contains(const PoolableObject* item) const {
    return std::find(pool.begin(), pool.end(), item) != pool.end();
}

void ItemPool::ReturnAllItemsToPool() {
    for (PoolableObject* item : pooledItems)
        if (!Contains(item)) PushItem(item);
}

}  // namespace pofo
