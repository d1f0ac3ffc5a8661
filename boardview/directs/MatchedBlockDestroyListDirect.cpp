/*
 * Shows a match through effects over the blocks, their scheduled changes and one sound picked by
 * the chain step. The step hook is empty, so the end depends on the finish condition set at the
 * begin.
 */
#include "boardview/directs/MatchedBlockDestroyListDirect.h"

#include "board/directs/SnapshotDirectData.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "ingame/session/IngameSessionInfo.h"

namespace kx {

namespace {

// Relies on the combo sounds having consecutive values: step 3 gives Block_Combo01 + 2, while step
// 9 is held at Block_Combo06.
IngameSoundType ComboSound(std::int32_t chainStep) {
    if (chainStep < 1) {
        return IngameSoundType::Block_Destroy;
    }
    if (chainStep > 5) {
        return IngameSoundType::Block_Combo06;
    }
    return static_cast<IngameSoundType>(static_cast<std::int32_t>(IngameSoundType::Block_Combo01) +
                                        chainStep - 1);
}

}  // namespace

bool MatchedBlockDestroyListDirect::OnBegin(DirectData& record) {
    auto& list = static_cast<DirectMatchedBlockDestroyListData&>(record);
    if (Context().effects != nullptr) {
        for (const auto& snapshot : list.Blocks) {
            // Empty entries in the list get no effect.
            if (snapshot) {
                Context().effects->PlayBlockMatchEffect(CellWorld(snapshot->Position));
            }
        }
    }
    ScheduleBlockChanges(list.Blocks);
    const std::int32_t chainStep = Context().session != nullptr ? Context().session->ChainStep : 0;
    PlaySound(ComboSound(chainStep));
    SetFinishWhenChangesDone();
    return true;
}

}  // namespace kx
