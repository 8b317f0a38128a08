/*
 * Drives suspended coroutines from the world's update, end-of-frame and component-stopped events.
 * StartRoutine puts a coroutine into a heap Task and resumes it at once; a co_await on a Wait
 * records its condition in that Task, and ResumeWhere resumes the tasks whose condition holds. A
 * routine awaited by another shares the outer one's Task, whose leaf names the innermost frame to
 * resume. Finished tasks are only marked done, and Compact erases them once no pass is iterating.
 */
#include "engine/routine/Routine.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace routine_detail {

// The task destroys only root. Frames of nested routines belong to Routine objects inside their
// parents' frames, so they go down with it.
struct Task {
    uint64_t id = 0;
    Component* owner = nullptr;
    Ref<Component> ownerRef;
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    Wait::detail::Kind kind = Wait::detail::Kind::NextFrame;
    double until = 0;
    int64_t frame = 0;
    uint64_t eofPass = 0;
    std::unique_ptr<std::function<bool()>> predicate;
    // True while the coroutine is on the call stack. Destroying it then would be undefined
    // behaviour, so Stop only sets stopped and leaves the rest to Resume.
    bool running = false;
    bool stopped = false;
    bool done = false;
};

}  // namespace routine_detail

using routine_detail::Task;
using Kind = Wait::detail::Kind;

namespace {

struct Scheduler {
    std::vector<std::unique_ptr<Task>> tasks;
    // Starts at 1 because a RoutineId of 0 means no routine.
    uint64_t nextId = 1;
    uint64_t eofPass = 1;
    int iterating = 0;
    bool installed = false;
};

// Never destroyed, like the world whose components own the routines.
Scheduler& S() {
    static Scheduler& s = *new Scheduler;
    return s;
}

void Finish(Task& t) {
    if (t.root) t.root.destroy();
    t.root = {};
    t.leaf = {};
    t.done = true;
}

void Resume(Task& t) {
    t.running = true;
    t.leaf.resume();
    t.running = false;
    if (t.done || t.stopped) Finish(t);
}

void Stop(Task& t) {
    if (t.done) return;
    t.stopped = true;
    if (!t.running) Finish(t);
}

// Erasing during a pass would shift the indices ResumeWhere walks and could free the Task it is
// resuming.
void Compact() {
    if (S().iterating > 0) return;
    std::erase_if(S().tasks, [](auto& t) { return t->done; });
}

// Frame deltas summed in floating point land a hair short of round targets.
constexpr double kTimeEpsilon = 1e-7;

// Frame waits need a later frame: suspended in frame 10, a task is ready from frame 11, even for
// Seconds(0). EndOfFrame is never ready here because its own pass resumes it.
bool Ready(const Task& t) {
    switch (t.kind) {
        case Kind::Seconds: return Time::frameCount() > t.frame && Time::time() >= t.until - kTimeEpsilon;
        case Kind::Realtime: return Time::frameCount() > t.frame && Time::realtimeSinceStartup() >= t.until - kTimeEpsilon;
        case Kind::NextFrame: return Time::frameCount() > t.frame;
        case Kind::Until: return t.predicate && *t.predicate && (*t.predicate)();
        case Kind::EndOfFrame: return false;
    }
    return false;
}

template <class Pred>
void ResumeWhere(Pred&& pred) {
    auto& tasks = S().tasks;
    S().iterating++;
    // The count is fixed up front, so tasks started during this pass wait for a later one.
    // Indexing, unlike iterators, survives the reallocation their push_back may cause.
    std::size_t n = tasks.size();
    for (std::size_t i = 0; i < n; ++i) {
        Task& t = *tasks[i];
        if (t.done || t.running) continue;
        if (t.owner && !t.ownerRef) { Stop(t); continue; }
        if (pred(t)) Resume(t);
    }
    S().iterating--;
    Compact();
}

void Install() {
    if (S().installed) return;
    S().installed = true;
    World::onUpdate().AddListener([] { ResumeWhere([](Task& t) { return Ready(t); }); });
    World::onEndOfFrame().AddListener([] {
        // The counter moves on before anything resumes. In pass 5 it becomes 6, so a routine that
        // waits for end of frame again records 6 and is left for the next pass.
        uint64_t pass = S().eofPass++;
        ResumeWhere([pass](Task& t) { return t.kind == Kind::EndOfFrame && t.eofPass <= pass; });
    });
    World::onComponentStopped().AddListener([](Component* c) {
        for (auto& t : S().tasks)
            if (t->owner == c) Stop(*t);
        Compact();
    });
}

Task* FindTask(RoutineId id) {
    for (auto& t : S().tasks)
        if (t->id == id.value) return t.get();
    return nullptr;
}

}  // namespace

