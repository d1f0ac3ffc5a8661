/*
 * Turns notice records into short reactions: a refresh of the grade point display, an effect over
 * a cell, or a wave of idle actions over the active window. The effect notices do their work at
 * the begin and tolerate a missing effect player, in which case they show nothing and still report
 * success. The grade point notice instead refreshes the display in its step.
 */
#include "boardview/directs/NoticeDirects.h"

#include <algorithm>

#include "board/BoardCell.h"
#include "board/BoardModel.h"
#include "board/directs/NoticeDirectData.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/actors/RenderBlockPool.h"
#include "boardview/directs/IDirectEffectPlayer.h"
#include "boardview/tuning/BoardViewTuning.h"
#include "boardview/views/IIngameMainUI.h"

namespace kx {
namespace {
// A row delay of 0 would not wait at all; the top row still turns in the next frames.
constexpr float kFirstRowDelay = 0.01f;
}  // namespace

bool GradePointPlusDirect::OnBegin(DirectData& record) {
    gradePoints = static_cast<DirectGradePointPlusData&>(record).GradePoints;
    return true;
}

void GradePointPlusDirect::OnStep() {
    if (Context().mainUI != nullptr) {
        Context().mainUI->UpdateGradePointUI();
    }
    Finish();
}

bool ComboPlusDirect::OnBegin(DirectData& record) {
    const auto& combo = static_cast<DirectComboPlusData&>(record);
    if (Context().effects != nullptr) {
        Context().effects->PlayComboPlus(CellWorld(combo.Cell), combo.ComboCount);
    }
    return true;
}

// Walks the active window row by row and gives plain blocks a delayed idle, with the delay growing
// along the walk. Without a board or pool nothing is started, yet the begin still succeeds.
bool EmotionForcePlayDirect::OnBegin(DirectData& record) {
    const bool topDown = static_cast<DirectEmotionForcePlayData&>(record).TopDown;
    const BoardModel* board = Context().board;
    RenderBlockPool* pool = Context().blockPool;
    if (board == nullptr || pool == nullptr) {
        return true;
    }
    const float rowDelay = BoardViewTuning().m_BlockTurnEndEmotionRenderDelayTime;
    const int firstRow = board->ActiveY0;
    // ActiveY1 is exclusive, and the clamp to SizeY keeps a window reaching past the board from
    // asking for rows beyond it.
    const int endRow = std::min(board->SizeY, board->ActiveY1);
    for (int i = firstRow; i < endRow; ++i) {
        // Bottom up mirrors the counter within the window: with rows 4 to 9, firstRow is 4 and
        // endRow is 10, so i = 4 gives row 9 and i = 9 gives row 4.
        const int row = topDown ? i : firstRow + endRow - 1 - i;
        for (int x = board->ActiveX0; x < board->ActiveX1; ++x) {
            const BoardCell* cell = board->GetCell(x, row);
            IngameBlockActor* actor = cell != nullptr ? pool->GetActor(cell->BlockId) : nullptr;
            if (actor == nullptr) {
                continue;
            }
            if (cell->IsPlainBlock()) {
                // The delay follows the counter, not the row, so the row visited first has the
                // shortest wait in either direction. With a row delay of 0.1, i = 4 waits 0.4.
                const float delay = rowDelay * static_cast<float>(i);
                actor->ForceIdle(delay > 0 ? delay : kFirstRowDelay, false);
            } else {
                // Blocks that are not plain are not forced idle; just their idle timer restarts.
                actor->ResetIdleTimer();
            }
        }
    }
    return true;
}

bool ImpossibleSwapBlockWarningDirect::OnBegin(DirectData& record) {
    if (Context().effects != nullptr) {
        Context().effects->PlayImpossibleSwapBlockWarning(
            CellWorld(static_cast<DirectImpossibleSwapBlockWarningData&>(record).Cell));
    }
    return true;
}

bool ImpossibleSelectBlockWarningDirect::OnBegin(DirectData& record) {
    if (Context().effects != nullptr) {
        Context().effects->PlayImpossibleSelectBlockWarning(
            CellWorld(static_cast<DirectImpossibleSelectBlockWarningData&>(record).Cell));
    }
    return true;
}

bool IngameMakeBuildingDirect::OnBegin(DirectData& record) {
    const auto& made = static_cast<DirectIngameMakeBuildingData&>(record);
    if (Context().effects != nullptr) {
        Context().effects->PlayIngameMakeBuilding(CellWorld(made.Cell), made.BuildingLevel);
    }
    return true;
}

}  // namespace kx
