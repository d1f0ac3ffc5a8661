#pragma once

#include <concepts>
#include <coroutine>
#include <memory>

#include "engine/AsyncOperation.h"
#include "engine/RoutineStore.h"

namespace engine {

struct RoutineState;

// A stepped routine: a C++20 coroutine that the frame loop resumes. Write it as a function returning
// `Routine` and start it with `Component::StartRoutine`; its first step runs inside that call. Inside, wait
// with:
//   co_await WaitNextFrame{};      the routine phase of the next frame
//   co_await WaitEndOfFrame{};     the end-of-frame phase (of this frame when awaited before it)
//   co_await WaitSeconds{1.5f};    the routine phase of the first later frame at least 1.5 scaled seconds on
//   co_await OtherRoutine();       runs the nested routine to its end (its first step at once)
//   co_await operation;            a std::shared_ptr to an AsyncOperation, until it is done
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle handle) noexcept;
            void await_resume() const noexcept {}
        };

        // The started routine this coroutine runs in; nested routines share their parent's.
        RoutineState* state = nullptr;
        // The routine awaiting this one, if it is nested.
        std::coroutine_handle<> continuation;

        // Frames come from the routine store: a routine like one that ended allocates nothing.
        static void* operator new(std::size_t size) { return RoutineStore::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            RoutineStore::Give(frame, size);
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception();
    };

    struct NestedAwaiter;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    NestedAwaiter operator co_await() &&;

private:
    friend class RoutineScheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle Release() {
        Handle handle = handle_;
        handle_ = {};
        return handle;
    }

    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_; }
    std::coroutine_handle<> await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::NestedAwaiter Routine::operator co_await() && {
    return NestedAwaiter{std::move(*this)};
}

// Names one started routine, for stopping it or asking whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool IsRunning() const;
    std::shared_ptr<RoutineState> Lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

struct WaitEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

// Scaled seconds: stands still while the time scale is 0. Waits at least one frame.
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const noexcept {}
};

void AwaitOperation(Routine::Handle handle, std::shared_ptr<AsyncOperation> operation);

template <class Op>
struct OperationAwaiter {
    std::shared_ptr<Op> operation;
    bool await_ready() const noexcept { return !operation || operation->IsDone(); }
    void await_suspend(Routine::Handle handle) const { AwaitOperation(handle, operation); }
    std::shared_ptr<Op> await_resume() const noexcept { return operation; }
};

template <class Op>
requires std::derived_from<Op, AsyncOperation> OperationAwaiter<Op>
operator co_await(std::shared_ptr<Op> operation) {
    return OperationAwaiter<Op>{std::move(operation)};
}

}  // namespace engine
