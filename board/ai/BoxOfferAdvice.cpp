/*
 * Two rules without state; gold equal to the price is enough, so with 1 of 2 boxes used, price 100
 * and gold 100 the box is taken.
 */
#include "board/ai/BoxOfferAdvice.h"

namespace kx::BoxOfferAdvice {

bool TakesGoldBox(std::int32_t boxesUsed, std::int32_t boxesAllowed, std::int32_t price, std::int64_t gold) {
    return boxesUsed < boxesAllowed && gold >= price;
}

std::uint32_t PickSkill(const std::vector<std::uint32_t>& candidates) {
    return candidates.empty() ? 0 : candidates.front();
}

}  // namespace kx::BoxOfferAdvice
