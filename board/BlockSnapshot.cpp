/*
 * Hands out frozen copies of a block's state and takes them back for reuse. Create fills a record
 * from a cell and Copy from another snapshot; both start at Take, which reuses a queued record or
 * allocates one when the queue is empty. Release moves the record back, so raw pointers to it must
 * be dropped by then.
 */
#include "board/BlockSnapshot.h"

#include "board/RecordQueue.h"

namespace kx {

namespace {
RecordQueue<BlockSnapshot>& Pool() {
    static RecordQueue<BlockSnapshot> pool(1024);
    return pool;
}
}  // namespace

std::unique_ptr<BlockSnapshot> BlockSnapshot::Take() {
    std::unique_ptr<BlockSnapshot> snapshot = Pool().Pop();
    if (!snapshot) {
        snapshot = std::make_unique<BlockSnapshot>();
    }
    // A reused record still holds its last values. These three are the fields that Create does not
    // write, so a new field must be written there or cleared here.
    snapshot->MakesBlock = false;
    snapshot->SkipHit = false;
    snapshot->CreateSpec.reset();
    return snapshot;
}

std::unique_ptr<BlockSnapshot> BlockSnapshot::Create(const BoardCell& cell, float delay) {
    std::unique_ptr<BlockSnapshot> snapshot = Take();
    snapshot->Position = cell.Position;
    snapshot->BlockId = cell.BlockId;
    snapshot->BlockType = cell.BlockType;
    snapshot->GimmickType = cell.GimmickType;
    snapshot->PropType = cell.PropType;
    snapshot->GimmickHp = cell.GimmickHp;
    snapshot->GimmickMaxHp = cell.GimmickMaxHp;
    snapshot->Level = cell.Level;
    snapshot->Value2 = cell.Value2;
    snapshot->Value3 = cell.Value3;
    snapshot->ShownLevel = cell.ShownLevel;
    snapshot->ShownValue2 = cell.ShownValue2;
    snapshot->ShownValue3 = cell.ShownValue3;
    snapshot->PropHp = cell.PropHp;
    snapshot->PresentBoxTriggered = cell.PresentBoxTriggered;
    snapshot->Delay = delay;
    return snapshot;
}

std::unique_ptr<BlockSnapshot> BlockSnapshot::Copy(const BlockSnapshot& source) {
    std::unique_ptr<BlockSnapshot> snapshot = Take();
    *snapshot = source;
    // The assignment also brought over the source's flags and spec; the copy starts without them
    // but keeps Delay.
    snapshot->MakesBlock = false;
    snapshot->SkipHit = false;
    snapshot->CreateSpec.reset();
    return snapshot;
}

bool BlockSnapshot::Release(std::unique_ptr<BlockSnapshot> snapshot) {
    if (!snapshot) {
        return false;
    }
    Pool().Push(std::move(snapshot));
    return true;
}

void BlockSnapshot::ClearPool() {
    Pool().Clear();
}

std::size_t BlockSnapshot::PoolCount() {
    return Pool().Count();
}

kx::BlockType BlockSnapshot::GetVezidErereBlockType() const {
    // Under a bubble or ice even a G_VezidErere block reports None.
    if (IsBubbleOrIce(PropType) || GimmickType != kx::GimmickType::G_VezidErere) {
        return kx::BlockType::None;
    }
    return MatchTypeOf(BlockType, GimmickType, PropType, Level);
}

}  // namespace kx
