#include "engine/AsyncOperation.h"

namespace engine {
namespace {

// Set up before any code runs, so that the check every frame makes needs no guard of a local static.
constinit std::vector<std::function<void()>> jobs;

std::vector<std::function<void()>>& Jobs() {
    return jobs;
}

}  // namespace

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
    error_ = error.empty() ? "failed" : std::move(error);
    Complete();
}

void AsyncQueue::Post(std::function<void()> job) {
    Jobs().push_back(std::move(job));
}

void AsyncQueue::RunPending() {
    if (Jobs().empty()) {
        return;
    }
    auto jobs = std::move(Jobs());
    Jobs().clear();
    for (auto& job : jobs) {
        job();
    }
}

std::size_t AsyncQueue::PendingCount() {
    return Jobs().size();
}

void AsyncQueue::Clear() {
    Jobs().clear();
}

}  // namespace engine
