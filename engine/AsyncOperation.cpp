/*
 * Runs completion callbacks and queued jobs from lists detached beforehand, so code they call can
 * safely add more.
 */
#include "engine/AsyncOperation.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (done_) {
        callback();
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    if (done_) {
        return;
    }
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

void AsyncOperation::Fail(std::string error) {
    // Succeeded takes an empty error for success, so a failure without a text gets one.
    error_ = error.empty() ? "failed" : std::move(error);
    Complete();
}

void AsyncQueue::Post(std::function<void()> job) {
    jobs_.push_back(std::move(job));
}

void AsyncQueue::RunPosted() {
    auto jobs = std::move(jobs_);
    jobs_.clear();
    for (auto& job : jobs) {
        job();
    }
}

}  // namespace engine
