#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace kx {

// Hands ad-network events, which may arrive on any thread, to the main thread's per-frame update.
class AdEventInbox {
public:
    void Post(std::function<void()> event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }
    std::vector<std::function<void()>> TakeAll() {
        std::lock_guard lock(mutex_);
        return std::exchange(events_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> events_;
};

}  // namespace kx
