/*
 * Fills match records and recycles them through one shared queue: Take hands out a returned record
 * or a new one, and Release gives it back. Set writes every field, so nothing from a record's last
 * use survives it.
 */
#include "board/MatchGroup.h"

#include "board/RecordQueue.h"

namespace kx {

namespace {
RecordQueue<MatchGroup>& Pool() {
    static RecordQueue<MatchGroup> pool(256);
    return pool;
}
}  // namespace

void MatchGroup::Set(MatchShapeType shape, const std::optional<BlockCreateSpec>& createSpec,
                     std::int32_t mergeCount, BoardPoint from, BoardPoint to, const MatchPattern* offsets) {
    Shape = shape;
    CreateSpec = createSpec;
    MergeCount = mergeCount;
    From = from;
    To = to;
    // Starts at the landing cell, because the pattern's offsets are counted from there.
    Anchor = to;
    Offsets = offsets;
    Discarded = false;
}

std::unique_ptr<MatchGroup> MatchGroup::Take() {
    std::unique_ptr<MatchGroup> group = Pool().Pop();
    return group ? std::move(group) : std::make_unique<MatchGroup>();
}

bool MatchGroup::Release(std::unique_ptr<MatchGroup> group) {
    if (!group) {
        return false;
    }
    Pool().Push(std::move(group));
    return true;
}

void MatchGroup::ClearPool() {
    Pool().Clear();
}

std::size_t MatchGroup::PoolCount() {
    return Pool().Count();
}

}  // namespace kx
