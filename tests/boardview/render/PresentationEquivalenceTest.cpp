/*
 * Plays the same stage twice, first headless and then with the real render manager, and requires
 * the same board after every move and the same final score. The headless run picks its swaps with
 * FirstSwap and records them; the presented run replays that list, so a difference must come from
 * the presentation. Play() drives one run: it lets the stage settle, adds a swap, waits until it
 * is logged, lets the turn play out and dumps the board. The presented run also checks that the
 * actors stand on their cells and that no turn takes too long.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>

#include "board/MatchFinder.h"
#include "board/directs/IRenderManager.h"
#include "boardview/actors/IngameBlockActor.h"
#include "ingame/session/IngameSessionInfo.h"
#include "tests/boardview/render/PresentedStageFixture.h"

namespace kx::testing {
namespace {

// Used both as the step of the backend and to add up the seconds of a turn, so the measured times
// match the game clock.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kMoves = 8;
// A turn may wait on the presentation for this long at most.
constexpr float kMaxTurnSeconds = 6.0f;

std::unique_ptr<KXGenDataInfo> SpawnRow(BlockType type) {
    auto row = std::make_unique<KXGenDataInfo>();
    row->BlockType = type;
    // Every colour gets the same rate, so none is favoured when new blocks are made.
    row->Rate = 1;
    return row;
}

// The boards played: colours only with two unusable cells (blocks slide past them diagonally), and a
// board cut by an unusable row that every column crosses through a portal, with bricks at the bottom.
enum class StageShape { Diagonals, PortalsAndBricks };

class PresentationEquivalenceTest : public ::testing::TestWithParam<StageShape> {
protected:
    void SetUp() override {
        engine::Time::Reset();
        SingletonHelper<IBlockViewSource>::SetInstance(&views);
        // The number is only the key under which the stage is added to the tables and then looked
        // up again in BuildStage.
        BuildStage(3101, GetParam());
    }
    void TearDown() override {
        SingletonHelper<IBlockViewSource>::SetInstance(nullptr);
        engine::Time::Reset();
    }

    // A colour pattern without a line of three, a spawn point over every column and a mission that is never
    // reached.
    void BuildStage(std::uint32_t uid, StageShape shape) {
        static constexpr BlockType kColours[] = {BlockType::Red, BlockType::Green, BlockType::Purple,
                                                 BlockType::Yellow, BlockType::Sky};
        const bool portals = shape == StageShape::PortalsAndBricks;
        const std::int32_t sizeX = portals ? 8 : 7;
        const std::int32_t sizeY = portals ? 9 : 8;
        const int colourCount = portals ? 4 : 5;
        KXStageData& stage = tables.AddStage(uid, sizeX, sizeY);
        for (auto& cell : stage.LayerData->BlockList) {
            // Neighbours differ by 1 sideways and by 2 downward, and neither is a multiple of 4 or
            // 5, so two equal colours never touch. With four colours, column 0 reads 0, 2, 0, 2
            // from the top.
            cell->BlockType = kColours[(cell->X + 2 * cell->Y) % colourCount];
            cell->BlockTypeExt = GimmickType::Normal;
            if (!portals && ((cell->X == 2 && cell->Y == 4) || (cell->X == 5 && cell->Y == 3))) {
                cell->BlockType = BlockType::Unusable;
            }
            if (portals && cell->Y == 4) {
                // The whole row is closed, so a block can reach the lower part only through the
                // portals added below.
                cell->BlockType = BlockType::Unusable;
            }
            // The bricks replace the colours of columns 1, 3, 5 and 7, leaving a coloured block
            // between any two of them.
            if (portals && cell->Y == 7 && cell->X % 2 == 1) {
                cell->BlockType = BlockType::Gimmick;
                cell->BlockTypeExt = GimmickType::G_Brick;
                cell->HP = 1;
            }
        }
        if (portals) {
            for (std::int32_t x = 0; x < sizeX; ++x) {
                auto link = std::make_unique<KXLayerPortalInfo>();
                // Each link leads from row 3 to row 5 of the same column, straight across the
                // closed row 4.
                link->SrcCoordX = x;
                link->SrcCoordY = 3;
                link->DestCoordX = x;
                link->DestCoordY = 5;
                stage.LayerData->PortalList.push_back(std::move(link));
            }
        }
        auto round = std::make_unique<KXStageRoundData>();
        // One round as high as the board, so the window doesn't have to move to further rows
        // during play.
        round->Height = sizeY;
        for (int i = 0; i < colourCount; ++i) {
            // Only the colours used in the pattern are spawned, so refills bring no new kind onto
            // the board.
            round->GenList.push_back(SpawnRow(kColours[i]));
        }
        for (std::int32_t x = 0; x < sizeX; ++x) {
            auto supply = std::make_unique<KXSupplyInfo>();
            supply->X = x;
            supply->SupplyType = SupplyType::Normal;
            round->SupplyList.push_back(std::move(supply));
        }
        auto mission = std::make_unique<KXRoundMissionData>();
        // Far more red blocks than eight moves are meant to clear, so the stage doesn't end during
        // the run.
        mission->Count = 999;
        mission->BlockType = BlockType::Red;
        round->MissionDataList.push_back(std::move(mission));
        stage.StageRoundDataList.push_back(std::move(round));
        params.FieldLevel = 1;
        params.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        // A failed assertion leaves only this function, so it stands last, with nothing after it
        // that would use unfilled parameters.
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, uid));
    }

    // All three conditions are needed. The state machine may be back at input while blocks still
    // fall or directs still play, and the session may hold directs that haven't reached the render
    // manager yet.
    static bool Settled(PresentedStage& stage) {
        IngameLogicController& c = stage.controller;
        return c.Machine()->GetCurrentStateId() == IngameState::InputIdle && !c.RenderManager().IsBusy() &&
               !c.Session().HasPendingDirects();
    }

    // Frames until the turn is back at input with nothing playing; the game time it took.
    float RunUntilSettled(PresentedStage& stage) {
        float seconds = 0.0f;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            backend.Step(1);
            stage.controller.TickFrame();
            seconds += static_cast<float>(kFrame);
            if (Settled(stage)) {
                return seconds;
            }
        }
        ADD_FAILURE() << "the turn never settled";
        return seconds;
    }

    // The first swap the rules accept, from the bottom row up (so refills cross the whole board), right then
    // down.
    static std::optional<std::pair<BoardPoint, BoardPoint>> FirstSwap(IngameLogicController& c) {
        const BoardModel& board = c.Board();
        for (std::int32_t y = board.ActiveY1 - 1; y >= board.ActiveY0; --y) {
            for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
                // Trying only the right and lower neighbour still meets each pair once: the swap
                // of (2, 5) and (3, 5) is tried from (2, 5) and not again from (3, 5).
                for (const BoardPoint other : {BoardPoint{x + 1, y}, BoardPoint{x, y + 1}}) {
                    if (!board.IsInActiveArea(other.X, other.Y)) {
                        continue;
                    }
                    if (c.Finder().CanSwapMatch({x, y}, other) || c.Finder().CanSwapMerge({x, y}, other)) {
                        return std::make_pair(BoardPoint{x, y}, other);
                    }
                }
            }
        }
        return std::nullopt;
    }

    static void Swap(IngameLogicController& c, BoardPoint from, BoardPoint to) {
        // The action names blocks by id, and the ids are read from the cells at this moment, so
        // the board must be settled when a swap is added.
        c.InputActions().Add(IngameInputAction::Create(SelectMode::SwapBlock,
                                                       c.Board().GetCell(from.X, from.Y)->BlockId,
                                                       c.Board().GetCell(to.X, to.Y)->BlockId, 0));
    }

    // Once a turn has settled every block of the window is drawn by its own actor, standing on its cell.
    static void ExpectActorsOnTheirCells(PresentedStage& stage, int move) {
        const BoardModel& board = stage.controller.Board();
        for (std::int32_t y = board.ActiveY0; y < board.ActiveY1; ++y) {
            for (std::int32_t x = board.ActiveX0; x < board.ActiveX1; ++x) {
                const BoardCell* cell = board.GetCell(x, y);
                if (cell->BlockType == BlockType::Unusable || cell->BlockType == BlockType::Empty) {
                    continue;
                }
                const IngameBlockActor* actor = stage.render.BlockPool().GetActorAt(x, y);
                ASSERT_NE(actor, nullptr) << "move " << move << " cell " << x << "," << y;
                EXPECT_EQ(actor->blockId, cell->BlockId) << "move " << move << " cell " << x << "," << y;
                EXPECT_EQ(actor->type, cell->BlockType) << "move " << move << " cell " << x << "," << y;
                ASSERT_NE(actor->GetView(), nullptr);
                // The cast holds because the only view source registered by the fixture is the
                // fake one.
                const engine::Vec3 drawn = static_cast<FakeBlockView*>(actor->GetView())->position;
                const engine::Vec3 expected =
                    stage.render.Mapper().CellToWorld(static_cast<float>(x), static_cast<float>(y));
                EXPECT_NEAR(drawn.x, expected.x, 0.01f) << "move " << move << " cell " << x << "," << y;
                EXPECT_NEAR(drawn.y, expected.y, 0.01f) << "move " << move << " cell " << x << "," << y;
            }
        }
    }

    // boards has one entry more than moves: entry 0 is the opening board and entry i the board
    // after i moves. turnSeconds has one entry per move.
    struct Played {
        std::vector<std::vector<std::string>> boards;
        std::vector<std::pair<BoardPoint, BoardPoint>> moves;
        std::vector<float> turnSeconds;
        std::int64_t score = 0;
        int portalEffects = 0;
    };

    // An empty list lets the run choose its own swaps; otherwise the given ones are replayed, and
    // FirstSwap fills in if the list is shorter than kMoves. The run stops early when no swap is
    // left, which shows up as a shorter moves list.
    Played Play(bool presented, const std::vector<std::pair<BoardPoint, BoardPoint>>& moves) {
        Played played;
        // Each call gets its own controller and manager but starts from the same parameters, so
        // both runs begin with the same stage.
        PresentedStage stage(presented);
        stage.controller.StartStage(params);
        stage.controller.StartGame();
        RunUntilSettled(stage);
        played.boards.push_back(DumpBoard(stage.controller.Board()));
        for (int move = 0; move < kMoves; ++move) {
            std::pair<BoardPoint, BoardPoint> swap;
            if (move < static_cast<int>(moves.size())) {
                swap = moves[static_cast<std::size_t>(move)];
            } else if (auto found = FirstSwap(stage.controller)) {
                swap = *found;
            } else {
                break;
            }
            played.moves.push_back(swap);
            // Read before the swap is added, so that the wait below can tell when the count goes
            // up.
            const std::int32_t logged = stage.controller.CommandQueue().GetLoggedCount();
            Swap(stage.controller, swap.first, swap.second);
            // The swap is taken on the next frame; then the turn plays out.
            float seconds = 0.0f;
            // Without this wait RunUntilSettled could find the stage still idle before the swap is
            // taken, and the old board would be stored as the result of the move. Five frames
            // bound the wait, and the check after it reports a swap that was never logged.
            for (int frame = 0; frame < 5 && stage.controller.CommandQueue().GetLoggedCount() == logged;
                 ++frame) {
                backend.Step(1);
                stage.controller.TickFrame();
                seconds += static_cast<float>(kFrame);
            }
            EXPECT_EQ(stage.controller.CommandQueue().GetLoggedCount(), logged + 1) << "move " << move;
            seconds += RunUntilSettled(stage);
            played.turnSeconds.push_back(seconds);
            played.boards.push_back(DumpBoard(stage.controller.Board()));
            if (presented) {
                ExpectActorsOnTheirCells(stage, move);
            }
        }
        if (presented) {
            // Guards against a presented run that passes only because it showed nothing.
            EXPECT_GT(stage.effects.count, 0) << "the directs played nothing";
            EXPECT_EQ(stage.render.Queue().PendingCount(), 0u);
            EXPECT_EQ(stage.render.Queue().RunningCount(), 0u);
        }
        played.score = stage.controller.Session().Score;
        played.portalEffects = stage.uiBoard.portalEffects;
        return played;
    }

    // The backend keeps working on the engine it is given here, so the engine is declared first
    // and destroyed last.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, kFrame};
    test::StageTableFixture tables;
    FakeBlockViewSource views;
    IngameStartParams params;
};

TEST_P(PresentationEquivalenceTest, PresentationOnAndOffGiveTheSameBoardAfterEveryMove) {
    const Played off = Play(false, {});
    // Insists on all eight moves, so that a stage that runs out of swaps can't pass after
    // comparing only a few boards.
    ASSERT_EQ(off.moves.size(), static_cast<std::size_t>(kMoves));
    const Played on = Play(true, off.moves);
    // Fatal on purpose: the loop below indexes both lists with the same counter.
    ASSERT_EQ(on.boards.size(), off.boards.size());
    for (std::size_t i = 0; i < off.boards.size(); ++i) {
        EXPECT_EQ(on.boards[i], off.boards[i]) << "after move " << i;
    }
    EXPECT_EQ(on.score, off.score);
    if (GetParam() == StageShape::PortalsAndBricks) {
        EXPECT_GT(on.portalEffects, 0) << "no block went through a portal";
    }
    // Only the presented run is held to the limit of 6 seconds, which is 360 frames.
    for (std::size_t i = 0; i < on.turnSeconds.size(); ++i) {
        EXPECT_LT(on.turnSeconds[i], kMaxTurnSeconds) << "move " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Stages, PresentationEquivalenceTest,
                         ::testing::Values(StageShape::Diagonals, StageShape::PortalsAndBricks),
                         [](const auto& info) {
                             // Gives the two cases readable names in the test output, where gtest
                             // would otherwise use their index.
                             return info.param == StageShape::Diagonals ? "Diagonals" : "PortalsAndBricks";
                         });

}  // namespace
}  // namespace kx::testing
