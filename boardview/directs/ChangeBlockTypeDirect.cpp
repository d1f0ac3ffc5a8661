/*
 * Applies one block's snapshot at the start, with a sound and an effect at its cell, then lets the
 * base class finish it.
 */
#include "boardview/directs/ChangeBlockTypeDirect.h"

#include "board/directs/SnapshotDirectData.h"
#include "boardview/directs/IDirectEffectPlayer.h"

namespace kx {

bool ChangeBlockTypeDirect::OnBegin(DirectData& record) {
    const auto& data = static_cast<const DirectChangeBlockTypeData&>(record);
    // A record without a block still begins, and ends through the usual steps.
    if (!data.Block) {
        return true;
    }
    ApplySnapshot(*data.Block);
    PlaySound(IngameSoundType::Block_MakeSpecialBlock);
    if (Context().effects != nullptr) {
        Context().effects->PlayBlockMatchEffect(CellWorld(data.Block->Position));
    }
    // The snapshot goes back with the record.
    return true;
}

}  // namespace kx
