/*
 * Turns plain blocks of the slot's colour into merge blocks. The behaviour type of the slot
 * selects the colour for the usability test and the branch for the execution, and both fill the
 * shared candidate list before any cell is changed.
 */
#include "ingame/skills/effects/BlockChangeColorToChipSkillEffect.h"

#include "board/BoardModel.h"
#include "board/rules/MatchResolver.h"
#include "ingame/IngameRandom.h"
#include "ingame/player/IngameSkillSlot.h"

namespace kx {

namespace {
constexpr std::int32_t kRedLevel = 1;
constexpr std::int32_t kSkyLevel = 2;

BlockType ColourOf(SkillEffectType type) {
    switch (type) {
        case SkillEffectType::BlockChangeRedToChip01:
            return BlockType::Red;
        case SkillEffectType::BlockChangeSkyToChip02:
            return BlockType::Sky;
        // None is no colour of its own here: CollectPlainOfColour takes it as a match for every
        // plain block.
        default:
            return BlockType::None;
    }
}
}  // namespace

void BlockChangeColorToChipSkillEffect::CollectPlainOfColour(BlockType colour) {
    Candidates.clear();
    const BoardModel& board = Board();
    for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
        for (std::int32_t y = board.ActiveY0; y < board.GetActiveBottom(); ++y) {
            BoardCell* cell = board.GetCell(x, y);
            if (cell != nullptr && board.IsInActiveArea(x, y) && cell->IsPlainBlock() &&
                (colour == BlockType::None || cell->BlockType == colour)) {
                Candidates.push_back(cell);
            }
        }
    }
}

bool BlockChangeColorToChipSkillEffect::OnCanUse(const IngameSkillSlot& skillSlot, std::uint32_t,
                                                 std::uint32_t) {
    CollectPlainOfColour(ColourOf(skillSlot.GetBehaviourType()));
    // The list stays filled after this test; OnExecute does not rely on it and collects anew.
    return !Candidates.empty();
}

bool BlockChangeColorToChipSkillEffect::OnExecute(const IngameSkillSlot& skillSlot, std::uint32_t,
                                                  std::uint32_t, engine::Vec3 position,
                                                  SkillUseContext context) {
    switch (skillSlot.GetBehaviourType()) {
        case SkillEffectType::BlockChangeRedToChip01:
            CollectPlainOfColour(BlockType::Red);
            while (!Candidates.empty()) {
                IngameRandom* random = Refs().Random;
                const auto count = static_cast<std::int32_t>(Candidates.size());
                // The upper bound has to be exclusive: with 3 candidates k must be 0, 1 or 2 to be
                // a valid index. Without a random the first candidate is taken each time, so the
                // cells go in scan order.
                const std::int32_t k = random != nullptr ? random->Range(0, count) : 0;
                BoardCell* cell = Candidates[static_cast<std::size_t>(k)];
                UpgradeCell(skillSlot, *cell, kRedLevel, position, context);
                // Removing the cell makes sure it is upgraded once and lets the loop end: 3
                // candidates take 3 passes, with ranges of 3, 2 and 1.
                Candidates.erase(Candidates.begin() + k);
            }
            break;
        case SkillEffectType::BlockChangeSkyToChip02: {
            const BoardModel& board = Board();
            // No random is drawn here; the cells are upgraded in the order they were collected.
            CollectColourBlocks(BlockType::Sky, board.ActiveX0, board.ActiveX1, board.ActiveY0,
                                board.GetActiveBottom());
            for (BoardCell* cell : Candidates) {
                UpgradeCell(skillSlot, *cell, kSkyLevel, position, context);
            }
            Candidates.clear();
            break;
        }
        // Other behaviour types change no cell, yet the call still answers true.
        default:
            break;
    }
    return true;
}

}  // namespace kx
