/*
 * Drives AutoPlayController on small boards drawn from rows of letters, with a real MatchFinder
 * and a fake input that records the queued swaps. Build must come before InitController, because
 * it fills the board and binds the finder that the controller is then given. Tests look at the
 * advisors through Advisors(), ask EvaluateAdvisors whether one wants to act, and let StepAdvisors
 * queue the move. The result is read from the input as a pair of block ids. Several cases also
 * require that the finder holds no groups afterwards.
 */
#include "board/ai/AutoPlayController.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "AutoPlayFixture.h"
#include "board/MatchFinder.h"

namespace kx {
namespace {

// The controller is declared last and so destroyed first, while the members whose addresses it was
// given still exist.
class AutoPlayControllerTest : public ::testing::Test {
protected:
    // Reseeding with a fixed value makes the random sequence start alike after every Build.
    void Build(const std::vector<std::string>& rows) {
        testing::FillBoard(board, rows);
        finder.Init(&board, nullptr);
        random.Init(7);
    }
    void InitController(bool withSkill = true, bool withBlock = true) {
        controller.Init({&session, &board, &random, &finder, &input, &table}, withSkill, withBlock);
    }
    // Reads the size before releasing the groups, and releases them so that none are left over for
    // the tests that expect an empty finder.
    std::size_t PossibleSwapCount() {
        const std::size_t count =
            finder.GetPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom())
                .size();
        finder.ReleaseGroups();
        return count;
    }

    BoardModel board;
    MatchFinder finder;
    testing::SeededRandom random;
    testing::FakeSession session;
    testing::FakeInput input;
    AITable table;
    AutoPlayController controller;
};

// One swap: the red at (3, 0) moves onto the green at (2, 0).
const std::vector<std::string> kOneSwap = {"RRGR", "PYSP", "SGPY"};

TEST_F(AutoPlayControllerTest, AsksTheSkillAdvisorFirstThenTheBlockAdvisor) {
    // Enabled is already true before the first Init.
    EXPECT_TRUE(controller.Enabled);
    Build(kOneSwap);
    InitController();
    ASSERT_EQ(controller.Advisors().size(), 2u);
    EXPECT_EQ(controller.Advisors()[0]->GetKind(), AdvisorKind::Skill);
    EXPECT_EQ(controller.Advisors()[1]->GetKind(), AdvisorKind::Block);
    controller.Release();
    EXPECT_TRUE(controller.Advisors().empty());
}

TEST_F(AutoPlayControllerTest, OnlyTheBlockAdvisorWantsToAct) {
    Build(kOneSwap);
    // With the skill advisor alone nothing acts, though the board does have a swap.
    InitController(true, false);
    EXPECT_FALSE(controller.EvaluateAdvisors());
    EXPECT_FALSE(controller.StepAdvisors());
    // This Init follows the previous one with no Release between them, and the new choice of
    // advisors must take effect.
    InitController(true, true);
    EXPECT_TRUE(controller.EvaluateAdvisors());
    EXPECT_TRUE(finder.Groups().empty());
}

TEST_F(AutoPlayControllerTest, QueuesTheOnlyPossibleSwap) {
    Build(kOneSwap);
    // Confirms the premise: with a single swap on the board, the random source cannot change which
    // one is queued.
    ASSERT_EQ(PossibleSwapCount(), 1u);
    // Copies the cell pointers, so the last check shows that no cell changed its slot: the move is
    // queued, not carried out on the board.
    const std::vector<BoardCell*> before = board.Cells;
    InitController();
    ASSERT_TRUE(controller.EvaluateAdvisors());
    ASSERT_TRUE(controller.StepAdvisors());
    ASSERT_EQ(input.Swaps.size(), 1u);
    // The first id is the block that moves and the second the one it lands on. Moving the red from
    // column 3 to column 2 makes RRR in columns 0 to 2.
    EXPECT_EQ(input.Swaps[0].first, board.GetCell(3, 0)->BlockId);
    EXPECT_EQ(input.Swaps[0].second, board.GetCell(2, 0)->BlockId);
    EXPECT_TRUE(finder.Groups().empty());
    EXPECT_EQ(board.Cells, before);
}

TEST_F(AutoPlayControllerTest, DoesNothingWithoutAPossibleSwapInTheActiveWindow) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::int32_t activeRows;
    };
    // In the second case the swap RRGR lies in row 2, while two active rows cover just rows 0 and
    // 1.
    const Case cases[] = {
        {"no swap on the board", {"RGPY", "GPYS", "PYSR"}, 3},
        {"swap only below the window", {"RGPY", "GPYS", "RRGR"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.rows);
        board.SetActiveWindow(0, 0, 0, c.activeRows);
        InitController();
        EXPECT_FALSE(controller.StepAdvisors());
        EXPECT_TRUE(input.Swaps.empty());
        EXPECT_TRUE(finder.Groups().empty());
    }
}

