#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Work that finishes in a later frame (a scene load, an asynchronous read). Routines can `co_await` a
// `std::shared_ptr` to one; anyone can ask it or register a callback for its end.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    bool IsDone() const { return done_; }
    // False when the work failed; `GetError` then says why.
    bool Succeeded() const { return done_ && error_.empty(); }
    const std::string& GetError() const { return error_; }
    float GetProgress() const { return done_ ? 1.0f : progress_; }

    // Runs `callback` when the operation ends, or at once when it already has.
    void OnCompleted(std::function<void()> callback);

    // For the code doing the work.
    void SetProgress(float progress) { progress_ = progress; }
    void Complete();
    void Fail(std::string error);

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<std::function<void()>> callbacks_;
};

// An operation that yields a value.
template <class T>
class AsyncResult : public AsyncOperation {
public:
    const T& Get() const { return value_; }
    void Complete(T value) {
        value_ = std::move(value);
        AsyncOperation::Complete();
    }

private:
    T value_{};
};

// Work queued for the next frame's input phase, where asynchronous operations end. Keeping their ends on
// the main thread at one fixed point keeps runs deterministic.
class AsyncQueue {
public:
    static void Post(std::function<void()> job);
    // Runs the jobs posted before this call; jobs they post wait for the next call. The check is inline:
    // every frame makes it and most find nothing.
    static void RunPending() {
        if (!jobs_.empty()) {
            RunPosted();
        }
    }
    static std::size_t PendingCount() { return jobs_.size(); }
    static void Clear() { jobs_.clear(); }

private:
    static void RunPosted();

    static inline std::vector<std::function<void()>> jobs_;
};

}  // namespace engine
