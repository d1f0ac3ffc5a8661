#pragma once

#include <array>
#include <cstdint>

#include "board/MatchGroup.h"
#include "board/SwapCandidate.h"
#include "board/kinds/BlockKinds.h"
#include "board/rules/IBoardRulesSession.h"

namespace kx {

// The score of one candidate move. Every adder also pays the mission bonus when the move serves an
// incomplete mission of the current round.
class MoveTally {
public:
    // A candidate given as one of the finder's groups, or as a plain record (then without a group).
    MoveTally(const MatchGroup* group, const IBoardRulesSession* session, std::int32_t missionAddBount);
    MoveTally(const SwapCandidate& move, const IBoardRulesSession* session, std::int32_t missionAddBount)
        : Move(move), Group(nullptr), Session(session), MissionAddBount(missionAddBount) {}

    SwapCandidate Move;
    const MatchGroup* Group;  // a record of the finder's groups, not owned
    const IBoardRulesSession* Session;
    std::int32_t MissionAddBount;
    // Orders equal totals; not part of the total.
    std::int32_t TieBreak = 0;
    std::int32_t LowRowPoints = 0;
    std::int32_t MissionPoints = 0;
    std::array<std::int32_t, kMaxMergeLevel + 1> MadeLevelPoints{};
    std::int32_t BubblePoints = 0;
    std::int32_t IcePoints = 0;
    std::int32_t PresentBoxPoints = 0;
    std::int32_t BrickPoints = 0;
    std::int32_t PowerplantPoints = 0;
    std::int32_t TransmissionTowerPoints = 0;

    // Whether a block or hit of these kinds counts for an incomplete mission of the round.
    static bool ServesMission(const IBoardRulesSession* session, BlockType blockType, GimmickType gimmickType,
                              PropType propType, std::int32_t level);
    void AddMissionBonus(BlockType blockType, GimmickType gimmickType, PropType propType, std::int32_t level);
    void AddMadeBlock(std::int32_t level, std::int32_t points);
    void AddPropHit(PropType prop, std::int32_t points);
    void AddGimmickHit(GimmickType gimmick, std::int32_t points);
    void AddLowRowBonus(std::int32_t points) { LowRowPoints += points; }

    // Wide, so that table values near the int32 limits still rank correctly.
    std::int64_t GetTotal() const;
};

}  // namespace kx
