#pragma once

#include <cstdint>

namespace kx {

// Stored packed in the resume record; never renumber.
enum class IngameCommandType : std::int32_t {
    SwapBlock = 0,
    UseGoldBox = 1,
    UsePresentBox = 2,
    UseItem = 3,
    BuyItemConsumeItemShop = 4,
    BuyItemCashShop = 5,
    Revival = 6,
};

}  // namespace kx
