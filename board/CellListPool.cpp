#include "board/CellListPool.h"

#include <algorithm>

#include "board/ProcessShelf.h"

namespace kx {

// Held by pointer so that a taken list stays where it is when the set grows.
struct CellListPool::ListSet {
    std::vector<std::unique_ptr<std::vector<BlockSnapshot*>>> SnapshotLists;
    std::vector<std::unique_ptr<std::vector<BoardCell*>>> CellLists;
    // How many lists of each were ever handed out since the set was made or trimmed; the lists past these
    // are still as made.
    std::size_t SnapshotListsUsed = 0;
    std::size_t CellListsUsed = 0;
};

namespace {

using ListSetShelf = ProcessShelf<std::unique_ptr<CellListPool::ListSet>>;

template <typename T>
void Append(std::vector<std::unique_ptr<std::vector<T>>>& lists) {
    lists.push_back(std::make_unique<std::vector<T>>());
    lists.back()->reserve(CellListPool::kListCapacity);
}

template <typename T>
void Fill(std::vector<std::unique_ptr<std::vector<T>>>& lists) {
    lists.reserve(CellListPool::kListCount);
    for (std::size_t i = 0; i < CellListPool::kListCount; ++i) {
        Append(lists);
    }
}

// Brings a used set back to its made shape, so that a pool cannot tell a shelved set from a new one:
// lists appended past the count go, and a list that grew past the capacity is made again.
template <typename T>
void Trim(std::vector<std::unique_ptr<std::vector<T>>>& lists, std::size_t& used) {
    lists.resize(CellListPool::kListCount);
    for (std::size_t i = 0; i < used && i < lists.size(); ++i) {
        auto& list = lists[i];
        if (list->capacity() != CellListPool::kListCapacity) {
            list = std::make_unique<std::vector<T>>();
            list->reserve(CellListPool::kListCapacity);
        }
        list->clear();
    }
    used = 0;
}

template <typename T>
std::vector<T>& TakeFrom(std::vector<std::unique_ptr<std::vector<T>>>& lists, std::size_t& taken,
                         std::size_t& used) {
    if (taken >= lists.size()) {
        Append(lists);
    }
    std::vector<T>& list = *lists[taken++];
    used = std::max(used, taken);
    list.clear();
    return list;
}

std::unique_ptr<CellListPool::ListSet> MakeSet() {
    auto set = std::make_unique<CellListPool::ListSet>();
    Fill(set->SnapshotLists);
    Fill(set->CellLists);
    return set;
}

}  // namespace

CellListPool::CellListPool() = default;

CellListPool::~CellListPool() {
    Release();
}

bool CellListPool::Init() {
    if (lists_ == nullptr) {
        auto kept = ListSetShelf::Take();
        lists_ = kept ? std::move(*kept) : MakeSet();
    }
    snapshotTaken_ = cellTaken_ = 0;
    return true;
}

CellListPool::ListSet& CellListPool::Lists() {
    // A list taken before Init comes from a set that grows as lists are taken.
    if (lists_ == nullptr) {
        lists_ = std::make_unique<ListSet>();
    }
    return *lists_;
}

std::vector<BoardCell*>& CellListPool::TakeCellList() {
    ListSet& lists = Lists();
    return TakeFrom(lists.CellLists, cellTaken_, lists.CellListsUsed);
}

std::vector<BlockSnapshot*>& CellListPool::TakeSnapshotList() {
    ListSet& lists = Lists();
    return TakeFrom(lists.SnapshotLists, snapshotTaken_, lists.SnapshotListsUsed);
}

void CellListPool::ResetAll() {
    snapshotTaken_ = cellTaken_ = 0;
}

void CellListPool::Release() {
    snapshotTaken_ = cellTaken_ = 0;
    if (lists_ == nullptr) {
        return;
    }
    // A set taken before Init (no lists made up front) is not a full set; it is not worth keeping.
    if (lists_->CellLists.size() >= kListCount && lists_->SnapshotLists.size() >= kListCount) {
        Trim(lists_->SnapshotLists, lists_->SnapshotListsUsed);
        Trim(lists_->CellLists, lists_->CellListsUsed);
        ListSetShelf::Put(std::move(lists_));
    }
    lists_.reset();
}

std::size_t CellListPool::CellListCount() const {
    return lists_ != nullptr ? lists_->CellLists.size() : 0;
}

std::size_t CellListPool::SnapshotListCount() const {
    return lists_ != nullptr ? lists_->SnapshotLists.size() : 0;
}

std::size_t CellListPool::ShelvedSetCount() {
    return ListSetShelf::Size();
}

}  // namespace kx
