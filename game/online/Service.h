#pragma once
// Base of the cross-scene services: the first instance stays (kept across scene loads) and
// later copies remove themselves, doing nothing meanwhile. The instance is held by a Ref,
// so a launch torn down without hooks (a kill) leaves no dangling pointer behind.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace pofo {

template <class T>
class Service : public engine::Component {
public:
    static T* instance() { return instance_.get(); }
    bool isDuplicate() const { return duplicate_; }

protected:
    // Call first in Awake. False for a later copy, which is then destroyed at the end of
    // the frame; its hooks should return at once.
    bool ClaimInstance() {
        T* self = static_cast<T*>(this);
        if (T* live = instance_.get(); live && live != self) {
            duplicate_ = true;
            engine::GameObject::Destroy(&gameObject());
            return false;
        }
        instance_ = self;
        engine::GameObject::DontDestroyOnLoad(&gameObject());
        return true;
    }

private:
    static inline engine::Ref<T> instance_;
    bool duplicate_ = false;
};

}  // namespace pofo
