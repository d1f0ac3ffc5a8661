/*
 * Moves control between nested coroutines and hands waiting ones to the scheduler. Each await that
 * suspends records in the shared RoutineState which coroutine to resume next; awaiting a nested
 * routine runs the child at once, and its end resumes the parent.
 */
#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace engine {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& promise = handle.promise();
    RoutineState* state = promise.state;
    // Returning the parent's handle resumes it directly, unless the routine was stopped. An
    // exception in a child sets stopped before this point, so the parent stays suspended.
    if (promise.continuation && state && !state->stopped) {
        state->current = promise.continuation;
        return promise.continuation;
    }
    // A nested routine has a continuation, so its end does not mark the whole routine finished.
    if (state && !promise.continuation) {
        state->finished = true;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
    if (state) {
        state->stopped = true;
    }
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) {
    Routine::promise_type& child_promise = child.handle_.promise();
    // The child has not run yet, since its initial suspend is unconditional, so its state is in
    // place before its first wait reads it.
    child_promise.state = parent.promise().state;
    child_promise.continuation = parent;
    child_promise.state->current = child.handle_;
    return child.handle_;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->Ended();
}

void WaitNextFrame::await_suspend(Routine::Handle handle) const {
    RoutineState& state = *handle.promise().state;
    state.current = handle;
    state.scheduler->WaitNextFrame(state);
}

void WaitEndOfFrame::await_suspend(Routine::Handle handle) const {
    RoutineState& state = *handle.promise().state;
    state.current = handle;
    state.scheduler->WaitEndOfFrame(state);
}

void WaitSeconds::await_suspend(Routine::Handle handle) const {
    RoutineState& state = *handle.promise().state;
    state.current = handle;
    state.scheduler->WaitSeconds(state, seconds);
}

void AwaitOperation(Routine::Handle handle, std::shared_ptr<AsyncOperation> operation) {
    RoutineState& state = *handle.promise().state;
    state.current = handle;
    // Held weakly, so an operation that completes after the routine's state is gone resumes
    // nothing.
    std::weak_ptr<RoutineState> weak = state.weak_from_this();
    operation->OnCompleted([weak] {
        if (auto locked = weak.lock()) {
            locked->scheduler->Resume(*locked);
        }
    });
}

}  // namespace engine
