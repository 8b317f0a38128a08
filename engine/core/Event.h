#pragma once
// Listener list for scene-bound notifications. Listeners are removed by the id AddListener
// returned; invoking works on a copy, so a listener may add or remove listeners.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    int AddListener(Listener fn) {
        int id = nextId_++;
        listeners_.push_back({id, std::move(fn)});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    std::size_t Count() const { return listeners_.size(); }

    void Invoke(Args... args) const {
        // The frame loop's events fire every frame: a few listeners are copied on the stack
        // (small callables copy without the heap), so steady frames allocate nothing.
        constexpr std::size_t kInline = 8;
        if (listeners_.size() <= kInline) {
            Listener copy[kInline];
            const std::size_t n = listeners_.size();
            for (std::size_t i = 0; i < n; ++i) copy[i] = listeners_[i].fn;
            for (std::size_t i = 0; i < n; ++i) copy[i](args...);
            return;
        }
        auto copy = listeners_;
        for (auto& e : copy) e.fn(args...);
    }

private:
    struct Entry { int id; Listener fn; };
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
