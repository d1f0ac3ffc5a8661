#pragma once

#include <cstdint>

namespace kx {

// Where the auto-play hands its move; the in-game layer queues it as a swap input action (SwapBlock mode,
// the two block ids in this order, third argument 0), which the input state then handles like a hand-made
// swap.
class IAutoPlayInput {
public:
    virtual ~IAutoPlayInput() = default;

    virtual void QueueSwapBlock(std::uint32_t fromBlockId, std::uint32_t toBlockId) = 0;
};

}  // namespace kx
