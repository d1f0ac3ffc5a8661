#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "board/MatchFinder.h"
#include "board/rules/BoardGravity.h"
#include "board/rules/MatchResolver.h"
#include "board/directs/HeadlessRenderManager.h"
#include "ingame/IngameRandom.h"
#include "ingame/session/IngameSessionInfo.h"
#include "ingame/skills/SkillManager.h"
#include "tests/ingame/support/ItemTableFixture.h"

namespace kx::test {

// A small board with the rules and a skill manager wired to it; the render manager keeps what is queued.
// Cells: R G P Y S colours, '.' empty, '#' brick, 'W' round wall, 'O' power plant, 'T' tower, 'I' red under
// ice, 'b' level-1 merge block in a bubble, '1'..'9' merge levels, 'J' level 19, 'K' level 20.
struct SkillBoardFixture {
    explicit SkillBoardFixture(const std::vector<std::string>& rows, std::int32_t seed = 7);
    ~SkillBoardFixture();

    BoardCell& At(std::int32_t x, std::int32_t y) { return *board.GetCell(x, y); }
    std::uint32_t IdAt(std::int32_t x, std::int32_t y) { return At(x, y).BlockId; }
    std::vector<std::string> Rows() const;
    std::vector<DirectKind> QueuedKinds() const;
    // A slot of a skill row added to the tables for the test.
    const IngameSkillSlot* Slot(SkillEffectType type, SkillApplyType apply = SkillApplyType::Immediate);

    ItemTableFixture tables;
    BoardModel board;
    IngameRandom random;
    IngameSessionInfo session;
    BoardRulesSettings settings;
    HeadlessRenderManager render;
    MatchFinder finder;
    BoardGravity gravity;
    MatchResolver resolver;
    SkillManager skills;
    std::vector<std::unique_ptr<IngameSkillSlot>> slots;
};

}  // namespace kx::test
