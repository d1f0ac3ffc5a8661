/*
 * Runs coroutines for components in two phases of a frame. Start wraps a routine in a shared
 * state, lists it in `states_` and runs it up to its first suspension; from then on a wait call
 * parks the state in `frameWaits_` or `endOfFrameWaits_`, and RunFrameWaits or RunEndOfFrame
 * resumes it from there. Stopping and finishing meet in End, which destroys the coroutine frame
 * but leaves the state listed until DropEnded sweeps it after a phase. Resumed code can call back
 * into the scheduler, so the loops allow for lists that change under them.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/RoutineStore.h"
#include "engine/Time.h"

namespace engine {
namespace {
// Absorbs the rounding of summed frame deltas, so 60 frames of 1/60 s make one second.
constexpr double kTimeTolerance = 1e-7;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine.IsValid()) {
        return {};
    }
    auto state = std::allocate_shared<RoutineState>(RoutineStoreAllocator<RoutineState>{});
    state->scheduler = this;
    state->owner = owner;
    state->root = routine.Release();
    state->root.promise().state = state.get();
    state->current = state->root;
    if (owner) {
        ++owner->routineCount_;
    }
    // Listed before the first resume, so a body that stops its owner's routines finds itself in
    // the list.
    states_.push_back(state);
    RoutineHandle handle(state);
    Resume(*state);
    return handle;
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.Ended() || state.running) {
        return;
    }
    // Keeps the state alive even when the routine stops its own owner.
    auto keep = state.shared_from_this();
    // While this is set, Stop marks the state but leaves the frame alone, since a coroutine can't
    // be destroyed while it executes; the End below then does it.
    state.running = true;
    state.current.resume();
    state.running = false;
    if (state.Ended()) {
        End(state);
    }
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (!state.root) {
        return;
    }
    state.stopped = true;
    if (!state.running) {
        End(state);
    }
}

void RoutineScheduler::End(RoutineState& state) {
    if (!state.root) {
        return;
    }
    // Destroying the outermost frame destroys the nested routines it awaits.
    auto root = state.root;
    // Cleared before the destroy: destructors of the routine's locals may call Stop again, and the
    // empty root turns that call away.
    state.root = {};
    state.current = {};
    root.destroy();
    ++endedSinceDrop_;
    if (state.owner) {
        --state.owner->routineCount_;
        state.owner = nullptr;
    }
}

void RoutineScheduler::StopAll(Component* owner) {
    if (!owner || owner->routineCount_ == 0) {
        return;
    }
    // Walked by index with a copied pointer, as destroying a frame can start routines and so
    // reallocate `states_`.
    for (std::size_t i = 0; i < states_.size(); ++i) {
        auto state = states_[i];
        if (state->owner == owner) {
            Stop(*state);
        }
    }
}

void RoutineScheduler::StopEverything() {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        auto state = states_[i];
        Stop(*state);
    }
    states_.clear();
    endedSinceDrop_ = 0;
    frameWaits_.clear();
    endOfFrameWaits_.clear();
}

void RoutineScheduler::Reserve(std::size_t routines) {
    reserved_ = std::max(reserved_, routines);
    states_.reserve(routines);
    frameWaits_.reserve(routines);
    endOfFrameWaits_.reserve(routines);
    keptFrameWaits_.reserve(routines);
    // A phase holds references into the due list it walks, and growing that list would invalidate
    // them.
    if (!walkingDueLists_) {
        ReserveDueLists();
    }
}

void RoutineScheduler::ReserveDueLists() {
    dueFrameWaits_.reserve(reserved_);
    dueEndOfFrameWaits_.reserve(reserved_);
}

void RoutineScheduler::WaitNextFrame(RoutineState& state) {
    // The deadline of -1 passes for any clock at zero or above, which leaves the frame number as
    // the one condition.
    frameWaits_.push_back({state.shared_from_this(), Time::GetFrameCount(), -1.0});
}

void RoutineScheduler::WaitEndOfFrame(RoutineState& state) {
    endOfFrameWaits_.push_back(state.shared_from_this());
}

// Started at time 2.0 in frame 10, a wait of 0.5 gets the deadline 2.5; zero or negative seconds
// still wait for a later frame.
void RoutineScheduler::WaitSeconds(RoutineState& state, float seconds) {
    frameWaits_.push_back(
        {state.shared_from_this(), Time::GetFrameCount(), Time::GetTimePrecise() + seconds});
}

void RoutineScheduler::RunFrameWaits() {
    // The lists trade buffers instead of making new ones, so a frame like the last allocates nothing.
    dueFrameWaits_.swap(frameWaits_);
    const std::int64_t frame = Time::GetFrameCount();
    const double now = Time::GetTimePrecise() + kTimeTolerance;
    walkingDueLists_ = true;
    // Waits made by resumed routines land in `frameWaits_`, emptied by the swap, so this list
    // doesn't change during the walk and a routine that waits again is left for a later frame.
    for (auto& waiting : dueFrameWaits_) {
        if (waiting.state->Ended()) {
            continue;
        }
        if (waiting.frame < frame && now >= waiting.deadline) {
            Resume(*waiting.state);
        } else {
            keptFrameWaits_.push_back(std::move(waiting));
        }
    }
    walkingDueLists_ = false;
    dueFrameWaits_.clear();
    ReserveDueLists();
    // Waits that were not due stay ahead of the ones made while resuming.
    keptFrameWaits_.insert(keptFrameWaits_.end(), std::make_move_iterator(frameWaits_.begin()),
                           std::make_move_iterator(frameWaits_.end()));
    frameWaits_.swap(keptFrameWaits_);
    keptFrameWaits_.clear();
    // The buffers trade places only in frames that have waits to walk, so each keeps the room of the
    // roomiest: whichever holds the next waits then needs no growing.
    const std::size_t room =
        std::max({frameWaits_.capacity(), keptFrameWaits_.capacity(), dueFrameWaits_.capacity()});
    frameWaits_.reserve(room);
    keptFrameWaits_.reserve(room);
    dueFrameWaits_.reserve(room);
    DropEnded();
}

void RoutineScheduler::RunEndOfFrame() {
    dueEndOfFrameWaits_.swap(endOfFrameWaits_);
    walkingDueLists_ = true;
    for (auto& state : dueEndOfFrameWaits_) {
        Resume(*state);
    }
    walkingDueLists_ = false;
    dueEndOfFrameWaits_.clear();
    ReserveDueLists();
    const std::size_t room = std::max(endOfFrameWaits_.capacity(), dueEndOfFrameWaits_.capacity());
    endOfFrameWaits_.reserve(room);
    dueEndOfFrameWaits_.reserve(room);
    DropEnded();
}

void RoutineScheduler::DropEnded() {
    if (endedSinceDrop_ == 0) {
        return;
    }
    endedSinceDrop_ = 0;
    // A routine stopped while it runs has ended but still has its root; it stays listed until its
    // End has run and counted it.
    std::erase_if(states_, [](const auto& state) { return state->Ended() && !state->root; });
}

std::size_t RoutineScheduler::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(states_.begin(), states_.end(), [](const auto& state) { return !state->Ended(); }));
}

}  // namespace engine
