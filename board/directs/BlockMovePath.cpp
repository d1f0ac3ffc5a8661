/*
 * Holds one block's snapshot and recorded moves, handing a replaced snapshot back through
 * BlockSnapshot::Release.
 */
#include "board/directs/BlockMovePath.h"

namespace kx {

namespace {
constexpr std::size_t kSegmentCapacity = 16;
}  // namespace

BlockMovePath::BlockMovePath() {
    segments_.reserve(kSegmentCapacity);
}

void BlockMovePath::SetSnapshot(std::unique_ptr<BlockSnapshot> snapshot) {
    // Must come first: assigning over a held snapshot would delete it instead of giving it back.
    ReleaseSnapshot();
    snapshot_ = std::move(snapshot);
}

void BlockMovePath::ReleaseSnapshot() {
    if (snapshot_) {
        BlockSnapshot::Release(std::move(snapshot_));
    }
}

void BlockMovePath::CopySegments(const std::vector<FallPathSegment>& segments) {
    segments_.assign(segments.begin(), segments.end());
}

}  // namespace kx
