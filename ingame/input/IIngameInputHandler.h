#pragma once

#include <cstdint>

namespace kx {

// Takes the dispatched input actions; the in-game state machine implements it.
class IIngameInputHandler {
public:
    virtual ~IIngameInputHandler() = default;
    virtual void SwapBlock(std::uint32_t sourceId, std::uint32_t targetId) = 0;
    virtual void SrcSelectSwapBlock(std::uint32_t blockId) = 0;
    virtual void SelectBlock(std::uint32_t blockId) = 0;
    virtual void SelectItem(std::uint32_t itemUID) = 0;
    virtual void CancelSelectBlockMode() = 0;
};

}  // namespace kx
