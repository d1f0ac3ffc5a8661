/*
 * Starts the changes of a list of destroyed blocks and leaves the rest to the base class, which
 * ends the direct once no timed change waits.
 */
#include "boardview/directs/BlockDestroyListDirect.h"

#include <algorithm>

#include "board/directs/SnapshotDirectData.h"
#include "board/kinds/BlockKinds.h"

namespace kx {

namespace {

bool IsPlainBlock(const BlockSnapshot& snapshot) {
    return (snapshot.GimmickType == GimmickType::None || snapshot.GimmickType == GimmickType::Normal) &&
           IsColourBlockType(snapshot.BlockType);
}

}  // namespace

bool BlockDestroyListDirect::OnBegin(DirectData& record) {
    auto& list = static_cast<DirectBlockDestroyListData&>(record);
    if (list.Blocks.empty()) {
        return false;
    }
    // The list has to be examined before ScheduleBlockChanges, which moves the snapshots out and
    // leaves it empty.
    if (std::any_of(list.Blocks.begin(), list.Blocks.end(),
                    [](const auto& snapshot) { return snapshot && IsPlainBlock(*snapshot); })) {
        PlaySound(IngameSoundType::Block_Destroy);
    }
    ScheduleBlockChanges(list.Blocks);
    SetFinishWhenChangesDone();
    return true;
}

}  // namespace kx
