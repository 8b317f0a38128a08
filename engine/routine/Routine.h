#pragma once
// Timed behaviour as C++20 coroutines owned by a component:
//
//   Routine Blink() { co_await Wait::Seconds(0.35f); eyes->Close(); co_await Wait::NextFrame(); }
//   StartRoutine(this, Blink());
//
// A routine runs synchronously until its first wait, then resumes on the main thread in the
// frame phase its wait asks for. It stops when its owner is disabled, deactivated or destroyed.
// Lasting state never lives in a routine: a suspended coroutine cannot be saved.
// NOTE: a lambda coroutine's captures die with the lambda; pass state as parameters instead.
// NOTE: GCC 12 destroys the temporaries of a co_await operand twice. So awaiters own nothing
// themselves, and a predicate that owns something (a shared_ptr capture, say) must be a named
// local: `auto done = [call] { return call->IsDone(); }; co_await Wait::Until(done);`.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

namespace routine_detail {
struct Task;
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        routine_detail::Task* task = nullptr;
        std::coroutine_handle<> continuation;  // the routine that awaits this one

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { if (h_) h_.destroy(); h_ = std::exchange(o.h_, {}); }
        return *this;
    }
    ~Routine() { if (h_) h_.destroy(); }

    // Awaiting a routine runs it as a nested step of the caller.
    bool await_ready() const noexcept { return !h_ || h_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

    Handle release() { return std::exchange(h_, {}); }

private:
    explicit Routine(Handle h) : h_(h) {}
    Handle h_;
};

// Identifies one started routine, for StopRoutine.
struct RoutineId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

// Starts `routine` owned by `owner` (nullptr: owned by nobody, runs to its end). A routine
// cannot start on an inactive or disabled owner: that is logged and nothing runs.
RoutineId StartRoutine(Component* owner, Routine routine);
void StopRoutine(RoutineId id);
void StopAllRoutines(Component* owner);
bool IsRoutineRunning(RoutineId id);
std::size_t RunningRoutineCount();

namespace Wait {

namespace detail {
enum class Kind { Seconds, Realtime, NextFrame, EndOfFrame, Until };
// Trivially destructible on purpose (see the note above): the predicate lives on the heap
// until the wait ends, or its task takes it over while suspended.
struct Awaiter {
    Kind kind;
    double amount = 0;
    std::function<bool()>* predicate = nullptr;
    bool suspended = false;
    bool await_ready();
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() noexcept;
};
static_assert(std::is_trivially_destructible_v<Awaiter>);
}  // namespace detail

// Game-clock seconds (scaled by Time::timeScale); resumes no earlier than the next frame.
inline detail::Awaiter Seconds(float s) { return {detail::Kind::Seconds, s}; }
// Real (unscaled) seconds.
inline detail::Awaiter Realtime(float s) { return {detail::Kind::Realtime, s}; }
// After the next frame's Update.
inline detail::Awaiter NextFrame() { return {detail::Kind::NextFrame, 0}; }
// At the end of this frame, after rendering.
inline detail::Awaiter EndOfFrame() { return {detail::Kind::EndOfFrame, 0}; }
// Checked after every Update; does not suspend when already true.
template <class F>
detail::Awaiter Until(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "GCC 12 destroys a co_await operand's temporaries twice: make this predicate a named "
                  "local (auto done = [...] { ... }; co_await Wait::Until(done);) or capture only "
                  "pointers, references and this");
    return {detail::Kind::Until, 0, new std::function<bool()>(std::forward<F>(predicate))};
}
template <class F>
detail::Awaiter While(F&& predicate) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "GCC 12 destroys a co_await operand's temporaries twice: make this predicate a named local");
    return {detail::Kind::Until, 0,
            new std::function<bool()>([p = std::function<bool()>(std::forward<F>(predicate))] { return !p(); })};
}

}  // namespace Wait

}  // namespace engine
