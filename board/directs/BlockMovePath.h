#pragma once

#include <memory>
#include <vector>

#include "board/BlockSnapshot.h"
#include "board/FallPathSegment.h"

namespace kx {

// One block of a step-down or moving-walk step: its snapshot at the end of the step and the one-cell moves
// that the rules recorded for it, in the order they were made.
class BlockMovePath {
public:
    BlockMovePath();

    void SetSnapshot(std::unique_ptr<BlockSnapshot> snapshot);
    const BlockSnapshot* GetSnapshot() const { return snapshot_.get(); }
    std::unique_ptr<BlockSnapshot> TakeSnapshot() { return std::move(snapshot_); }
    void ReleaseSnapshot();

    const std::vector<FallPathSegment>& GetSegments() const { return segments_; }
    void CopySegments(const std::vector<FallPathSegment>& segments);

private:
    std::unique_ptr<BlockSnapshot> snapshot_;
    std::vector<FallPathSegment> segments_;
};

}  // namespace kx
