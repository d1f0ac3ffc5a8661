#pragma once

#include <cstdint>
#include <vector>

namespace kx {

// How the auto-play answers what a stage offers beside swaps, one rule for the game's auto-pilot and for
// the content checks that measure the stages: with no swap left it buys the gold box while the question
// still offers boxes and the player's gold pays the price (otherwise it declines, which loses the stage),
// and of the skills a gold or present box offers it takes the first.
namespace BoxOfferAdvice {

bool TakesGoldBox(std::int32_t boxesUsed, std::int32_t boxesAllowed, std::int32_t price, std::int64_t gold);
// 0 when nothing is offered.
std::uint32_t PickSkill(const std::vector<std::uint32_t>& candidates);

}  // namespace BoxOfferAdvice
}  // namespace kx
