/*
 * Turns rows of characters into a board, wires the rules to a counted random source and a small
 * session, and reads the board back as rows. The two directions are not full inverses: B, O and T
 * come back as a question mark. Construction adds no spawn rule; AddColourRule does that for tests
 * with refills. SettleAfterSwap plays a swap through merges and falls until the board rests.
 */
#include "RulesFixture.h"

namespace kx::testing {

// The remainder keeps the result within 0 to 2147483646, so Range needs no sign check. A state of
// 1 becomes 1103527590, and dropping the lowest bit gives 551763795.
std::int32_t TestRandom::Next() {
    ++Draws;
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<std::int32_t>((state_ >> 1) % 2147483647u);
}

// max is exclusive: Range(2, 5) with 7 from Next gives 2 + 7 % 3 = 3. An empty range or a negative
// min returns min without a draw, so Draws does not move.
std::int32_t TestRandom::Range(std::int32_t min, std::int32_t max) {
    if (min >= max || min < 0) {
        return min;
    }
    return min + Next() % (max - min);
}

float TestRandom::NextFloat(float max) {
    // Scripted values go first. They count as draws but leave the state alone, and they are
    // returned unscaled, whatever max is.
    if (!ScriptedFloats.empty()) {
        ++Draws;
        const float value = ScriptedFloats.front();
        ScriptedFloats.erase(ScriptedFloats.begin());
        return value;
    }
    // The divisor is the largest value of Next, so max itself can come out.
    return static_cast<float>(Next()) / 2147483646.0f * max;
}

std::int32_t TestSession::FindMissionIndex(BlockType blockType, GimmickType gimmickType, PropType propType,
                                           std::int32_t level) const {
    for (std::size_t i = 0; i < Missions.size(); ++i) {
        // A mission with a merge level compares gimmick and level and ignores block and prop; one
        // with level 0 compares the kind and ignores the level. The first that fits wins, and -1
        // means none.
        const TestMission& m = Missions[i];
        const bool byLevel =
            m.MergeLevel > 0 && gimmickType == GimmickType::G_VezidErere && level == m.MergeLevel;
        const bool byKind =
            m.MergeLevel == 0 && m.Block == blockType && m.Gimmick == gimmickType && m.Prop == propType;
        if (byLevel || byKind) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

bool TestSession::IsMissionComplete(std::int32_t index) const {
    // The index is not checked, so the -1 of FindMissionIndex must not be passed in.
    const TestMission& m = Missions[static_cast<std::size_t>(index)];
    return m.Count >= m.Target;
}

bool TestSession::TryIncMissionCount(std::int32_t index) {
    if (IsMissionComplete(index)) {
        return false;
    }
    ++Missions[static_cast<std::size_t>(index)].Count;
    return true;
}

std::int32_t TestSession::GetMissionMergeLevel(std::int32_t index) const {
    return Missions[static_cast<std::size_t>(index)].MergeLevel;
}

bool TestSession::TryAddRewardMaterial(std::int32_t amount) {
    if (!FinishTime) {
        return false;
    }
    RewardMaterial += amount;
    return true;
}

void SetCharacter(BoardCell& cell, char c) {
    const auto colour = [&](BlockType type) {
        cell.SetBlock(type, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0);
    };
    switch (c) {
        case 'R':
            return colour(BlockType::Red);
        case 'G':
            return colour(BlockType::Green);
        case 'P':
            return colour(BlockType::Purple);
        case 'Y':
            return colour(BlockType::Yellow);
        case 'S':
            return colour(BlockType::Sky);
        case 'X':
            // The field is written directly instead of through SetBlock, so the change is reported
            // by hand.
            cell.BlockType = BlockType::Unusable;
            cell.NoteChanged();
            return;
        case '#':
            return cell.SetBlock(BlockType::Gimmick, GimmickType::G_Brick, PropType::None, 2, 0, 0, 0, 0);
        case 'W':
            return cell.SetBlock(BlockType::Gimmick, GimmickType::G_RoundWall, PropType::None, 1, 0, 0, 0, 0);
        case 'I':
            return cell.SetBlock(BlockType::Red, GimmickType::Normal, PropType::Ice, 0, 1, 0, 0, 0);
        case 'B':
            return cell.SetBlock(BlockType::Gimmick, GimmickType::G_PresentBox, PropType::None, 1, 0, 0, 0,
                                 0);
        case 'O':
            return cell.SetBlock(BlockType::Gimmick, GimmickType::G_Powerplant, PropType::None, 1, 0, 0, 0,
                                 0);
        case 'T':
            cell.SetBlock(BlockType::Gimmick, GimmickType::G_TransmissionTower, PropType::None, 1, 0, 3, 2,
                          0);
            cell.SetShownLevel(1);
            return;
        default:
            // The digit becomes the level, so '4' makes a cell that Rows writes as '4' again.
            // Characters without a case, such as '.', leave the cell as it was.
            if (c >= '1' && c <= '9') {
                cell.SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 1, 0, c - '0', 0,
                              0);
            }
            return;
    }
}

RulesFixture::RulesFixture(const std::vector<std::string>& rows, std::uint32_t seed) : random(seed) {
    const auto height = static_cast<std::int32_t>(rows.size());
    // The first row sets the width: there must be at least one row, and no later one may be
    // shorter.
    const auto width = static_cast<std::int32_t>(rows.front().size());
    board.Setup(width, height, false);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            SetCharacter(At(x, y), rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            board.GetCellLayout(x, y)->Usable =
                At(x, y).BlockType == BlockType::Unusable ? CellUsableType::Unusable : CellUsableType::Usable;
        }
    }
    for (std::int32_t x = 0; x < width; ++x) {
        board.SetSupplyType(x, 0, SupplyType::Normal);
    }
    board.RefreshTransmissionTowers();
    render.Init(&board);
    render.SetHeadless(false);
    finder.Init(&board, nullptr);
    gravity.Init(&board, &random, &session, &settings, &log);
    gravity.LinkDefaultFall();
    resolver.Init(&board, &session, &gravity, &render, &finder, &random, &settings);
}

RulesFixture::~RulesFixture() {
    // The members still exist while this body runs, so the queued directs are flushed before the
    // resolver and finder let go.
    render.FlushDirects();
    resolver.Release();
    finder.Release();
}

void RulesFixture::AddColourRule() {
    BlockSpawnRule* rule = gravity.AddSpawnRule(SpawnMode::Global, 0, 0);
    for (const BlockType type :
         {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow, BlockType::Sky}) {
        rule->AddEntry(SpawnMode::Global, type, GimmickType::Normal, PropType::None, 0, 0, 0, 0, 0, 1.0f);
    }
    gravity.ResetSpawnRules();
}

std::vector<DirectKind> RulesFixture::QueuedKinds() const {
    std::vector<DirectKind> kinds;
    for (const auto& record : render.Pending()) {
        kinds.push_back(record->Kind());
    }
    return kinds;
}

std::vector<std::string> RulesFixture::Rows() const {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            const BoardCell& cell = *board.GetCell(x, y);
            // Stays for whatever has no character below, such as a tower or a level above 9.
            char c = '?';
            switch (cell.BlockType) {
                case BlockType::Red:
                    // A prop on a red block reads as I, whatever its kind; on the other colours it
                    // does not show.
                    c = cell.HasProp() ? 'I' : 'R';
                    break;
                case BlockType::Green:
                    c = 'G';
                    break;
                case BlockType::Purple:
                    c = 'P';
                    break;
                case BlockType::Yellow:
                    c = 'Y';
                    break;
                case BlockType::Sky:
                    c = 'S';
                    break;
                case BlockType::Empty:
                    c = '.';
                    break;
                case BlockType::Unusable:
                    c = 'X';
                    break;
                default:
                    if (cell.GimmickType == GimmickType::G_VezidErere && cell.Level >= 1 && cell.Level <= 9) {
                        c = static_cast<char>('0' + cell.Level);
                    } else if (cell.GimmickType == GimmickType::G_Brick) {
                        c = '#';
                    } else if (cell.GimmickType == GimmickType::G_RoundWall) {
                        c = 'W';
                    }
                    break;
            }
            row.push_back(c);
        }
        rows.push_back(row);
    }
    return rows;
}

void RulesFixture::SettleAfterSwap(BoardPoint a, BoardPoint b) {
    board.SwapCells(a.X, a.Y, b.X, b.Y);
    // The result is not used: a swap without a merge is kept, and gravity still runs.
    resolver.ResolveSwapMerge(a, b);
    resolver.ReleaseCellLists();
    // The cap ends a board that does not settle. After a merge gravity runs again before anything
    // else; pending makes wait until a pass finds no merge, and the board is at rest when they
    // report nothing done.
    for (int pass = 0; pass < 1000; ++pass) {
        gravity.FullStepDown();
        if (resolver.ResolveMovedMerges()) {
            resolver.EndResolve();
            continue;
        }
        if (!resolver.ProcessPendingMakes()) {
            return;
        }
    }
}

}  // namespace kx::testing
