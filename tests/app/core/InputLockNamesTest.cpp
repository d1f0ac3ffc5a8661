/*
 * Checks that a set of held names answers true just when a call changes it. Each parameterised
 * case replays a list of takes and give-backs on a fresh object, comparing the answer to every
 * call on the way and the total at the end. A separate test covers emptying the set in one go.
 */
#include "app/core/input/InputLockNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kx {
namespace {

enum class Step { Take, GiveBack };

struct Call {
    Step step;
    std::string name;
    bool expected;
};

struct NamesCase {
    const char* title;
    std::vector<Call> calls;
    int32_t total;
};

void PrintTo(const NamesCase& names, std::ostream* out) {
    *out << names.title;
}

class InputLockNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(InputLockNamesTest, AnswersEachCallAndKeepsTheTotal) {
    InputLockNames names;
    for (const Call& call : GetParam().calls) {
        const bool result = call.step == Step::Take ? names.Take(call.name) : names.GiveBack(call.name);
        EXPECT_EQ(result, call.expected) << call.name;
    }
    EXPECT_EQ(names.Total(), GetParam().total);
}

// The lambda makes each title part of a test's name, so titles must be unique and hold no spaces
// or punctuation. In "GiveBackOnce" the total goes 0, 1, 0 and then stays at 0, because the second
// give-back is refused.
INSTANTIATE_TEST_SUITE_P(
    Sequences, InputLockNamesTest,
    ::testing::Values(
        NamesCase{"TakeOnce", {{Step::Take, "A", true}}, 1},
        NamesCase{"TakeTwice", {{Step::Take, "A", true}, {Step::Take, "A", false}}, 1},
        NamesCase{"GiveBackOnce",
                  {{Step::Take, "A", true}, {Step::GiveBack, "A", true}, {Step::GiveBack, "A", false}},
                  0},
        NamesCase{"ForeignName", {{Step::Take, "A", true}, {Step::GiveBack, "B", false}}, 1},
        NamesCase{"NeverTaken", {{Step::GiveBack, "A", false}}, 0},
        NamesCase{"TakeAgainAfterGivingBack",
                  {{Step::Take, "A", true}, {Step::GiveBack, "A", true}, {Step::Take, "A", true}},
                  1},
        NamesCase{"TwoNames", {{Step::Take, "A", true}, {Step::Take, "B", true}}, 2}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(InputLockNamesClearTest, ForgetsEveryName) {
    InputLockNames names;
    names.Take("A");
    names.Take("B");
    names.Clear();
    EXPECT_EQ(names.Total(), 0);
    EXPECT_FALSE(names.IsHeld("A"));
    // Taking "A" again must succeed; a Clear() that reset the total but kept the names would fail
    // here.
    EXPECT_TRUE(names.Take("A"));
}

}  // namespace
}  // namespace kx
