/*
 * Keeps the one process-wide Store in a function-local static, creating an in-memory one when
 * store() finds the slot empty.
 */
#include "engine/store/Prefs.h"

namespace engine {
namespace {
std::unique_ptr<Store>& slot() {
    static std::unique_ptr<Store> store;
    return store;
}
}  // namespace

Store& Prefs::store() {
    if (!slot()) slot() = Store::InMemory();
    return *slot();
}

void Prefs::Install(std::unique_ptr<Store> store) { slot() = std::move(store); }

std::unique_ptr<Store> Prefs::Release() { return std::move(slot()); }

}  // namespace engine