// Hands control straight to the awaiting routine, if there is one and the task is not stopped.
// Otherwise the chain ends, and the no-op handle returns control to Resume, which destroys the
// frames.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation && p.task && !p.task->stopped) {
        p.task->leaf = p.continuation;
        return p.continuation;
    }
    if (p.task) p.task->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an unknown exception");
    }
    // This runs before the final suspend, which then sees stopped and skips the parent. An
    // exception in a nested routine therefore ends the whole chain.
    if (task) task->stopped = true;
}

// Passes the task down to the child and returns its handle, so the child's body starts immediately
// without going back to the scheduler.
std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    Task* task = parent.promise().task;
    h_.promise().task = task;
    h_.promise().continuation = parent;
    if (task) task->leaf = h_;
    return h_;
}

bool Wait::detail::Awaiter::await_ready() {
    return kind == Kind::Until && predicate && *predicate && (*predicate)();
}

void Wait::detail::Awaiter::await_resume() noexcept {
    if (!suspended) delete predicate;  // otherwise the task owns it
    predicate = nullptr;
}

void Wait::detail::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    Task* t = h.promise().task;
    suspended = true;
    if (!t) return;
    t->leaf = h;
    t->kind = kind;
    t->frame = Time::frameCount();
    t->predicate = {};
    switch (kind) {
        case Kind::Seconds: t->until = Time::time() + amount; break;
        case Kind::Realtime: t->until = Time::realtimeSinceStartup() + amount; break;
        // The task owns the predicate from here on and keeps it until its next wait or its own
        // end.
        case Kind::Until: t->predicate.reset(predicate); break;
        case Kind::EndOfFrame: t->eofPass = S().eofPass; break;
        case Kind::NextFrame: break;
    }
}

RoutineId StartRoutine(Component* owner, Routine routine) {
    Install();
    if (owner && !owner->isActiveAndEnabled()) {
        Log::Warning("Routine not started: '" + owner->gameObject().name() + "' is inactive or disabled");
        return {};
    }
    auto task = std::make_unique<Task>();
    Task& t = *task;
    t.id = S().nextId++;
    t.owner = owner;
    t.ownerRef = Ref<Component>(owner);
    t.root = routine.release();
    // An empty routine gets the null id and no task is stored.
    if (!t.root) return {};
    t.root.promise().task = &t;
    t.leaf = t.root;
    RoutineId id{t.id};
    // Stored before the first resume so that the body can already be found by id. The reference t
    // stays valid because the vector holds pointers.
    S().tasks.push_back(std::move(task));
    Resume(t);
    Compact();
    return id;
}

void StopRoutine(RoutineId id) {
    if (Task* t = FindTask(id)) Stop(*t);
    Compact();
}

void StopAllRoutines(Component* owner) {
    for (auto& t : S().tasks)
        if (t->owner == owner) Stop(*t);
    Compact();
}

// A routine that stopped itself reads as not running, though its body continues to its next
// suspension.
bool IsRoutineRunning(RoutineId id) {
    Task* t = FindTask(id);
    return t && !t->done && !t->stopped;
}

std::size_t RunningRoutineCount() {
    std::size_t n = 0;
    for (auto& t : S().tasks) n += !t->done && !t->stopped;
    return n;
}

}  // namespace engine
