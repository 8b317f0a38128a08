/*
 * Keeps a component's own flags and hands activation changes and unregistering to World.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Component::Component() : life_(std::make_shared<const bool>(true)) {}

Component::~Component() {
    if (owner_) World::Unregister(this);
}

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return live_ && !destroying_; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Without an owner, an active object or a delivered Awake only the flag changes; no hook is
    // triggered from here.
    if (!owner_ || destroying_ || !owner_->activeInHierarchy() || !awoken_) return;
    if (on) World::EnableComponent(*this);
    else World::DisableComponent(*this);
}

}  // namespace engine
