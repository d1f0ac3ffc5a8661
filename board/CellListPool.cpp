#include "board/CellListPool.h"

namespace kx {

namespace {
constexpr std::size_t kListCount = 256;
constexpr std::size_t kListCapacity = 256;

template <typename T>
void Append(std::vector<std::unique_ptr<std::vector<T>>>& lists) {
    lists.push_back(std::make_unique<std::vector<T>>());
    lists.back()->reserve(kListCapacity);
}

template <typename T>
void Fill(std::vector<std::unique_ptr<std::vector<T>>>& lists) {
    lists.clear();
    lists.reserve(kListCount);
    for (std::size_t i = 0; i < kListCount; ++i) {
        Append(lists);
    }
}
}  // namespace

bool CellListPool::Init() {
    Fill(snapshotLists_);
    Fill(cellLists_);
    snapshotTaken_ = cellTaken_ = 0;
    return true;
}

template <typename T>
std::vector<T>& CellListPool::TakeFrom(std::vector<std::unique_ptr<std::vector<T>>>& lists,
                                       std::size_t& taken) {
    if (taken >= lists.size()) {
        Append(lists);
    }
    std::vector<T>& list = *lists[taken++];
    list.clear();
    return list;
}

std::vector<BoardCell*>& CellListPool::TakeCellList() {
    return TakeFrom(cellLists_, cellTaken_);
}

std::vector<BlockSnapshot*>& CellListPool::TakeSnapshotList() {
    return TakeFrom(snapshotLists_, snapshotTaken_);
}

void CellListPool::ResetAll() {
    snapshotTaken_ = cellTaken_ = 0;
}

void CellListPool::Release() {
    snapshotLists_.clear();
    cellLists_.clear();
    snapshotTaken_ = cellTaken_ = 0;
}

}  // namespace kx
