/*
 * Implements the random sources, the session lookups and the board builder used by the auto-play
 * tests. SeededRandom derives its ranges and floats from Next, so those draws all advance one
 * state, while ScriptedRandom takes queued values from the front and counts the calls.
 * FindMissionIndex returns the index that the other two session lookups expect. FillBoard sizes
 * the board, has SetCharacter fill each cell and then derives the cell's usability from the
 * outcome.
 */
#include "AutoPlayFixture.h"

namespace kx::testing {

// The unsigned state wraps on overflow. The shift drops the lowest bit and the remainder keeps the
// result between 0 and 2147483646, so it is never negative. From state 0 the new state is 12345
// and the result 6172.
std::int32_t SeededRandom::Next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<std::int32_t>((state_ >> 1) % 2147483647u);
}

// The upper bound is exclusive: Range(2, 5) adds 0, 1 or 2 to 2. An empty range or a negative
// minimum returns min without a draw, so the sequence does not advance.
std::int32_t SeededRandom::Range(std::int32_t min, std::int32_t max) {
    if (min >= max || min < 0) {
        return min;
    }
    return min + Next() % (max - min);
}

// The divisor is the largest value Next can give, so the result can reach max itself.
float SeededRandom::NextFloat(float max) {
    return static_cast<float>(Next()) / 2147483646.0f * max;
}

std::int32_t ScriptedRandom::Next() {
    // Counted before the empty check, so draws past the end of the script count as well.
    ++NextDraws;
    if (Nexts.empty()) {
        return 0;
    }
    const std::int32_t value = Nexts.front();
    Nexts.erase(Nexts.begin());
    return value;
}

// Takes nothing from Nexts, so range draws do not shift the scripted values.
std::int32_t ScriptedRandom::Range(std::int32_t min, std::int32_t) {
    ++RangeDraws;
    return min;
}

float ScriptedRandom::NextFloat(float) {
    ++FloatDraws;
    if (Floats.empty()) {
        return 0.0f;
    }
    const float value = Floats.front();
    Floats.erase(Floats.begin());
    return value;
}

std::int32_t FakeSession::FindMissionIndex(BlockType blockType, GimmickType gimmickType, PropType propType,
                                           std::int32_t level) const {
    for (std::size_t i = 0; i < Missions.size(); ++i) {
        const FakeMission& m = Missions[i];
        // A mission with a merge level ignores the kind: one for level 3 matches any block of
        // level 3. The test for above 0 keeps a level 0 request from matching missions that have
        // no merge level. The first match in list order wins.
        const bool byLevel = m.MergeLevel > 0 && level == m.MergeLevel;
        const bool byKind =
            m.MergeLevel == 0 && m.Block == blockType && m.Gimmick == gimmickType && m.Prop == propType;
        if (byLevel || byKind) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

// The index must come from a successful lookup, as the cast would turn -1 into a huge position.
bool FakeSession::IsMissionComplete(std::int32_t index) const {
    return Missions[static_cast<std::size_t>(index)].Complete;
}

std::int32_t FakeSession::GetMissionMergeLevel(std::int32_t index) const {
    return Missions[static_cast<std::size_t>(index)].MergeLevel;
}

namespace {
void SetCharacter(BoardCell& cell, char c) {
    const auto block = [&](BlockType type, GimmickType gimmick, PropType prop, std::int32_t hp,
                           std::int32_t propHp, std::int32_t level) {
        cell.SetBlock(type, gimmick, prop, hp, propHp, level, 0, 0);
        cell.SyncShownLevel();
    };
    switch (c) {
        case 'R':
            return block(BlockType::Red, GimmickType::Normal, PropType::None, 0, 0, 0);
        case 'G':
            return block(BlockType::Green, GimmickType::Normal, PropType::None, 0, 0, 0);
        case 'P':
            return block(BlockType::Purple, GimmickType::Normal, PropType::None, 0, 0, 0);
        case 'Y':
            return block(BlockType::Yellow, GimmickType::Normal, PropType::None, 0, 0, 0);
        case 'S':
            return block(BlockType::Sky, GimmickType::Normal, PropType::None, 0, 0, 0);
        case 'X':
            // SetBlock is bypassed here, so the change has to be noted by hand.
            cell.BlockType = BlockType::Unusable;
            cell.NoteChanged();
            return;
        case '#':
            return block(BlockType::Gimmick, GimmickType::G_Brick, PropType::None, 2, 0, 0);
        case 'W':
            return block(BlockType::Gimmick, GimmickType::G_RoundWall, PropType::None, 1, 0, 0);
        case 'B':
            return block(BlockType::Gimmick, GimmickType::G_PresentBox, PropType::None, 1, 0, 0);
        case 'O':
            return block(BlockType::Gimmick, GimmickType::G_Powerplant, PropType::None, 1, 0, 0);
        // Upper and lower case run opposite ways: 'o' is the plant with level 1, but 'T' is the
        // tower with level 1.
        case 'o':
            return block(BlockType::Gimmick, GimmickType::G_Powerplant, PropType::None, 1, 0, 1);
        case 'T':
            return block(BlockType::Gimmick, GimmickType::G_TransmissionTower, PropType::None, 1, 0, 1);
        case 't':
            return block(BlockType::Gimmick, GimmickType::G_TransmissionTower, PropType::None, 1, 0, 0);
        case 'I':
            // The block itself has 0 hit points and the prop on it has 1.
            return block(BlockType::Red, GimmickType::Normal, PropType::Ice, 0, 1, 0);
        case 'b':
            return block(BlockType::Red, GimmickType::Normal, PropType::Bubble, 0, 1, 0);
        default:
            // The digit becomes the level, so '3' gives 3. Other characters, '.' and '0' among
            // them, leave the cell as Setup made it.
            if (c >= '1' && c <= '9') {
                block(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, c - '0');
            }
            return;
    }
}
}  // namespace

void FillBoard(BoardModel& board, const std::vector<std::string>& rows) {
    const auto height = static_cast<std::int32_t>(rows.size());
    // The first row sets the width, so later rows must be at least as long, and extra characters
    // are ignored. No rows give a 0 by 0 board.
    const auto width = height == 0 ? 0 : static_cast<std::int32_t>(rows[0].size());
    board.Setup(width, height, false);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            BoardCell& cell = *board.GetCell(x, y);
            SetCharacter(cell, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            // Read after SetCharacter, because the layout's usability follows the type the cell
            // has just been given.
            board.GetCellLayout(x, y)->Usable =
                cell.BlockType == BlockType::Unusable ? CellUsableType::Unusable : CellUsableType::Usable;
        }
    }
}

}  // namespace kx::testing
