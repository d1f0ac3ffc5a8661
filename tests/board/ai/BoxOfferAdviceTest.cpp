/*
 * Pins two static decisions of BoxOfferAdvice on plain values: buying another box with gold, and
 * picking one of the offered skills.
 */
#include <gtest/gtest.h>

#include "board/ai/BoxOfferAdvice.h"

namespace kx {
namespace {

struct GoldBoxCase {
    const char* why;
    std::int32_t used;
    std::int32_t allowed;
    std::int32_t price;
    std::int64_t gold;
    bool takes;
};

TEST(BoxOfferAdviceTest, AGoldBoxIsBoughtOnlyWhileTheQuestionOffersOneAndTheGoldPaysForIt) {
    // Each refused row fails on one side only: 399 gold misses a price of 400 by one, while 4 used
    // of 4 allowed refuses even a price of 0.
    const GoldBoxCase cases[] = {
        {"first box, gold to spare", 0, 4, 100, 500, true},
        {"the gold just pays", 2, 4, 400, 400, true},
        {"a coin short", 2, 4, 400, 399, false},
        {"every box used", 4, 4, 0, 100000, false},
        {"no box on offer at all", 0, 0, 0, 100000, false},
    };
    for (const GoldBoxCase& c : cases) {
        EXPECT_EQ(BoxOfferAdvice::TakesGoldBox(c.used, c.allowed, c.price, c.gold), c.takes) << c.why;
    }
}

TEST(BoxOfferAdviceTest, TheFirstOfferedSkillIsTakenAndNothingWhenNoneIsOffered) {
    EXPECT_EQ(BoxOfferAdvice::PickSkill({7, 3, 9}), 7u);
    EXPECT_EQ(BoxOfferAdvice::PickSkill({}), 0u);
}

}  // namespace
}  // namespace kx
