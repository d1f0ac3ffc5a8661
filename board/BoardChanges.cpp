#include "board/BoardChanges.h"

#include <algorithm>
#include <atomic>

namespace kx {

namespace {
// Epochs are unique in the process; 0 is never one, so a reader that has read nothing holds 0.
std::atomic<std::uint64_t> nextEpoch{1};
}  // namespace

void BoardChanges::Reset(std::int32_t rows) {
    epoch_ = nextEpoch.fetch_add(1, std::memory_order_relaxed);
    // A log of no rows stays at count 0, which no reader takes for a read it could keep.
    count_ = rows > 0 ? 1 : 0;
    rowStamps_.assign(static_cast<std::size_t>(std::max(rows, 0)), count_);
    // Whatever the cells carry in, any of them may hold a flag.
    flagRows_.assign((rowStamps_.size() + 63) / 64, 0);
    for (std::int32_t y = 0; y < rows; ++y) {
        MarkFlags(y);
    }
}

void BoardChanges::ChangedRange(std::int32_t from, std::int32_t to, std::uint64_t seen, std::int32_t& first,
                                std::int32_t& last) const {
    first = last = from;
    if (count_ <= seen && to <= static_cast<std::int32_t>(rowStamps_.size())) {
        return;
    }
    for (std::int32_t y = from; y < to; ++y) {
        if (RowStamp(y) > seen) {
            if (first == last) {
                first = y;
            }
            last = y + 1;
        }
    }
}

}  // namespace kx
