#pragma once

#include <cstdint>

#include "board/kinds/BoardPoint.h"
#include "ingame/input/SelectMode.h"
#include "ingame/input/TurnRule.h"

namespace kx {

class IngameInputActionList;

// Turns board touches and item taps into input actions, and keeps the turn's accepted move.
class IngameInputSelection {
public:
    kx::TurnRule TurnRule = kx::TurnRule::None;
    std::uint32_t SwapSourceId = 0;  // block where the current drag started; 0: no drag
    BoardPoint SwapFrom = BoardPoint::None();
    BoardPoint SwapTo = BoardPoint::None();

    bool Init(IngameInputActionList* actions);
    void Release() { actions_ = nullptr; }

    void SelectSwapSource(std::uint32_t blockId);
    // Dispatches at once, so the drag's start reaches the handler just before the swap.
    void SelectSwapTarget(std::uint32_t blockId);
    void SelectBlock(std::uint32_t blockId);
    void SelectItem(std::uint32_t itemUID);
    void CancelSelectBlockMode();

    void SetSwapPair(BoardPoint from, BoardPoint to);
    void ClearSwapSource() { SwapSourceId = 0; }
    void ClearPoints();
    void ResetTurn();
    bool HasPendingSwap() const;
    bool IsTurnDecided() const { return TurnRule != kx::TurnRule::None; }

private:
    void Add(SelectMode mode, std::uint32_t arg1, std::uint32_t arg2);

    IngameInputActionList* actions_ = nullptr;
};

}  // namespace kx
