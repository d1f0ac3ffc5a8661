#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Component;
class RoutineScheduler;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineScheduler* scheduler = nullptr;
    Component* owner = nullptr;
    Routine::Handle root;
    // The innermost coroutine, the one to resume.
    std::coroutine_handle<> current;
    bool running = false;
    bool finished = false;
    bool stopped = false;

    bool Ended() const { return finished || stopped; }
};

// Keeps the started routines and resumes them in their frame phases.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineState& state);
    void StopAll(Component* owner);
    void StopEverything();

    void WaitNextFrame(RoutineState& state);
    void WaitEndOfFrame(RoutineState& state);
    void WaitSeconds(RoutineState& state, float seconds);
    void Resume(RoutineState& state);

    // The routine phase: routines waiting for a frame or for seconds that are due.
    void RunFrameWaits();
    // The end-of-frame phase.
    void RunEndOfFrame();
    // Whether a phase has a routine to resume or an ended one to drop; the frame skips it otherwise.
    bool HasFrameWork() const { return !frameWaits_.empty() || endedSinceDrop_ > 0; }
    bool HasEndOfFrameWork() const { return !endOfFrameWaits_.empty() || endedSinceDrop_ > 0; }

    std::size_t RunningCount() const;
    // Room for that many routines waiting at once, so that a burst of them grows no list. Called from a
    // resumed routine, the list its phase is walking grows once that phase is over.
    void Reserve(std::size_t routines);

private:
    struct Waiting {
        std::shared_ptr<RoutineState> state;
        std::int64_t frame;
        double deadline;
    };

    void End(RoutineState& state);
    void DropEnded();
    void ReserveDueLists();

    std::vector<std::shared_ptr<RoutineState>> states_;
    std::vector<Waiting> frameWaits_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrameWaits_;
    // Buffers the frame phases work in, kept with their capacity from one frame to the next.
    std::vector<Waiting> dueFrameWaits_;
    std::vector<Waiting> keptFrameWaits_;
    std::vector<std::shared_ptr<RoutineState>> dueEndOfFrameWaits_;
    std::size_t reserved_ = 0;
    // Routines ended since the last drop: most frames end none and skip the sweep of every state.
    std::size_t endedSinceDrop_ = 0;
    bool walkingDueLists_ = false;
};

}  // namespace engine
