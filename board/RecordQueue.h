#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace kx {

// First-in first-out queue of free pooled records. A ring over one vector: once it has grown to the number of
// records in play, pushing and popping allocate nothing.
template <typename T>
class RecordQueue {
public:
    explicit RecordQueue(std::size_t capacity) : ring_(capacity) {}

    std::size_t Count() const { return count_; }

    std::unique_ptr<T> Pop() {
        if (count_ == 0) {
            return nullptr;
        }
        std::unique_ptr<T> record = std::move(ring_[head_]);
        head_ = (head_ + 1) % ring_.size();
        --count_;
        return record;
    }

    void Push(std::unique_ptr<T> record) {
        if (count_ == ring_.size()) {
            Grow();
        }
        ring_[(head_ + count_) % ring_.size()] = std::move(record);
        ++count_;
    }

    void Clear() {
        // Popped slots were emptied by the move, so only the queued ones hold records.
        for (std::size_t i = 0; i < count_; ++i) {
            ring_[(head_ + i) % ring_.size()].reset();
        }
        head_ = count_ = 0;
    }

private:
    void Grow() {
        std::vector<std::unique_ptr<T>> larger(ring_.empty() ? 16 : ring_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) {
            larger[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        }
        ring_ = std::move(larger);
        head_ = 0;
    }

    std::vector<std::unique_ptr<T>> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace kx
