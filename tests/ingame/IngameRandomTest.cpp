/*
 * Checks the subtractive number generator against fixed draws, then the IngameRandom wrapper
 * against that generator. Most tests build two objects from one seed, drive one through a bulk or
 * wrapped call and the other through single draws, and compare both results. A further Next on
 * each side then shows whether both consumed the same stretch of the sequence, so a call that
 * draws too much or too little fails even when its own values are right. Init must come before
 * drawing; an object without a generator has to give fixed fallback answers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ingame/IngameRandom.h"

namespace kx {
namespace {

struct SequenceCase {
    std::int32_t seed;
    std::vector<std::int32_t> first;
};

// Seeds 1 and -1 share one row of values because the sign is dropped. Seeds 0 and the largest
// int32 agree on three draws and differ only in the third, 1649316166 against 1649316172, so a
// single draw can't tell them apart.
TEST(SubtractiveGenerator, FirstDrawsOfKnownSeeds) {
    const SequenceCase cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031}},
        {1, {534011718, 237820880, 1002897798, 1657007234}},
        {-1, {534011718, 237820880, 1002897798, 1657007234}},
        {42, {1434747710, 302596119, 269548474, 1122627734}},
        {std::numeric_limits<std::int32_t>::max(), {1559595546, 1755192844, 1649316172, 1198642031}},
    };
    for (const auto& c : cases) {
        SubtractiveGenerator generator(c.seed);
        for (const std::int32_t expected : c.first) {
            EXPECT_EQ(generator.Next(), expected) << "seed " << c.seed;
        }
    }
}

TEST(SubtractiveGenerator, NegativeSeedsMirrorPositiveOnes) {
    SubtractiveGenerator minus5(-5), plus5(5);
    // The lowest int32 has no positive counterpart, so it can't simply be negated; it must give
    // the sequence of the highest one.
    SubtractiveGenerator lowest(std::numeric_limits<std::int32_t>::min());
    SubtractiveGenerator highest(std::numeric_limits<std::int32_t>::max());
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(minus5.Next(), plus5.Next());
        ASSERT_EQ(lowest.Next(), highest.Next());
    }
}

TEST(SubtractiveGenerator, FirstDrawOfASeedIsWhatItsGeneratorDrawsFirst) {
    std::vector<std::int32_t> seeds = {0,
                                       1,
                                       -1,
                                       42,
                                       0xBCDE,
                                       std::numeric_limits<std::int32_t>::max(),
                                       std::numeric_limits<std::int32_t>::min()};
    // A spread over the whole range, as the clock's ticks give them.
    for (std::int64_t seed = 7; seed < std::numeric_limits<std::int32_t>::max(); seed += 2147483 * 3) {
        seeds.push_back(static_cast<std::int32_t>(seed));
        seeds.push_back(static_cast<std::int32_t>(-seed));
    }
    for (const std::int32_t seed : seeds) {
        SubtractiveGenerator generator(seed);
        EXPECT_EQ(SubtractiveGenerator::FirstDrawOf(seed), generator.Next()) << "seed " << seed;
    }
}

TEST(IngameRandom, SeedZeroTakesTheLowBitsOfTheLocalTicks) {
    // The clock is passed in, so the seed is predictable: of 0x123456789ABCDE only the low 16
    // bits, 0xBCDE, are kept.
    IngameRandom random([] { return std::int64_t{0x123456789ABCDE}; });
    EXPECT_TRUE(random.IsReady());
    random.Init(0);
    EXPECT_EQ(random.Seed(), 0xBCDE);
    SubtractiveGenerator expected(0xBCDE);
    EXPECT_EQ(random.Next(), expected.Next());
    // A seed other than zero is taken as it is, sign included, and a second Init replaces the
    // first seed.
    random.Init(-7);
    EXPECT_EQ(random.Seed(), -7);
}

TEST(IngameRandom, SeedZeroCanStillComeOutAsZero) {
    // The low 16 bits of 0x10000 are all zero, so the clock yields seed 0 again. That is accepted
    // as an ordinary seed and gives the first draw listed for seed 0 above.
    IngameRandom random([] { return std::int64_t{0x10000}; });
    random.Init(0);
    EXPECT_EQ(random.Seed(), 0);
    EXPECT_EQ(random.Next(), 1559595546);
}

TEST(IngameRandom, DegenerateRangesAnswerMinWithoutDrawing) {
    IngameRandom random;
    random.Init(1);
    // Equal bounds, reversed bounds, a negative min and a negative max each answer min.
    EXPECT_EQ(random.Range(3, 3), 3);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(-1, 4), -1);
    EXPECT_EQ(random.Range(2, -4), 2);
    // This is still the first draw of seed 1, which proves that the four calls before it left the
    // sequence alone.
    EXPECT_EQ(random.Next(), 534011718);
    // The second draw, 237820880, leaves remainder 0 over the span of 10, so the value here is 10.
    EXPECT_EQ(random.Range(10, 20), 10 + 237820880 % 10);
}

TEST(IngameRandom, NextFloatScalesTheRawDraw) {
    IngameRandom random;
    random.Init(42);
    // The draw is scaled by 1 / 2^31 and then by the maximum, about 0.668 * 3 = 2.004. The
    // comparison is exact, so a different order of the float operations could break it by a
    // last-bit rounding.
    const float expected = static_cast<float>(1434747710) * (1.0f / 2147483648.0f) * 3.0f;
    EXPECT_EQ(random.NextFloat(3.0f), expected);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.NextFloat(1.0f);
        ASSERT_GE(value, 0.0f);
        // The upper bound is inclusive: a draw close to 2^31 rounds up to 2^31 when it becomes a
        // float, and the quotient is then exactly 1.
        ASSERT_LE(value, 1.0f);
    }
}

TEST(IngameRandom, EqualSeedsAndEqualDrawsStayEqual) {
    IngameRandom a, b;
    a.Init(20240611);
    b.Init(20240611);
    for (int i = 0; i < 300; ++i) {
        switch (i % 3) {
            case 0:
                ASSERT_EQ(a.Next(), b.Next());
                break;
            case 1:
                // Here i is at least 1, so the range is never the degenerate one that draws
                // nothing.
                ASSERT_EQ(a.Range(0, i), b.Range(0, i));
                break;
            default:
                ASSERT_EQ(a.NextFloat(2.5f), b.NextFloat(2.5f));
                break;
        }
    }
}

// A batch of draws is the same values, drawn from the same place in the sequence, as that many Range calls:
// small and large spans, a span of one, the widest span, and the degenerate ranges that draw nothing.
TEST(IngameRandom, DrawsABatchAsThatManyRangeCalls) {
    struct Case {
        std::int32_t min;
        std::int32_t max;
    };
    const Case cases[] = {{0, 1},          {0, 2},          {0, 5}, {3, 10}, {0, 55}, {7, 1000003},
                          {0, 2147483647}, {1, 2147483647}, {4, 4}, {5, 2},  {-1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + " .. " + std::to_string(c.max));
        IngameRandom batch, single;
        batch.Init(424242);
        single.Init(424242);
        std::vector<std::int32_t> drawn(257);
        batch.DrawRanges(c.min, c.max, drawn);
        for (const std::int32_t value : drawn) {
            ASSERT_EQ(value, single.Range(c.min, c.max));
        }
        // Equal values alone would not show a batch that drew ahead; the next draw does.
        EXPECT_EQ(batch.Next(), single.Next());
    }
    IngameRandom released;
    // Filled with 9 first, so the expected 2s show that each entry is overwritten with min even
    // without a generator.
    std::vector<std::int32_t> drawn(3, 9);
    released.DrawRanges(2, 8, drawn);
    EXPECT_EQ(drawn, std::vector<std::int32_t>(3, 2));
}

// A shuffle by exchanges trades the same entries, drawn from the same place in the sequence, as pairs of
// Range calls: one entry, a few, many, more exchanges than a batch holds, none, and without a generator.
TEST(IngameRandom, ShufflesByExchangesAsPairsOfRangeCalls) {
    struct Case {
        std::size_t entries;
        std::int32_t exchanges;
    };
    const Case cases[] = {{1, 5}, {2, 1}, {5, 100}, {6, 50}, {37, 129}, {128, 300}, {5, 0}, {0, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries, " + std::to_string(c.exchanges) + " exchanges");
        IngameRandom fast, single;
        fast.Init(31337);
        single.Init(31337);
        std::vector<std::uint32_t> order(c.entries);
        for (std::size_t i = 0; i < order.size(); ++i) {
            order[i] = static_cast<std::uint32_t>(i);
        }
        std::vector<std::uint32_t> expected = order;
        fast.ShuffleByExchanges(order, c.exchanges);
        const auto count = static_cast<std::int32_t>(expected.size());
        // An empty list must not draw. Range(0, 0) would also answer 0, which is no valid index
        // into an empty vector.
        for (std::int32_t n = 0; n < c.exchanges && count > 0; ++n) {
            // The two draws are separate statements because their order matters: as arguments of
            // one call they could be evaluated either way round.
            const auto i = static_cast<std::size_t>(single.Range(0, count));
            const auto j = static_cast<std::size_t>(single.Range(0, count));
            std::swap(expected[i], expected[j]);
        }
        EXPECT_EQ(order, expected);
        EXPECT_EQ(fast.Next(), single.Next());
    }
    IngameRandom released;
    std::vector<std::uint32_t> order = {0, 1, 2};
    released.ShuffleByExchanges(order, 10);
    EXPECT_EQ(order, (std::vector<std::uint32_t>{0, 1, 2}));
}

// Skipping leaves the sequence where that many single draws would, across the table's wrap-around too.
TEST(IngameRandom, SkipsToWhereThatManyDrawsWouldLeaveIt) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{34}, std::size_t{55},
                                    std::size_t{100}, std::size_t{301}}) {
        SCOPED_TRACE(count);
        IngameRandom skipped, drawn;
        skipped.Init(777);
        drawn.Init(777);
        // One draw on both sides first, so that skipping starts from inside the sequence and not
        // from a freshly seeded generator.
        drawn.Next();
        skipped.Next();
        skipped.Skip(count);
        for (std::size_t i = 0; i < count; ++i) {
            drawn.Next();
        }
        for (int i = 0; i < 60; ++i) {
            ASSERT_EQ(skipped.Next(), drawn.Next());
        }
    }
    IngameRandom released;
    released.Skip(5);
    EXPECT_EQ(released.Next(), 0);
}

TEST(IngameRandom, ServesTheBoardThroughItsRandomSource) {
    IngameRandom random;
    random.Init(5);
    // The interface refers to the same object, so draws through it advance the same sequence.
    // After Release the reference stays valid and Next answers 0.
    IRandomSource& source = random;
    SubtractiveGenerator expected(5);
    EXPECT_EQ(source.Next(), expected.Next());
    random.Release();
    EXPECT_FALSE(random.HasGenerator());
    EXPECT_EQ(source.Next(), 0);
}

}  // namespace
}  // namespace kx
