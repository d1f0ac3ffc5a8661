/*
 * Builds a small board from rows of characters, wires the rule objects and the skill manager
 * around it, and turns the board back into characters for comparison. SetCharacter and CharacterOf
 * are the two directions of one mapping, so a character added to one needs its counterpart in the
 * other. The constructor fills every cell before the rule objects are initialised, and the
 * destructor releases the skills ahead of the objects they work on.
 */
#include "tests/ingame/support/SkillBoardFixture.h"

#include "ingame/skills/SkillEffectFactory.h"

namespace kx::test {

namespace {
// The argument after the hit points follows the prop: 1 with a prop, 0 without one.
void SetMerge(BoardCell& cell, std::int32_t level, PropType prop = PropType::None) {
    cell.SetBlock(BlockType::Gimmick, GimmickType::G_VezidErere, prop, 1, prop == PropType::None ? 0 : 1,
                  level, 0, 0);
}

void SetCharacter(BoardCell& cell, char c) {
    const auto gimmick = [&](GimmickType type) {
        cell.SetBlock(BlockType::Gimmick, type, PropType::None, 2, 0, 0, 0, 0);
    };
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
        case '#':
            return gimmick(GimmickType::G_Brick);
        case 'W':
            return gimmick(GimmickType::G_RoundWall);
        case 'O':
            return gimmick(GimmickType::G_Powerplant);
        case 'T':
            return gimmick(GimmickType::G_TransmissionTower);
        case 'I':
            // The only coloured block here with a prop; like the bubble it passes 1 where blocks
            // without a prop pass 0.
            return cell.SetBlock(BlockType::Red, GimmickType::Normal, PropType::Ice, 0, 1, 0, 0, 0);
        case 'b':
            return SetMerge(cell, 1, PropType::Bubble);
        case 'J':
            return SetMerge(cell, 19);
        case 'K':
            return SetMerge(cell, 20);
        default:
            // A digit is its own level: '7' - '0' is 7. Other characters, '.' among them, leave
            // the cell as Setup made it, so a mistyped letter raises no error.
            if (c >= '1' && c <= '9') {
                SetMerge(cell, c - '0');
            }
            return;
    }
}

char CharacterOf(const BoardCell& cell) {
    switch (cell.BlockType) {
        case BlockType::Red:
            // The prop is looked at for red alone; a block of another colour reads as its plain
            // letter even with a prop on it.
            return cell.HasProp() ? 'I' : 'R';
        case BlockType::Green:
            return 'G';
        case BlockType::Purple:
            return 'P';
        case BlockType::Yellow:
            return 'Y';
        case BlockType::Sky:
            return 'S';
        case BlockType::Empty:
            return '.';
        default:
            break;
    }
    switch (cell.GimmickType) {
        case GimmickType::G_Brick:
            return '#';
        case GimmickType::G_RoundWall:
            return 'W';
        case GimmickType::G_Powerplant:
            return 'O';
        case GimmickType::G_TransmissionTower:
            return 'T';
        case GimmickType::G_VezidErere:
            // Tested before the level, so a merge block with a prop reads as 'b' whatever its
            // level.
            if (cell.HasProp()) {
                return 'b';
            }
            if (cell.Level == 19) {
                return 'J';
            }
            if (cell.Level == 20) {
                return 'K';
            }
            // Levels 10 to 18 and those above 20 have no character and give '?', which
            // SetCharacter does not produce.
            return cell.Level >= 1 && cell.Level <= 9 ? static_cast<char>('0' + cell.Level) : '?';
        default:
            return '?';
    }
}
}  // namespace

// Needs at least one row, and all rows as long as the first, whose length sets the width.
SkillBoardFixture::SkillBoardFixture(const std::vector<std::string>& rows, std::int32_t seed) {
    const auto height = static_cast<std::int32_t>(rows.size());
    const auto width = static_cast<std::int32_t>(rows.front().size());
    board.Setup(width, height, false);
    for (std::int32_t y = 0; y < height; ++y) {
        for (std::int32_t x = 0; x < width; ++x) {
            SetCharacter(At(x, y), rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
            // Comes after the block is set, as the shown level is taken from the level the cell
            // has just been given.
            At(x, y).SyncShownLevel();
        }
    }
    board.SetActiveWindow(0, 0, 0, height);
    // Comes after the loop, so that every tower of the layout is already in place.
    board.RefreshTransmissionTowers();
    random.Init(seed);
    render.Init(&board);
    render.SetHeadless(false);
    finder.Init(&board, &session);
    gravity.Init(&board, &random, &session, &settings);
    gravity.LinkDefaultFall();
    // Comes after the others because it is handed the gravity, the render manager and the finder.
    resolver.Init(&board, &session, &gravity, &render, &finder, &random, &settings);
    // Lives only as long as this constructor, so the skill manager has to take all it needs from
    // it during Init.
    SkillEffectFactory factory;
    factory.Init(&board, &resolver, &render, nullptr, &session, &random);
    skills.Init(&factory);
    factory.Release();
}

SkillBoardFixture::~SkillBoardFixture() {
    // The skills go first, then the queued directs are flushed while the board and the resolver
    // are still there. The members themselves are destroyed only after this body.
    skills.Release();
    render.FlushDirects();
    resolver.Release();
    finder.Release();
}

std::vector<std::string> SkillBoardFixture::Rows() const {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < board.SizeY; ++y) {
        std::string row;
        for (std::int32_t x = 0; x < board.SizeX; ++x) {
            row.push_back(CharacterOf(*board.GetCell(x, y)));
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<DirectKind> SkillBoardFixture::QueuedKinds() const {
    std::vector<DirectKind> kinds;
    // Only reads the queue; the records stay pending.
    for (const auto& record : render.Pending()) {
        kinds.push_back(record->Kind());
    }
    return kinds;
}

const IngameSkillSlot* SkillBoardFixture::Slot(SkillEffectType type, SkillApplyType apply) {
    // Counts up with the slots, 500 for the first and 501 for the second, so each slot gets a
    // skill row of its own.
    const auto uid = static_cast<std::uint32_t>(500 + slots.size());
    tables.AddSkill(uid, type, apply);
    auto slot = std::make_unique<IngameSkillSlot>();
    // Receives only ids, so the skill row has to be in the table before this call.
    slot->Init(uid, uid);
    slots.push_back(std::move(slot));
    // The fixture keeps ownership. Each slot has its own heap object, so the pointer stays valid
    // when later calls make the vector grow.
    return slots.back().get();
}

}  // namespace kx::test
