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
#include <coroutine>
#include <cstdint>
#include <functional>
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
struct Awaiter {
    Kind kind;
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const;
    void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Game-clock seconds (scaled by Time::timeScale); resumes no earlier than the next frame.
inline detail::Awaiter Seconds(float s) { return {detail::Kind::Seconds, s, {}}; }
// Real (unscaled) seconds.
inline detail::Awaiter Realtime(float s) { return {detail::Kind::Realtime, s, {}}; }
// After the next frame's Update.
inline detail::Awaiter NextFrame() { return {detail::Kind::NextFrame, 0, {}}; }
// At the end of this frame, after rendering.
inline detail::Awaiter EndOfFrame() { return {detail::Kind::EndOfFrame, 0, {}}; }
// Checked after every Update; does not suspend when already true.
inline detail::Awaiter Until(std::function<bool()> predicate) {
    return {detail::Kind::Until, 0, std::move(predicate)};
}
inline detail::Awaiter While(std::function<bool()> predicate) {
    return Until([p = std::move(predicate)] { return !p(); });
}

}  // namespace Wait

}  // namespace engine
