/*
 * Mixes the blocks of the board until it offers a move without already holding a match, and shows
 * the player possible moves. Shuffling marks the blocks that may move through their Selectable
 * flag, and each pass swaps random pairs among those marked. Hints take turns: an index kept
 * between calls moves on to the next group each time.
 */
#include "board/rules/MatchResolver.h"

#include "board/directs/NoticeDirectData.h"

namespace kx {

// Swaps random pairs of the selectable cells in the active area. With fewer than 3 it returns
// false, having moved nothing and drawn no random number.
bool MatchResolver::ShufflePass() {
    shuffleCells_.clear();
    for (BoardCell* cell : board_->Cells) {
        if (board_->IsInActiveArea(cell->Position.X, cell->Position.Y) && cell->IsSelectable()) {
            shuffleCells_.push_back(cell);
        }
    }
    if (shuffleCells_.size() < 3) {
        shuffleCells_.clear();
        return false;
    }
    const std::int32_t tries = 2 * board_->GetCellCount();
    const auto count = static_cast<std::int32_t>(shuffleCells_.size());
    for (std::int32_t n = 0; n < tries; ++n) {
        // Next must not give a negative number here, as the remainder would then be a negative
        // index. A draw of two equal indexes still uses up a try.
        const std::int32_t i = random_->Next() % count;
        const std::int32_t j = random_->Next() % count;
        if (i == j) {
            continue;
        }
        BoardCell* first = shuffleCells_[static_cast<std::size_t>(i)];
        BoardCell* second = shuffleCells_[static_cast<std::size_t>(j)];
        // Both places are copied before the first SetCell, so the second call does not depend on
        // what the first did to Position. Later rounds read Position again, so it must follow the
        // block.
        const BoardPoint firstAt = first->Position;
        const BoardPoint secondAt = second->Position;
        board_->SetCell(firstAt.X, firstAt.Y, second);
        board_->SetCell(secondAt.X, secondAt.Y, first);
    }
    shuffleCells_.clear();
    return true;
}

bool MatchResolver::ShuffleCandidates(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                                      bool settingBoard, bool plainOrLeveledOnly) {
    // Old marks are cleared first, because ShufflePass would move those cells along with the
    // candidates.
    board_->SetAllSelectable(false);
    std::vector<BoardCell*>& candidates = listPool_.TakeCellList();
    if (plainOrLeveledOnly) {
        board_->CollectPlainOrLeveled(x0, x1, y0, y1, candidates);
    } else {
        board_->CollectBlocks(x0, x1, y0, y1, candidates);
    }
    for (BoardCell* cell : candidates) {
        cell->Selectable = true;
    }
    // One pass is made in any case and up to limit more follow, so a limit of 3 means four passes
    // at most. The result tells whether there were enough cells to swap, not whether a good layout
    // was found.
    bool result = ShufflePass();
    const std::int32_t limit =
        settingBoard ? settings_->MaxShuffleLoopCountForSettingBoard : settings_->MaxShuffleLoopCount;
    for (std::int32_t n = 0; n < limit; ++n) {
        if (!finder_->HasAnyPattern(x0, x1, y0, y1) && finder_->HasPossibleMove(x0, x1, y0, y1)) {
            break;
        }
        result = ShufflePass();
    }
    if (!settingBoard) {
        renderManager_->QueueShuffleDirect(x0, x1, y0, y1, 0.0f);
    }
    board_->SetAllSelectable(false);
    listPool_.ResetAll();
    return result;
}

bool MatchResolver::ShuffleAll(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                               bool settingBoard) {
    return ShuffleCandidates(x0, x1, y0, y1, settingBoard, false);
}

bool MatchResolver::Shuffle(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1,
                            bool settingBoard) {
    return ShuffleCandidates(x0, x1, y0, y1, settingBoard, true);
}

bool MatchResolver::HasPossibleMove() {
    return finder_->HasPossibleMove(board_->ActiveX0, board_->ActiveX1, board_->ActiveY0,
                                    board_->GetActiveBottom());
}

void MatchResolver::ShowPossibleMatches(std::int32_t x0, std::int32_t x1, std::int32_t y0, std::int32_t y1) {
    const MatchGroupList& groups = finder_->GetPossibleSwaps(x0, x1, y0, y1);
    if (!groups.empty()) {
        hintGroups_.clear();
        for (const auto& group : groups) {
            hintGroups_.push_back({group->Shape, group->From, group->To, group->Anchor, group->Offsets});
        }
        // With three groups the index runs 0, 1, 2 and back to 0. The range test also covers a
        // list that has become shorter since the last call.
        ++hintIndex_;
        if (hintIndex_ >= static_cast<std::int32_t>(hintGroups_.size())) {
            hintIndex_ = 0;
        }
        const HintGroup& shown = hintGroups_[static_cast<std::size_t>(hintIndex_)];
        hintPoints_.clear();
        // Without offsets the target cell alone is marked; otherwise each offset is added to the
        // anchor, so anchor (4, 2) with offset (1, 0) marks (5, 2). This is done before the
        // finder's groups are released below.
        if (shown.Shape == MatchShapeType::Line2 || shown.Offsets == nullptr) {
            hintPoints_.push_back(shown.To);
        } else {
            for (const BoardPoint offset : *shown.Offsets) {
                hintPoints_.push_back(BoardPoint::Add(shown.Anchor, offset));
            }
        }
        if (auto record = renderManager_->GetPlayedDirectData<DirectPossibleMatchData>()) {
            record->Set(shown.From, shown.To, hintPoints_, shown.Shape, false);
            Queue(std::move(record));
        }
        renderManager_->Tick();
    }
    finder_->ReleaseGroups();
}

}  // namespace kx
