#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "board/directs/BlockMovePath.h"
#include "board/directs/DirectData.h"

namespace kx {

// Paths made once and reused: handing out a path only raises the count, so a board's step-down allocates
// nothing once the list has grown to the board.
class MovePathList {
public:
    MovePathList();

    BlockMovePath& NextPath();
    // None below 0 or from PathCount on.
    const BlockMovePath* GetPath(std::int32_t index) const;
    BlockMovePath* GetPath(std::int32_t index);
    std::int32_t PathCount() const { return pathCount_; }
    std::size_t Capacity() const { return paths_.size(); }
    void ReleaseSnapshots();
    void ResetCount() { pathCount_ = 0; }

private:
    std::vector<BlockMovePath> paths_;
    std::int32_t pathCount_ = 0;
};

class DirectFullStepDownData final : public DirectDataOf<DirectKind::FullStepDownDirect> {
public:
    MovePathList Paths;
    float TimeScale = 1.0f;  // kept across resets; set for every step-down

    void Reset() override {
        DirectData::Reset();
        Paths.ResetCount();
    }
    void ReleaseSnapshots() override { Paths.ReleaseSnapshots(); }
};

class DirectMovingWalkData final : public DirectDataOf<DirectKind::MovingWalkDirect> {
public:
    MovePathList Paths;

    void Reset() override {
        DirectData::Reset();
        Paths.ResetCount();
    }
    void ReleaseSnapshots() override { Paths.ReleaseSnapshots(); }
};

}  // namespace kx
