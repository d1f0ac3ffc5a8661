#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "board/BlockSnapshot.h"
#include "board/BoardCell.h"

namespace kx {

// Reusable work lists for one resolution: a taken list stays the caller's until the next ResetAll.
// The lists only refer to records; they own nothing.
class CellListPool {
public:
    bool Init();
    std::vector<BoardCell*>& TakeCellList();
    std::vector<BlockSnapshot*>& TakeSnapshotList();
    void ResetAll();
    void Release();

    std::size_t CellListCount() const { return cellLists_.size(); }
    std::size_t SnapshotListCount() const { return snapshotLists_.size(); }

private:
    template <typename T>
    static std::vector<T>& TakeFrom(std::vector<std::unique_ptr<std::vector<T>>>& lists, std::size_t& taken);

    // Held by pointer so that a taken list stays where it is when the pool grows.
    std::vector<std::unique_ptr<std::vector<BlockSnapshot*>>> snapshotLists_;
    std::vector<std::unique_ptr<std::vector<BoardCell*>>> cellLists_;
    std::size_t snapshotTaken_ = 0;
    std::size_t cellTaken_ = 0;
};

}  // namespace kx