// A controller released and set up again, as the next stage's player takes it, asks exactly the advisors the
// new set-up names, in order, and they act on the new board.
TEST_F(AutoPlayControllerTest, SetUpAgainAfterAReleaseAsksOnlyTheAdvisorsNamedNow) {
    struct SetUp {
        bool withSkill;
        bool withBlock;
        std::vector<AdvisorKind> kinds;
    };
    // Each set-up differs from the one before it, so an advisor left over from the previous round
    // would show up in the kinds.
    const SetUp setUps[] = {
        {true, true, {AdvisorKind::Skill, AdvisorKind::Block}},
        {false, true, {AdvisorKind::Block}},
        {true, false, {AdvisorKind::Skill}},
        {true, true, {AdvisorKind::Skill, AdvisorKind::Block}},
        {false, false, {}},
        {true, true, {AdvisorKind::Skill, AdvisorKind::Block}},
    };
    for (std::size_t i = 0; i < std::size(setUps); ++i) {
        SCOPED_TRACE("set-up " + std::to_string(i));
        const SetUp& setUp = setUps[i];
        Build(kOneSwap);
        // The input outlives the rounds, so old swaps must go or the count below would add up.
        input.Swaps.clear();
        InitController(setUp.withSkill, setUp.withBlock);
        std::vector<AdvisorKind> kinds;
        for (const auto& advisor : controller.Advisors()) {
            kinds.push_back(advisor->GetKind());
        }
        EXPECT_EQ(kinds, setUp.kinds);
        // The skill advisor never acts on this board, so the outcome depends on the block advisor
        // alone.
        EXPECT_EQ(controller.StepAdvisors(), setUp.withBlock);
        EXPECT_EQ(input.Swaps.size(), setUp.withBlock ? 1u : 0u);
        controller.Release();
        EXPECT_TRUE(controller.Advisors().empty());
        EXPECT_FALSE(controller.StepAdvisors());
    }
}

// Advisors set aside keep their binding only for the pieces they were bound to: set up again for another
// stage's board, finder and input, each set-up's move goes through its own input, from its own board.
TEST_F(AutoPlayControllerTest, SetUpAgainForOtherPiecesActsThroughThoseOnly) {
    Build(kOneSwap);
    // Its one swap: the red at (0, 0) moves onto the green at (1, 0).
    BoardModel otherBoard;
    // The move gives RRR in columns 1 to 3, at other coordinates than the fixture board's swap, so
    // a move taken from the wrong board is noticed.
    testing::FillBoard(otherBoard, {"RGRR", "PYSP", "SGPY"});
    MatchFinder otherFinder;
    otherFinder.Init(&otherBoard, nullptr);
    testing::FakeInput otherInput;
    struct SetUp {
        bool other;
        bool withSkill;
    };
    // From one entry to the next exactly one thing changes, either the pieces or the skill
    // advisor. Both reuse with the same pieces and a switch to other ones are therefore covered.
    const SetUp setUps[] = {{false, true},  {true, true},  {true, false},
                            {false, false}, {false, true}, {true, true}};
    for (std::size_t i = 0; i < std::size(setUps); ++i) {
        SCOPED_TRACE("set-up " + std::to_string(i));
        const SetUp& setUp = setUps[i];
        BoardModel& usedBoard = setUp.other ? otherBoard : board;
        testing::FakeInput& usedInput = setUp.other ? otherInput : input;
        input.Swaps.clear();
        otherInput.Swaps.clear();
        controller.Init(
            {&session, &usedBoard, &random, setUp.other ? &otherFinder : &finder, &usedInput, &table},
            setUp.withSkill, true);
        ASSERT_TRUE(controller.StepAdvisors());
        ASSERT_EQ(usedInput.Swaps.size(), 1u);
        EXPECT_TRUE((setUp.other ? input : otherInput).Swaps.empty());
        const BoardPoint moved = setUp.other ? BoardPoint{0, 0} : BoardPoint{3, 0};
        const BoardPoint onto = setUp.other ? BoardPoint{1, 0} : BoardPoint{2, 0};
        EXPECT_EQ(usedInput.Swaps[0].first, usedBoard.GetCell(moved.X, moved.Y)->BlockId);
        EXPECT_EQ(usedInput.Swaps[0].second, usedBoard.GetCell(onto.X, onto.Y)->BlockId);
        // The last set-up points at locals that are destroyed before the fixture's controller, so
        // the release happens while they still exist.
        controller.Release();
    }
}

TEST_F(AutoPlayControllerTest, OffersOnlyTheSwapInsideTheWindow) {
    // Row 2 offers a second swap, the green at (3, 2) onto the purple at (2, 2), but the two-row
    // window shuts it out.
    Build({"RRGR", "PYSP", "GGPG"});
    board.SetActiveWindow(0, 0, 0, 2);
    InitController();
    ASSERT_TRUE(controller.StepAdvisors());
    ASSERT_EQ(input.Swaps.size(), 1u);
    EXPECT_EQ(input.Swaps[0].first, board.GetCell(3, 0)->BlockId);
    EXPECT_EQ(input.Swaps[0].second, board.GetCell(2, 0)->BlockId);
}

}  // namespace
}  // namespace kx
