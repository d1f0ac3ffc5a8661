/*
 * Plays the make effect for each request in the record, first on the snapshot's cell and then on
 * the request's listed cells. No state outlives the begin, so the direct can finish at its first
 * step.
 */
#include "boardview/directs/MakeSpecialBlockDirect.h"

#include "board/directs/MakeSpecialBlockDirectData.h"
#include "boardview/directs/IDirectEffectPlayer.h"

namespace kx {

bool MakeSpecialBlockDirect::OnBegin(DirectData& record) {
    const auto& data = static_cast<const DirectMakeSpecialBlockData&>(record);
    IDirectEffectPlayer* effects = Context().effects;
    for (std::size_t i = 0; i < data.RequestCount(); ++i) {
        const BlockMakeRequest& request = data.GetRequest(i);
        if (effects == nullptr) {
            continue;
        }
        // A request without a snapshot still gets the effects on its points.
        if (const BlockSnapshot* snapshot = request.GetSnapshot()) {
            effects->PlayBlockMakeSpecialBlockCell(CellWorld(snapshot->Position));
        }
        for (const BoardPoint& cell : request.GetPoints()) {
            effects->PlayBlockMakeSpecialBlockCell(CellWorld(cell));
        }
    }
    // The request snapshots go back with the record.
    return true;
}

}  // namespace kx
