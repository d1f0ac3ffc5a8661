/*
 * Takes the block snapshots out of a shuffle record, plays the effect at the rectangle's centre,
 * waits out a tuned delay and then hands every block to the scatter helper in a single step. The
 * direct finishes in that same step. The snapshots are owned here from begin until OnFinish
 * releases what is left.
 */
#include "boardview/directs/ShuffleDirect.h"

#include "board/BoardModel.h"
#include "board/directs/ShuffleDirectData.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/directs/ScatterMoves.h"
#include "boardview/tuning/BoardViewTuning.h"

namespace kx {

bool ShuffleDirect::OnBegin(DirectData& record) {
    auto& data = static_cast<DirectShuffleData&>(record);
    blocks_.clear();
    for (auto& snapshot : data.Blocks) {
        blocks_.push_back(std::move(snapshot));
    }
    data.Blocks.clear();
    if (Context().effects != nullptr) {
        // The end column is exclusive, so one is taken off: columns 2 to 5 come as 2 and 6 and
        // give 3.5.
        const float centreX = static_cast<float>(data.FirstColumn + data.EndColumn - 1) / 2.0f;
        const float centreY = static_cast<float>(data.FirstRow + data.EndRow - 1) / 2.0f;
        Context().effects->PlayShuffle(CellWorld(centreX, centreY));
    }
    return true;
}

void ShuffleDirect::OnStep() {
    const GamePropertyValues& tuning = BoardViewTuning();
    if (Elapsed() < tuning.m_BlockShuffleDirectDelayTime) {
        return;
    }
    const BoardModel* board = Context().board;
    if (Context().blockPool != nullptr && board != nullptr) {
        ScatterTiming timing;
        timing.moveToCentreTime = tuning.m_BlockShuffleMoveToCenterTime;
        timing.moveToDestTime = tuning.m_BlockShuffleMoveToDestTime;
        timing.destDelay = tuning.m_BlockShuffleMoveToDestDelayTime;
        ScatterBlocksToCells(blocks_, *Context().blockPool,
                             static_cast<float>(board->ActiveX0 + board->ActiveX1) * 0.5f,
                             static_cast<float>(board->ActiveY0 + board->ActiveY1) * 0.5f, timing);
    }
    Finish();
}

void ShuffleDirect::OnFinish() {
    for (auto& snapshot : blocks_) {
        // Entries can be null here, and only live ones are released.
        if (snapshot) {
            BlockSnapshot::Release(std::move(snapshot));
        }
    }
    blocks_.clear();
}

}  // namespace kx
