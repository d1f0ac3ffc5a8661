#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "board/BlockCreateSpec.h"
#include "board/BlockMakeRequest.h"
#include "board/directs/SnapshotDirectData.h"

namespace kx {

// The blocks that one resolution pass makes. The record owns the snapshot of every request; request records
// are reused so that their point lists keep their room.
class DirectMakeSpecialBlockData final : public DirectDataOf<DirectKind::MakeSpecialBlock> {
public:
    DirectMakeSpecialBlockData();

    void AddRequest(std::unique_ptr<BlockSnapshot> snapshot, const BlockCreateSpec& createSpec,
                    const std::vector<BoardPoint>& points);
    std::size_t RequestCount() const { return count_; }
    const BlockMakeRequest& GetRequest(std::size_t index) const { return requests_[index]; }

    void Reset() override;
    void ReleaseSnapshots() override;

private:
    std::vector<BlockMakeRequest> requests_;
    SnapshotList snapshots_;
    std::size_t count_ = 0;
};

}  // namespace kx
