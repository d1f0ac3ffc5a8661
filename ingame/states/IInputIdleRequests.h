#pragma once

#include <cstdint>

#include "board/kinds/BoardPoint.h"

namespace kx {

// Requests the state machine forwards to the InputIdle state, which implements this next to its state base.
class IInputIdleRequests {
public:
    virtual ~IInputIdleRequests() = default;
    virtual void SwapBlock(std::uint32_t blockId1, std::uint32_t blockId2) = 0;
    virtual void SrcSelectSwapBlock(std::uint32_t blockId) = 0;
    virtual void SelectBlock(std::uint32_t blockId) = 0;
    virtual void SelectItem(std::uint32_t itemUID) = 0;
    virtual void CancelSelectBlockMode() = 0;
    virtual void RequestSwap(BoardPoint cell1, BoardPoint cell2) = 0;
    virtual void ExecuteItem(std::uint32_t itemUID, BoardPoint cell1, BoardPoint cell2) = 0;
    virtual void SelectSkillByGoldBox(std::int32_t price) = 0;
};

}  // namespace kx
