/*
 * Collects the blocks to make as reusable requests beside the snapshots they point to. count_
 * marks how many requests are live; the rest are spare.
 */
#include "board/directs/MakeSpecialBlockDirectData.h"

namespace kx {

namespace {
constexpr std::size_t kRequestCapacity = 32;
}  // namespace

// Each request's point list has room for the largest merge from the start, so a request never allocates.
DirectMakeSpecialBlockData::DirectMakeSpecialBlockData() {
    requests_.resize(kRequestCapacity);
    for (BlockMakeRequest& request : requests_) {
        request.ReservePoints();
    }
    snapshots_.reserve(kRequestCapacity);
}

void DirectMakeSpecialBlockData::AddRequest(std::unique_ptr<BlockSnapshot> snapshot,
                                            const BlockCreateSpec& createSpec,
                                            const std::vector<BoardPoint>& points) {
    if (count_ == requests_.size()) {
        // Reached from the 33rd request on; the added slot is kept for later uses.
        requests_.emplace_back().ReservePoints();
    }
    // The raw pointer is read before the move below empties snapshot; the object itself stays
    // where it is.
    requests_[count_++].Set(snapshot.get(), createSpec, points);
    snapshots_.push_back(std::move(snapshot));
}

void DirectMakeSpecialBlockData::Reset() {
    DirectData::Reset();
    ReleaseSnapshots();
}

void DirectMakeSpecialBlockData::ReleaseSnapshots() {
    for (std::size_t i = 0; i < count_; ++i) {
        // Cleared first, so no spare request points at a returned snapshot.
        requests_[i].SetSnapshot(nullptr);
    }
    count_ = 0;
    GiveBackAll(snapshots_);
}

}  // namespace kx
