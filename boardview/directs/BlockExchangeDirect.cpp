/*
 * Takes two snapshots out of the record at the start, passes them to the shared scatter motion on
 * the first step and asks to finish in that same step. Snapshots still held at the end are
 * released.
 */
#include "boardview/directs/BlockExchangeDirect.h"

#include "board/BoardModel.h"
#include "board/directs/SnapshotDirectData.h"
#include "boardview/directs/ScatterMoves.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

bool BlockExchangeDirect::OnBegin(DirectData& record) {
    auto& data = static_cast<DirectBlockExchangeData&>(record);
    blocks_.clear();
    blocks_.push_back(std::move(data.First));
    blocks_.push_back(std::move(data.Second));
    return true;
}

void BlockExchangeDirect::OnStep() {
    PlaySound(IngameSoundType::Skill_Switch);
    ScatterBlocks();
    Finish();
}

void BlockExchangeDirect::ScatterBlocks() {
    const BoardModel* board = Context().board;
    if (Context().blockPool == nullptr || board == nullptr) {
        return;
    }
    const GamePropertyValues& tuning = BoardViewTuning();
    ScatterTiming timing;
    // Both moves get half the shuffle's time, so 0.4 s becomes 0.2 s, while the delay is used
    // whole.
    timing.moveToCentreTime = tuning.m_BlockShuffleMoveToCenterTime * 0.5f;
    timing.moveToDestTime = tuning.m_BlockShuffleMoveToDestTime * 0.5f;
    timing.destDelay = tuning.m_BlockShuffleMoveToDestDelayTime;
    // The meeting point is the middle of the active area; bounds 0 and 7 give 3.5, between two
    // columns.
    ScatterBlocksToCells(blocks_, *Context().blockPool,
                         static_cast<float>(board->ActiveX0 + board->ActiveX1) * 0.5f,
                         static_cast<float>(board->ActiveY0 + board->ActiveY1) * 0.5f, timing);
}

void BlockExchangeDirect::OnFinish() {
    for (auto& snapshot : blocks_) {
        if (snapshot) {
            BlockSnapshot::Release(std::move(snapshot));
        }
    }
    blocks_.clear();
}

}  // namespace kx
