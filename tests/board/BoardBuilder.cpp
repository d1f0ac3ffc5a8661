/*
 * Turns rows of characters into a test board. FillBoard sizes the board from the text, sets each
 * cell from its character and then derives the usable state of the cell's layout from the block it
 * got. The row index is y and the index within the row is x, so a position in the text is the
 * position on the board.
 */
#include "BoardBuilder.h"

namespace kx::testing {

namespace {
void SetCharacter(BoardCell& cell, char c) {
    switch (c) {
        case 'R':
            cell.SetBlock(BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
            break;
        case 'G':
            cell.SetBlock(BlockType::Green, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
            break;
        case 'P':
            cell.SetBlock(BlockType::Purple, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
            break;
        case 'Y':
            cell.SetBlock(BlockType::Yellow, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
            break;
        case 'S':
            cell.SetBlock(BlockType::Sky, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
            break;
        case '#':
            cell.SetBlock(BlockType::Gimmick, GimmickType::G_Brick, PropType::None, 2, 0, 0, 0, 0);
            break;
        case 'W':
            cell.SetBlock(BlockType::Gimmick, GimmickType::G_RoundWall, PropType::None, 1, 0, 0, 0, 0);
            break;
        case 'X':
            // The field is written directly instead of through SetBlock, so the change has to be
            // noted by hand.
            cell.BlockType = BlockType::Unusable;
            cell.NoteChanged();
            break;
        case 'I':
            cell.SetBlock(BlockType::Red, GimmickType::Normal, PropType::Ice, 0, 1, 0, 0, 0);
            break;
        case 'b':
            cell.SetBlock(BlockType::Red, GimmickType::Normal, PropType::Bubble, 0, 1, 0, 0, 0);
            break;
        case 'T':
            cell.SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, 20, 0, 0);
            break;
        // The cell stays as Setup left it, which is empty. Characters without a case, '0' among
        // them, end the same way through the default branch.
        case '.':
            break;
        default:
            if (c >= '1' && c <= '9') {
                // The digit is the level, so '6' gives 6. Level 20 does not fit in one digit and
                // has its own letter above.
                cell.SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, c - '0', 0,
                              0);
            }
            break;
    }
}
}  // namespace

void FillBoard(BoardModel& board, const std::vector<std::string>& rows) {
    const auto height = static_cast<std::int32_t>(rows.size());
    // The first row sets the width, so every later row needs at least as many characters. An empty
    // list gives a 0 by 0 board without reading rows[0].
    const auto width = height == 0 ? 0 : static_cast<std::int32_t>(rows[0].size());
    board.Setup(width, height, false);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            SetCharacter(*board.GetCell(x, y),
                         rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            // Setup leaves each layout unusable, so playable cells must be switched on here. This
            // has to follow SetCharacter, whose block type decides the answer.
            board.GetCellLayout(x, y)->Usable = board.GetCell(x, y)->BlockType == BlockType::Unusable
                                                    ? CellUsableType::Unusable
                                                    : CellUsableType::Usable;
        }
    }
}

}  // namespace kx::testing
