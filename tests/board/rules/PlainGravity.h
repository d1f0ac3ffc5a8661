#pragma once

#include <cstdint>

#include "board/BoardModel.h"
#include "board/rules/BoardGravity.h"

namespace kx::testing {

// The step-down written as plainly as it reads: every turn visits every position and clears every cell.
// The board gravity must give exactly its boards, fall paths and random draws; it takes its new blocks
// from the gravity's spawn rules, so both draw alike.
class PlainGravity {
public:
    PlainGravity(BoardModel& board, BoardGravity& spawns) : board_(board), spawns_(spawns) {}

    bool FullStepDown(bool markNewBlocks);

private:
    bool FallPass(std::int32_t turn);
    bool RefillPass(std::int32_t turn);
    bool CellFall(std::int32_t turn, std::int32_t x, std::int32_t y, bool onlyVisited, bool followChain);
    void TryDiagonal(BoardCell& empty, std::int32_t x, std::int32_t y, std::int32_t side, FulldownDirType dir,
                     std::int32_t turn, bool& needDiagonal, bool& moved);
    bool ReserveChain(std::int32_t x, std::int32_t y);
    bool PortalGuard(const BoardCell& empty, const BoardCell& source) const;
    std::int32_t ChainDistanceFrom(std::int32_t x, std::int32_t y, std::int32_t depth) const;
    bool IsEmptyFillable(std::int32_t x, std::int32_t y) const;
    bool IsSupplyPosition(std::int32_t x, std::int32_t y) const {
        return board_.GetSupplyType(x, y) == SupplyType::Normal;
    }

    BoardModel& board_;
    BoardGravity& spawns_;
};

}  // namespace kx::testing
