#pragma once
// A non-owning reference that turns null when its target is destroyed, for objects and
// components that may go away while someone still remembers them (routines, tweens, UI).
#include <memory>

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* target) : ptr_(target), life_(target ? target->lifeToken() : std::weak_ptr<const bool>{}) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const bool> life_;
};

}  // namespace engine
