/*
 * Compares MoveEvaluator with a slow reference that really makes each swap and reads the cells
 * around it, over 3000 seeded boards per test. Each seed fills a board, a point table and a
 * session from one Draw, then a MatchFinder lists the candidate swaps. The first test compares the
 * chosen move through three routes: match groups, plain swap records and the move alone. Every
 * route gets its own random source with the same seed, so the number and order of draws are
 * compared as well. The second test leaves choosing aside and compares the total of each
 * candidate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "AutoPlayFixture.h"
#include "board/MatchFinder.h"
#include "board/ai/MoveEvaluator.h"
#include "tests/board/RandomBoards.h"

namespace kx {
namespace {

using testing::Draw;

// Totals are multiplied by this before the tie-break is added, so a tie-break below 256 cannot
// outweigh a single point: total 10 with tie-break 0 gives 2560, total 9 with 255 gives 2559.
constexpr std::int32_t kTieBreakRange = 256;

// The choice the long way: every candidate tried on the board and every cell around its match read, the
// whole list sorted stably by key, the misses and the lower totals erased from it.
class PickTheLongWay {
public:
    // Keeps references only, so the board, session, random source and table must outlive it. The
    // board is not const because Score swaps cells on it and swaps them back.
    PickTheLongWay(BoardModel& board, const IBoardRulesSession& session, IRandomSource& random,
                   const AITable& table)
        : board_(board), session_(session), random_(random), table_(table) {}

    // The order of draws is part of the result: one Range per candidate in list order, one
    // NextFloat per miss attempt, then one Next. A single candidate costs only the Next, and an
    // empty list costs nothing. The evaluator has to draw in the same way or the sources drift
    // apart.
    std::optional<MoveTally> Pick(const MatchGroupList& groups) {
        std::vector<MoveTally> tallies;
        for (const auto& group : groups) {
            // The tally keeps a bare pointer to the group, so the groups must live as long as the
            // tally that Pick returns.
            tallies.emplace_back(group.get(), &session_, table_.MissionAddBount);
        }
        if (tallies.empty()) {
            return std::nullopt;
        }
        for (MoveTally& tally : tallies) {
            Score(tally);
        }
        if (tallies.size() >= 2) {
            // Y grows downwards, so the lowest landing row is the largest To.Y. Every candidate
            // landing there gets the bonus, not just the first.
            std::int32_t lowest = tallies.front().Group->To.Y;
            for (const MoveTally& tally : tallies) {
                lowest = std::max(lowest, tally.Group->To.Y);
            }
            for (MoveTally& tally : tallies) {
                if (tally.Group->To.Y == lowest) {
                    tally.AddLowRowBonus(table_.BestYLowPosPoint);
                }
            }
            // Drawn before sorting, while the tallies still stand in candidate order; drawn later,
            // the same values would go to other candidates.
            for (MoveTally& tally : tallies) {
                tally.TieBreak = random_.Range(0, kTieBreakRange);
            }
            // Descending by key. The sort must be stable: equal keys keep the candidate order, and
            // that order decides which one a miss removes and which one the final index names.
            std::stable_sort(tallies.begin(), tallies.end(), [](const MoveTally& a, const MoveTally& b) {
                return a.GetTotal() * kTieBreakRange + a.TieBreak >
                       b.GetTotal() * kTieBreakRange + b.TieBreak;
            });
            // The rate is tested first, so a rate of 0 draws no float, and the size test comes
            // before the draw, so the last candidate is neither dropped nor drawn for. A draw
            // equal to the rate is a miss: at rate 0.3, a draw of 0.3 drops the front and 0.31
            // ends the loop.
            while (table_.MissRate > 0.0f && tallies.size() > 1 &&
                   !(random_.NextFloat(1.0f) > table_.MissRate)) {
                tallies.erase(tallies.begin());
            }
            // The front has the highest total left after the misses, since the total outranks the
            // tie-break in the key. Those with the same total stay whatever their tie-break, so
            // the tie-break affects only the order and who was missed.
            const std::int64_t best = tallies.front().GetTotal();
            std::erase_if(tallies, [best](const MoveTally& tally) { return tally.GetTotal() < best; });
        }
        // The cast to unsigned keeps a negative draw usable as an index: -1 becomes 4294967295,
        // which picks index 0 of three.
        const auto draw = static_cast<std::uint32_t>(random_.Next());
        return tallies[draw % tallies.size()];
    }

    // Adds the points for the made block, the hits and the missions to the tally. It draws nothing
    // and leaves out the low-row bonus, so the totals test can call it for one candidate at a
    // time.
    void Score(MoveTally& tally) {
        const MatchGroup& group = *tally.Group;
        if (group.CreateSpec) {
            tally.AddMadeBlock(group.CreateSpec->Level, table_.MakeBlockPoints(group.CreateSpec->Level));
        }
        // The pointers are collected before the swap, with the moving block still at From.
        // Collected afterwards, the cell at From would be the swap partner, which is not part of
        // the match.
        std::vector<BoardCell*> matched{board_.GetCell(group.From.X, group.From.Y)};
        for (const BoardPoint offset : *group.Offsets) {
            const BoardPoint p = BoardPoint::Add(group.Anchor, offset);
            matched.push_back(board_.GetCell(p.X, p.Y));
        }
        board_.SwapCells(group.From.X, group.From.Y, group.To.X, group.To.Y);
        for (const BoardCell* cell : matched) {
            // Read after the swap, so the moved block counts from its landing cell and the swap
            // partner is met where it ends up.
            const BoardPoint p = cell->Position;
            for (const BoardPoint q : {p, BoardPoint{p.X - 1, p.Y}, BoardPoint{p.X + 1, p.Y},
                                       BoardPoint{p.X, p.Y - 1}, BoardPoint{p.X, p.Y + 1}}) {
                // Nothing is remembered between matched cells: a brick touching two of them is hit
                // twice, and a matched cell is also hit as the neighbour of the next one.
                Hit(tally, q);
            }
            // Paid per matched block and outside Hit, so a colour mission counts each block of the
            // match once, however many neighbours it has.
            if (IsColourBlockType(cell->BlockType)) {
                tally.AddMissionBonus(cell->BlockType, cell->GimmickType, cell->PropType, 0);
            }
        }
        // The same swap again puts both cells back. Without it, the next candidate would be scored
        // on a board already changed.
        board_.SwapCells(group.From.X, group.From.Y, group.To.X, group.To.Y);
    }

private:
    // Adds what one hit on the cell at q is worth. At the board's edge q lies one step outside, so
    // the cell is used only after the area and null test.
    void Hit(MoveTally& tally, BoardPoint q) const {
        const BoardCell* cell = board_.GetCell(q.X, q.Y);
        if (!board_.IsInActiveArea(q.X, q.Y) || cell == nullptr) {
            return;
        }
        // These two score by ShownLevel in opposite ways: the plant at 0, the tower from 1 up. The
        // check does not ask CanBeHit, unlike the two below it.
        for (const GimmickType charged : {GimmickType::G_Powerplant, GimmickType::G_TransmissionTower}) {
            const bool scores =
                charged == GimmickType::G_Powerplant ? cell->ShownLevel == 0 : cell->ShownLevel >= 1;
            if (cell->GimmickType == charged && scores) {
                tally.AddGimmickHit(charged, table_.GimmickHitPoints(charged, PropType::None));
            }
        }
        if (cell->CanBeHit() && cell->IsHpGimmick()) {
            tally.AddGimmickHit(cell->GimmickType,
                                table_.GimmickHitPoints(cell->GimmickType, PropType::None));
        }
        // Separate from the gimmick check, so a cell that passes both adds points for its gimmick
        // and for its prop.
        if (cell->CanBeHit() && cell->HasBubbleOrIce()) {
            tally.AddPropHit(cell->PropType, table_.GimmickHitPoints(GimmickType::None, cell->PropType));
        }
    }

    BoardModel& board_;
    const IBoardRulesSession& session_;
    IRandomSource& random_;
    const AITable& table_;
};

// Tie-breaks from a few values only, so that equal keys, where list order decides, are common.
class CoarseRandom final : public IRandomSource {
public:
    // Takes the same seed as its twin on the other side of a comparison; equal seeds and equal
    // calls give equal draws.
    explicit CoarseRandom(std::uint32_t seed) : random_(seed) {}
    std::int32_t Next() override { return random_.Next(); }
    std::int32_t Range(std::int32_t min, std::int32_t max) override {
        // The cap at max - 1 keeps the result below max in a narrow range: Range(5, 6) can only
        // give 5. Each call still takes one draw from the generator underneath, so a surplus or
        // missing call shows up in the next value.
        return std::min(min + random_.Range(0, 3), max - 1);
    }
    float NextFloat(float max) override { return random_.NextFloat(max); }

private:
    testing::SeededRandom random_;
};

// Flattens a tally into one list, so that a single ASSERT_EQ compares all these parts and prints
// both sides. TieBreak is included to show that each draw went to the same candidate. The group or
// move is compared separately.
std::vector<std::int64_t> Counters(const MoveTally& tally) {
    std::vector<std::int64_t> counters{tally.TieBreak, tally.LowRowPoints, tally.MissionPoints};
    counters.insert(counters.end(), tally.MadeLevelPoints.begin(), tally.MadeLevelPoints.end());
    counters.insert(counters.end(),
                    {tally.BubblePoints, tally.IcePoints, tally.PresentBoxPoints, tally.BrickPoints,
                     tally.PowerplantPoints, tally.TransmissionTowerPoints});
    return counters;
}

// The rows are drawn in a fixed order from the shared Draw, so adding or reordering a draw changes
// the table, and the session drawn after it, for every seed.
AITable AnyTable(Draw& draw) {
    AITable table;
    // The doubled 0.0 leaves two of the five choices without any misses; 1.0 drops candidates
    // until the last-ranked one is left.
    static constexpr float kMissRates[] = {0.0f, 0.0f, 0.3f, 0.7f, 1.0f};
    table.MissRate = kMissRates[draw.Below(5)];
    table.BestYLowPosPoint = draw.Below(4) * 5;
    table.MissionAddBount = draw.Below(3) * 5;
    // Gives -5, 0, 5, 10 or 15. Such coarse steps make equal totals frequent, and the values of 0
    // and -5 cover hits that add nothing or cost points.
    const auto points = [&draw] { return draw.Below(5) * 5 - 5; };
    for (const GimmickType gimmick :
         {GimmickType::G_Brick, GimmickType::G_PresentBox, GimmickType::G_Powerplant,
          GimmickType::G_TransmissionTower, GimmickType::G_RoundWall}) {
        table.AIBlockPointDataList.push_back({points(), AIPointKind::GimmickHit,
                                              VezidErereBlockType::VezidErereBlock0, gimmick,
                                              PropType::None});
    }
    for (const PropType prop : {PropType::Ice, PropType::Bubble}) {
        table.AIBlockPointDataList.push_back({points(), AIPointKind::GimmickHit,
                                              VezidErereBlockType::VezidErereBlock0, GimmickType::None,
                                              prop});
    }
    for (std::int32_t level = 1; level <= 5; ++level) {
        table.AIBlockPointDataList.push_back({points(), AIPointKind::MakeBlock,
                                              static_cast<VezidErereBlockType>(level), GimmickType::None,
                                              PropType::None});
    }
    return table;
}

// Draws zero to three missions, each asking for a colour, a gimmick, a prop or a merge level.
// Fields a case does not set keep the defaults of FakeMission.
testing::FakeSession AnySession(Draw& draw) {
    testing::FakeSession session;
    for (std::int32_t i = draw.Below(4); i > 0; --i) {
        testing::FakeMission& mission = session.Missions.emplace_back();
        switch (draw.Below(4)) {
            case 0:
                mission.Block = static_cast<BlockType>(ToInt(BlockType::Red) + draw.Below(3));
                mission.Gimmick = GimmickType::Normal;
                break;
            case 1:
                mission.Gimmick = draw.OneIn(2) ? GimmickType::G_Brick : GimmickType::G_PresentBox;
                break;
            case 2:
                mission.Gimmick = GimmickType::Normal;
                mission.Prop = draw.OneIn(2) ? PropType::Ice : PropType::Bubble;
                break;
            default:
                mission.MergeLevel = 1 + draw.Below(4);
                break;
        }
        // Some missions are already complete, so an evaluator that paid for those would differ
        // from the reference.
        mission.Complete = draw.OneIn(3);
    }
    return session;
}

TEST(MoveChoiceOnRandomBoardsTest, ChoosesAsScoringAndSortingEveryCandidateInFull) {
    // The board, finder and evaluator are reused for all seeds, so anything left over from an
    // earlier board would show as a difference.
    BoardModel board;
    MatchFinder finder;
    MoveEvaluator evaluator;
    std::int32_t decisions = 0;
    std::int32_t scoredHits = 0;
    std::int32_t manyCandidates = 0;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        Draw draw(seed);
        testing::FillAnyBoard(board, draw);
        for (BoardCell* cell : board.Cells) {
            // 0 or 1, which covers both the scoring and the non-scoring state of power plants and
            // towers.
            cell->ShownLevel = draw.Below(2);
        }
        finder.Release();
        finder.Init(&board, nullptr);
        const AITable table = AnyTable(draw);
        const testing::FakeSession session = AnySession(draw);
        // The stale match flags as drawn decide which blocks have a move; both searches start from them.
        std::vector<std::pair<bool, bool>> flags;
        for (const BoardCell* cell : board.Cells) {
            flags.emplace_back(cell->Matched, cell->PropBroken);
        }
        finder.GetPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom());
        // Kept apart from the finder, whose next search releases its groups.
        MatchGroupList groups;
        for (const auto& group : finder.Groups()) {
            groups.push_back(std::make_unique<MatchGroup>(*group));
        }
        finder.ReleaseGroups();
        // The order of the cell pointers before any scoring; the checks against it fail if a trial
        // swap is not undone.
        const std::vector<BoardCell*> cells = board.Cells;

        // Each side owns a source with the same seed, because a shared one would be advanced by
        // the side that runs first. Even seeds use the coarse source and odd seeds the plain one.
        CoarseRandom coarseLong(seed), coarseFast(seed);
        testing::SeededRandom seededLong(seed), seededFast(seed);
        IRandomSource& longRandom = seed % 2 == 0 ? static_cast<IRandomSource&>(coarseLong) : seededLong;
        IRandomSource& fastRandom = seed % 2 == 0 ? static_cast<IRandomSource&>(coarseFast) : seededFast;
        const std::optional<MoveTally> expected =
            PickTheLongWay(board, session, longRandom, table).Pick(groups);
        evaluator.Init(&session, &board, &fastRandom, &table);
        evaluator.Evaluate(groups);
        const std::optional<MoveTally> actual = evaluator.PickBest();

        ASSERT_EQ(actual.has_value(), expected.has_value()) << "seed " << seed;
        ASSERT_EQ(board.Cells, cells) << "seed " << seed;
        // One further draw from each side: after an unequal number of draws the two sequences
        // would be out of step.
        ASSERT_EQ(fastRandom.Next(), longRandom.Next()) << "seed " << seed << ": another number of draws";

        // The same choice from the plain records the auto-play takes.
        CoarseRandom coarseFlat(seed);
        testing::SeededRandom seededFlat(seed);
        IRandomSource& flatRandom = seed % 2 == 0 ? static_cast<IRandomSource&>(coarseFlat) : seededFlat;
        // The first search may have changed these flags, so they are put back before the second
        // one. Going by index works because board.Cells was just found to be in its original
        // order.
        for (std::size_t i = 0; i < flags.size(); ++i) {
            board.Cells[i]->SetMatched(flags[i].first);
            board.Cells[i]->SetPropBroken(flags[i].second);
        }
        const SwapCandidateList swaps =
            finder.FindPossibleSwaps(board.ActiveX0, board.ActiveX1, board.ActiveY0, board.GetActiveBottom());
        evaluator.Init(&session, &board, &flatRandom, &table);
        evaluator.Evaluate(swaps);
        const std::optional<MoveTally> flat = evaluator.PickBest();
        ASSERT_EQ(flat.has_value(), expected.has_value()) << "seed " << seed;
        ASSERT_EQ(board.Cells, cells) << "seed " << seed;

        // And the move alone, as the auto-play asks for it, with the same draws.
        CoarseRandom coarseMove(seed);
        testing::SeededRandom seededMove(seed);
        IRandomSource& moveRandom = seed % 2 == 0 ? static_cast<IRandomSource&>(coarseMove) : seededMove;
        evaluator.Init(&session, &board, &moveRandom, &table);
        // Takes the same records as the flat route, with a fresh source, so PickBestMove differs
        // from PickBest only in what it returns.
        evaluator.Evaluate(swaps);
        const std::optional<SwapCandidate> move = evaluator.PickBestMove();
        ASSERT_EQ(move.has_value(), expected.has_value()) << "seed " << seed;
        // flatRandom has not been used since its PickBest, so this compares the draws of the two
        // ways of picking.
        ASSERT_EQ(moveRandom.Next(), flatRandom.Next()) << "seed " << seed << ": another number of draws";
        // The has_value checks above guarantee that actual, flat and move hold a value here too.
        if (expected) {
            ASSERT_EQ(actual->Group, expected->Group) << "seed " << seed;
            ASSERT_EQ(Counters(*actual), Counters(*expected)) << "seed " << seed;
            ASSERT_EQ(flat->Move.From, expected->Group->From) << "seed " << seed;
            ASSERT_EQ(flat->Move.To, expected->Group->To) << "seed " << seed;
            // Offsets is a pointer, so this asks for the very same pattern object from both
            // searches, not just an equal one.
            ASSERT_EQ(flat->Move.Offsets, expected->Group->Offsets) << "seed " << seed;
            ASSERT_EQ(Counters(*flat), Counters(*expected)) << "seed " << seed;
            ASSERT_EQ(move->From, expected->Group->From) << "seed " << seed;
            ASSERT_EQ(move->To, expected->Group->To) << "seed " << seed;
            ASSERT_EQ(move->Offsets, expected->Group->Offsets) << "seed " << seed;
            ++decisions;
            // Points can be negative, so hits of 5 and -5 add up to 0 and are not counted; the
            // counter can run low but not high.
            const std::int64_t hits = expected->BubblePoints + expected->IcePoints +
                                      expected->PresentBoxPoints + expected->BrickPoints +
                                      expected->PowerplantPoints + expected->TransmissionTowerPoints;
            scoredHits += hits != 0 ? 1 : 0;
            manyCandidates += groups.size() > 2 ? 1 : 0;
        }
    }
    // The comparison means something only where moves are chosen among many and hits are scored.
    EXPECT_GT(decisions, 1000);
    EXPECT_GT(scoredHits, 100);
    EXPECT_GT(manyCandidates, 500);
}

// Each candidate's total against the tally of trying it on the board and reading every cell around it.
TEST(MoveChoiceOnRandomBoardsTest, TotalsAreThoseOfTryingEachMoveOnTheBoard) {
    // Only Total is read here and nothing is picked, so the low-row bonus, tie-breaks and misses
    // play no part.
    BoardModel board;
    MatchFinder finder;
    MoveEvaluator evaluator;
    testing::SeededRandom random;
    std::int32_t totals = 0;
    std::int32_t withHits = 0;
    // Boards where no candidate hits anything: among them those where no cell scores when hit, whose
    // candidates are totalled from their matched cells alone.
    std::int32_t boardsWithoutHits = 0;
    for (std::uint32_t seed = 1; seed <= 3000; ++seed) {
        Draw draw(seed);
        testing::FillAnyBoard(board, draw);
        for (BoardCell* cell : board.Cells) {
            cell->ShownLevel = draw.Below(2);
        }
        finder.Release();
        finder.Init(&board, nullptr);
        const AITable table = AnyTable(draw);
        const testing::FakeSession session = AnySession(draw);
        // Every swap of the board, not only the window's, so that moves at its edges are scored too.
        const MatchGroupList& groups = finder.GetPossibleSwaps(0, board.SizeX, 0, board.SizeY);
        // groups refers to the finder's own list, which must stay filled until the last candidate
        // has been compared.
        evaluator.Init(&session, &board, &random, &table);
        evaluator.Evaluate(groups);
        PickTheLongWay longWay(board, session, random, table);
        std::int32_t boardHits = 0;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            // A new tally for each candidate, because Score adds to what is already there.
            MoveTally expected(groups[i].get(), &session, table.MissionAddBount);
            longWay.Score(expected);
            ASSERT_EQ(evaluator.Total(i), expected.GetTotal()) << "seed " << seed << " candidate " << i;
            ++totals;
            const std::int64_t hits = expected.BubblePoints + expected.IcePoints + expected.PresentBoxPoints +
                                      expected.BrickPoints + expected.PowerplantPoints +
                                      expected.TransmissionTowerPoints;
            withHits += hits != 0 ? 1 : 0;
            boardHits += hits != 0 ? 1 : 0;
        }
        // A board without candidates is not counted, since it would say nothing about scoring.
        boardsWithoutHits += !groups.empty() && boardHits == 0 ? 1 : 0;
        finder.ReleaseGroups();
    }
    EXPECT_GT(totals, 10000);
    EXPECT_GT(withHits, 1000);
    EXPECT_GT(boardsWithoutHits, 100);
}

}  // namespace
}  // namespace kx
