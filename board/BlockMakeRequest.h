#pragma once

#include <vector>

#include "board/BlockCreateSpec.h"
#include "board/BlockSnapshot.h"
#include "board/MatchShapeType.h"
#include "board/kinds/BoardPoint.h"

namespace kx {

// Ties a snapshot (not owned) to the block that a match makes from it.
class BlockMakeRequest {
public:
    void Set(BlockSnapshot* snapshot, const BlockCreateSpec& createSpec,
             const std::vector<BoardPoint>& points) {
        snapshot_ = snapshot;
        spec_ = createSpec;
        points_ = points;
    }

    BlockSnapshot* GetSnapshot() const { return snapshot_; }
    void SetSnapshot(BlockSnapshot* snapshot) { snapshot_ = snapshot; }
    const BlockCreateSpec& GetSpec() const { return spec_; }
    void SetSpec(const BlockCreateSpec& createSpec) { spec_ = createSpec; }
    const std::vector<BoardPoint>& GetPoints() const { return points_; }
    void SetPoints(const std::vector<BoardPoint>& points) { points_ = points; }
    // Room for the largest merge, so that reusing the request never allocates.
    void ReservePoints() { points_.reserve(kMaxMergeCells); }

private:
    BlockSnapshot* snapshot_ = nullptr;
    BlockCreateSpec spec_;
    std::vector<BoardPoint> points_;
};

}  // namespace kx
