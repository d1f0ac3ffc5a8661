#include "board/CellListPool.h"

namespace kx {

// Held by pointer so that a taken list stays where it is when the set grows.
struct CellListPool::ListSet {
    std::vector<std::unique_ptr<std::vector<BlockSnapshot*>>> SnapshotLists;
    std::vector<std::unique_ptr<std::vector<BoardCell*>>> CellLists;
};

namespace {

// Never destroyed, so that a pool released while the process ends still finds it. Like the record pools,
// it is used from the game thread only.
std::vector<std::unique_ptr<CellListPool::ListSet>>& Shelf() {
    static auto* shelf = new std::vector<std::unique_ptr<CellListPool::ListSet>>();
    return *shelf;
}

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
void Trim(std::vector<std::unique_ptr<std::vector<T>>>& lists) {
    lists.resize(CellListPool::kListCount);
    for (auto& list : lists) {
        if (list->capacity() != CellListPool::kListCapacity) {
            list = std::make_unique<std::vector<T>>();
            list->reserve(CellListPool::kListCapacity);
        }
        list->clear();
    }
}

template <typename T>
std::vector<T>& TakeFrom(std::vector<std::unique_ptr<std::vector<T>>>& lists, std::size_t& taken) {
    if (taken >= lists.size()) {
        Append(lists);
    }
    std::vector<T>& list = *lists[taken++];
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
        auto& shelf = Shelf();
        if (shelf.empty()) {
            lists_ = MakeSet();
        } else {
            lists_ = std::move(shelf.back());
            shelf.pop_back();
        }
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
    return TakeFrom(Lists().CellLists, cellTaken_);
}

std::vector<BlockSnapshot*>& CellListPool::TakeSnapshotList() {
    return TakeFrom(Lists().SnapshotLists, snapshotTaken_);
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
        Trim(lists_->SnapshotLists);
        Trim(lists_->CellLists);
        Shelf().push_back(std::move(lists_));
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
    return Shelf().size();
}

}  // namespace kx
