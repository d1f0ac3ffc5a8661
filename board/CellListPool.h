#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "board/BlockSnapshot.h"
#include "board/BoardCell.h"

namespace kx {

// Reusable work lists for one resolution: a taken list stays the caller's until the next ResetAll.
// The lists only refer to records; they own nothing. A released pool hands its lists to a process-wide
// shelf and the next pool takes them from there, so a new stage builds no lists.
class CellListPool {
public:
    CellListPool();
    ~CellListPool();
    CellListPool(const CellListPool&) = delete;
    CellListPool& operator=(const CellListPool&) = delete;

    bool Init();
    std::vector<BoardCell*>& TakeCellList();
    std::vector<BlockSnapshot*>& TakeSnapshotList();
    void ResetAll();
    void Release();

    std::size_t CellListCount() const;
    std::size_t SnapshotListCount() const;

    // Every list set, held by a pool or waiting on the shelf, is made with this many lists of this capacity.
    static constexpr std::size_t kListCount = 256;
    static constexpr std::size_t kListCapacity = 256;

    // The list sets waiting on the shelf.
    static std::size_t ShelvedSetCount();

    struct ListSet;

private:
    ListSet& Lists();

    std::unique_ptr<ListSet> lists_;
    std::size_t snapshotTaken_ = 0;
    std::size_t cellTaken_ = 0;
};

}  // namespace kx
