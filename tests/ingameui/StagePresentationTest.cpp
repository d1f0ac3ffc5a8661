/*
 * Plays whole stages on the real scene and checks that what is on screen keeps up with the logic.
 * Stages are built in the test tables, turned into start params by UseStage and then entered;
 * RunToInput and MakeOneMove drive them from move to move. These helpers advance the scene through
 * Frame, which times how long the logic has been waiting on the presentation and sets hung_ when
 * that lasts too long. The loops watch hung_ and stop, so a stuck direct ends in a failure and not
 * in an endless run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "board/ai/AutoPlayController.h"
#include "boardview/actions/BlockActionState.h"
#include "boardview/actors/IngameBlockActor.h"
#include "boardview/art/IngameArtPalette.h"
#include "boardview/views/KXUIBlock.h"
#include "boardview/views/KXUIBoard.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/skills/SkillDirectEventData.h"
#include "ingame/skills/presentation/KXSkillPropertyData.h"
#include "ingame/skills/presentation/SkillPropertyDataTemplate.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/engine/ui/support/ScreenPicture.h"
#include "tests/ingame/support/ItemTableFixture.h"
#include "tests/ingameui/support/IngameSceneFixture.h"

namespace kx::testing {
namespace {

// Turns counted frames into seconds of game time; the watchdog's six seconds are about 360 frames
// without a pause in the waiting.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The longest the logic may wait on the presentation in one go (a full-board shuffle is the longest step).
constexpr float kWatchdogSeconds = 6.0f;

// One round of a stage: the number of rows it takes up and the number of green blocks its mission
// asks for.
struct RoundPlan {
    int height;
    int greenMission;
};

// Stages on screen as the player sees them: several rounds on one tall board, moving walks, hints and every
// skill, with the real render manager, directs and views. Every frame a watchdog checks that the logic
// never waits on the presentation for longer than a few seconds of game time.
class StagePresentationTest : public IngameSceneFixture {
protected:
    static constexpr std::uint32_t kRoundsStage = 3101;
    static constexpr std::uint32_t kWalkStage = 3102;

    // The settings instance is cleared before the fixture's teardown, so the hint test's settings
    // do not reach the next test. The skill scripts go last, after the scene that could use them
    // has been torn down.
    void TearDown() override {
        SingletonHelper<KXGamePropertyData>::SetInstance(nullptr);
        IngameSceneFixture::TearDown();
        if (skillScripts_ != nullptr) {
            engine::DestroyImmediate(skillScripts_);
        }
    }

    // Four colours laid so that no line of three stands at the start: (x + 2y) mod 4.
    static BlockType OpeningBlock(int x, int y) {
        static constexpr BlockType kColours[] = {BlockType::Red, BlockType::Green, BlockType::Purple,
                                                 BlockType::Yellow};
        // Neighbours in a row differ by 1 and neighbours in a column by 2, both modulo 4, so two
        // equal blocks never touch along a row or column. The top row starts Red, Green, Purple,
        // Yellow, Red, and the first column reads Red, Purple, Red.
        return kColours[(x + 2 * y) % 4];
    }

    // Stacks the rounds from top to bottom on one board. Rounds of 5 and 6 rows give a board 11
    // rows high, with the second round starting at row 5. The stage is returned by reference, so a
    // test can still change it before it calls UseStage.
    KXStageData& AddRoundsStage(std::uint32_t uid, int width, const std::vector<RoundPlan>& rounds) {
        // The full height is summed first because the stage is created with its final size.
        int height = 0;
        for (const RoundPlan& round : rounds) {
            height += round.height;
        }
        KXStageData& stage = tables.AddStage(uid, width, height);
        for (auto& cell : stage.LayerData->BlockList) {
            cell->BlockType = OpeningBlock(cell->X, cell->Y);
        }
        int startY = 0;
        for (const RoundPlan& plan : rounds) {
            auto round = std::make_unique<KXStageRoundData>();
            round->StartY = startY;
            round->Height = plan.height;
            // The four colours have the same rate, so none of them is favoured among the new
            // blocks.
            for (BlockType type : {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow}) {
                auto spawn = std::make_unique<KXGenDataInfo>();
                spawn->BlockType = type;
                spawn->Rate = 1;
                round->GenList.push_back(std::move(spawn));
            }
            // Each column gets a supply point on the round's own first row, not on the first row
            // of the board; otherwise a later round would have none inside its window.
            for (int x = 0; x < width; ++x) {
                auto supply = std::make_unique<KXSupplyInfo>();
                supply->X = x;
                supply->Y = startY;
                supply->SupplyType = SupplyType::Normal;
                round->SupplyList.push_back(std::move(supply));
            }
            auto mission = std::make_unique<KXRoundMissionData>();
            mission->Count = plan.greenMission;
            mission->BlockType = BlockType::Green;
            round->MissionDataList.push_back(std::move(mission));
            stage.StageRoundDataList.push_back(std::move(round));
            startY += plan.height;
        }
        return stage;
    }

    // Replaces params with fresh ones filled from the stage table. The start items are carried
    // over from the old params and written again after the fill, so a test may set them before
    // this call.
    void UseStage(std::uint32_t uid) {
        IngameStartParams fresh;
        fresh.FieldLevel = 1;
        fresh.PlayerData.PlayerId = IngamePlayerManager::kFirstPlayerId;
        fresh.PlayerData.StartItems = params.PlayerData.StartItems;
        params = fresh;
        ASSERT_TRUE(StageSetupBuilder::FillStageSetupByUID(params, uid));
        params.PlayerData.StartItems = fresh.PlayerData.StartItems;
    }

    // One frame of the scene and the watchdog's check.
    void Frame() {
        Frames(1);
        // The two sightings stay true once set. They need a look at the actors in every frame,
        // because a glide or a level count-up can be over before the next stop at input.
        if (watchActions_) {
            shuffledOnScreen_ = shuffledOnScreen_ || AnyActorIn(BlockActionStateType::Shuffle);
            RenderBlockPool& pool = scene->RenderManager().BlockPool();
            for (int i = 0; i < pool.GetActiveCount(); ++i) {
                countedUp_ = countedUp_ || pool.GetActiveAt(i)->levelChanging;
            }
        }
        const bool waiting =
            scene->RenderManager().IsBusy() || scene->Controller()->Session().HasPendingDirects();
        // One frame without waiting sets the time back to zero, so only an unbroken wait counts
        // and a long chain of short directs passes.
        waitedFor_ = waiting ? waitedFor_ + kFrameSeconds : 0.0f;
        if (waitedFor_ > kWatchdogSeconds && !hung_) {
            // Set once and never cleared, so the failure is reported a single time. ADD_FAILURE
            // does not end the test; the loops that check hung_ do that.
            hung_ = true;
            ADD_FAILURE() << "the logic waited on the presentation for more than " << kWatchdogSeconds
                          << " s in state " << static_cast<int>(State()) << " (busy "
                          << scene->RenderManager().IsBusy() << ", pending "
                          << scene->RenderManager().Queue().PendingCount() << ", running "
                          << scene->RenderManager().Queue().RunningCount() << ", flights "
                          << scene->Controller()->Session().FlyingDirectCount << ", counted "
                          << scene->Controller()->Session().RunningDirectCount << ")";
        }
    }
    IngameState State() { return scene->Controller()->Machine()->GetCurrentStateId(); }
    bool Idle() {
        return !scene->RenderManager().IsBusy() && !scene->Controller()->Session().HasPendingDirects();
    }
    // Frames until the player may act (or the stage has its result) with nothing playing; false after a
    // minute of game time or a hang.
    bool RunToInput() {
        for (int frame = 0; frame < 3600 && !hung_; ++frame) {
            // A frame runs before the first check, so a drag or move made just before the call
            // gets the chance to leave the idle state.
            Frame();
            // The state alone is not enough, since the machine can be at input while directs or
            // flights are still playing.
            if ((State() == IngameState::InputIdle || State() == IngameState::ResultGame) && Idle()) {
                return true;
            }
        }
        return false;
    }

    BlockActionStateType ActionOf(const IngameBlockActor& actor) {
        // An actor without a current action counts as None, so the list has an entry for each
        // active actor.
        return actor.GetCurrentAction() ? actor.GetCurrentAction()->GetStateType()
                                        : BlockActionStateType::None;
    }
    std::vector<BlockActionStateType> ActionsNow() {
        std::vector<BlockActionStateType> actions;
        RenderBlockPool& pool = scene->RenderManager().BlockPool();
        for (int i = 0; i < pool.GetActiveCount(); ++i) {
            actions.push_back(ActionOf(*pool.GetActiveAt(i)));
        }
        return actions;
    }
    bool AnyActorIn(BlockActionStateType type) {
        const auto actions = ActionsNow();
        return std::find(actions.begin(), actions.end(), type) != actions.end();
    }

    // Every block of the round's window is shown by the actor on its cell, with the block's kind and level,
    // its view standing on the cell.
    void ExpectWindowShowsTheBoard() {
        const BoardModel& board = scene->Controller()->Board();
        RenderBlockPool& pool = scene->RenderManager().BlockPool();
        // The upper bounds are exclusive: a window with ActiveY0 = 5 and ActiveY1 = 11 covers rows
        // 5 to 10.
        for (int y = board.ActiveY0; y < board.ActiveY1; ++y) {
            for (int x = board.ActiveX0; x < board.ActiveX1; ++x) {
                const BoardCell* cell = board.GetCell(x, y);
                // Cells that are missing or cannot be selected are skipped, as there is no block
                // to compare on them.
                if (cell == nullptr || !cell->IsSelectable()) {
                    continue;
                }
                SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
                IngameBlockActor* actor = pool.GetActorAt(x, y);
                ASSERT_NE(actor, nullptr);
                EXPECT_EQ(actor->blockId, cell->BlockId);
                EXPECT_EQ(actor->type, cell->BlockType);
                EXPECT_EQ(actor->dataValue01, cell->Level);
                auto* view = dynamic_cast<KXUIBlock*>(actor->GetView());
                ASSERT_NE(view, nullptr);
                const engine::Vec3 at = view->GetTransferRootPosition();
                EXPECT_NEAR(at.x, CellCentre(x, y).x, 0.5f);
                EXPECT_NEAR(at.y, CellCentre(x, y).y, 0.5f);
            }
        }
    }

    // The player's auto-play makes exactly one move.
    void MakeOneMove() {
        IngamePlayer* player = scene->Controller()->Players().FindById(IngamePlayerManager::kFirstPlayerId);
        ASSERT_NE(player, nullptr);
        // The move is recognised by the command count going up. The loop also ends when the state
        // leaves InputIdle, after 600 frames or on a hang, so a board on which the player finds no
        // move does not block the test.
        const std::int32_t before = scene->Controller()->CommandQueue().GetLoggedCount();
        player->AutoPlay->SetEnabled(true);
        for (int frame = 0; frame < 600 && !hung_ && State() == IngameState::InputIdle &&
                            scene->Controller()->CommandQueue().GetLoggedCount() == before;
             ++frame) {
            Frame();
        }
        // Switched off at once, or the player would go on to a second move when the board is back
        // at input.
        player->AutoPlay->SetEnabled(false);
    }

    void PublishSkillScripts() {
        // The template has to be registered before Create is called. The node that comes back is
        // kept in skillScripts_ for TearDown to destroy, and the direct records are registered
        // only once it exists.
        SkillPropertyDataTemplate::Register();
        skillScripts_ = KXSkillPropertyData::Create();
        ASSERT_NE(skillScripts_, nullptr);
        RegisterSkillDirectRecords();
    }

    // Seconds the logic has waited without a break; Frame sets it back to zero.
    float waitedFor_ = 0.0f;
    bool hung_ = false;
    // What the whole-stage run saw while it played.
    bool watchActions_ = false;
    bool shuffledOnScreen_ = false;
    bool countedUp_ = false;
    // Owned by the test and destroyed in TearDown; it stays null in tests that use no skills.
    engine::Node* skillScripts_ = nullptr;
};

TEST_F(StagePresentationTest, TheNextRoundScrollsInItsTimeAndLeavesTheNewWindowOnScreen) {
    // A single green ends the first round quickly, while 99 keep the second one running for the
    // rest of the test.
    AddRoundsStage(kRoundsStage, 5, {{5, 1}, {6, 99}});
    UseStage(kRoundsStage);
    Enter();
    ASSERT_TRUE(RunToInput());
    KXUIIngameMain* screen = scene->MainScreen();
    KXUIBoard* boardView = screen->GetUIBoard();
    const std::string firstLabel = screen->m_RoundLabel->GetText();
    EXPECT_FALSE(screen->m_MultiRoundBGTop->IsActiveSelf());
    EXPECT_TRUE(screen->m_MultiRoundBGBottom->IsActiveSelf());
    // The start position is kept, as the start and the direction of the scroll are both judged by
    // the distance from it.
    const engine::Vec3 offsetBefore =
        boardView->m_MultiRoundBoardOffsetTransform->GetTransform().GetLocalPosition();

    // Play until the first round's single green is gone; the scroll starts when the round changes.
    float scrollStart = -1.0f;
    // A negative time means that the moment has not come yet; the loops and the checks after them
    // rely on this.
    float labelChanged = -1.0f;
    float now = 0.0f;
    for (int move = 0; move < 40 && labelChanged < 0 && !hung_; ++move) {
        if (State() == IngameState::InputIdle && Idle()) {
            MakeOneMove();
        }
        // Frames are stepped here and not through RunToInput, because the exact frames in which
        // the scroll starts and the label changes have to be caught.
        for (int frame = 0; frame < 1200 && labelChanged < 0 && !hung_; ++frame) {
            Frame();
            // Frames that run inside MakeOneMove are not counted. That does not matter, since only
            // the difference between two times taken in this loop is used.
            now += kFrameSeconds;
            const float offsetY =
                boardView->m_MultiRoundBoardOffsetTransform->GetTransform().GetLocalPosition().y;
            if (scrollStart < 0 && std::abs(offsetY - offsetBefore.y) > 0.01f) {
                scrollStart = now;
            }
            // A label change is accepted only once the scroll has started, so the measured span
            // cannot be negative.
            if (scrollStart >= 0 && screen->m_RoundLabel->GetText() != firstLabel) {
                labelChanged = now;
            }
            // The move has settled without ending the round, so the outer loop makes the next one.
            if (State() == IngameState::InputIdle && Idle()) {
                break;
            }
        }
    }
    ASSERT_GE(scrollStart, 0.0f) << "the board never scrolled";
    ASSERT_GE(labelChanged, 0.0f) << "the round label never changed";
    const BoardModel& board = scene->Controller()->Board();
    EXPECT_EQ(board.ActiveY0, 5);
    EXPECT_EQ(board.ActiveY1, 11);
    // Five rows moved: 0.8 s + 5 x 0.07 s of scroll, then 0.1 s before the direct ends.
    const float scroll = boardView->GetNextRoundMoveDuration();
    EXPECT_NEAR(scroll, 0.8f + 5 * 0.07f, 0.08f);
    // The expected span is 1.15 + 0.1 = 1.25 s, or 75 frames, and may be off by three frames.
    EXPECT_NEAR(labelChanged - scrollStart, scroll + 0.1f, 3 * kFrameSeconds);
    // Rows lower on the board come up into the window.
    EXPECT_GT(boardView->m_MultiRoundBoardOffsetTransform->GetTransform().GetLocalPosition().y,
              offsetBefore.y + 1.0f);

    // The second round is the last: the background below the board goes, the one above shows.
    EXPECT_TRUE(screen->m_MultiRoundBGTop->IsActiveSelf());
    EXPECT_FALSE(screen->m_MultiRoundBGBottom->IsActiveSelf());

    ASSERT_TRUE(RunToInput());
    ExpectWindowShowsTheBoard();
    // The row just above the window keeps its views; the rows higher up gave theirs back.
    RenderBlockPool& pool = scene->RenderManager().BlockPool();
    for (int x = 0; x < 5; ++x) {
        SCOPED_TRACE(x);
        // Both rows still have actors in the pool; what the scroll takes away from the higher row
        // is only the view. Row 3 is left unchecked.
        EXPECT_NE(pool.GetActorAt(x, 4)->GetView(), nullptr);
        EXPECT_EQ(pool.GetActorAt(x, 2)->GetView(), nullptr);
    }
}

TEST_F(StagePresentationTest, AfterTheScrollTheNewRoundsBlocksAreDrawnOnTheirCells) {
    const std::filesystem::path folder =
        engine::ui::testsupport::ScreenPicture::OutputFolder() / "ingame-art" / "round-scroll";
    AddRoundsStage(kRoundsStage, 5, {{5, 1}, {6, 99}});
    UseStage(kRoundsStage);
    IngameSceneHooks hooks;
    hooks.pictureFolder = folder;
    Enter(std::move(hooks));
    ASSERT_TRUE(RunToInput());
    // Timing is of no interest here, so whole moves are played until the session has left round 1,
    // with a limit of 40.
    for (int move = 0; move < 40 && scene->Controller()->Session().RoundNumber == 1 && !hung_; ++move) {
        MakeOneMove();
        ASSERT_TRUE(RunToInput());
    }
    ASSERT_EQ(scene->Controller()->Session().RoundNumber, 2);
    // Let the fade-ins of the new rows reach full colour.
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
    }
    ASSERT_TRUE(RunToInput());
    const std::filesystem::path path = folder / "next-round-frame.png";
    const engine::ui::testsupport::ScreenPicture picture =
        engine::ui::testsupport::ScreenPicture::Shoot(path);
    ASSERT_TRUE(picture);
    const BoardModel& board = scene->Controller()->Board();
    for (int y = board.ActiveY0; y < board.ActiveY1; ++y) {
        for (int x = 0; x < 5; ++x) {
            const BoardCell* cell = board.GetCell(x, y);
            // Only blocks from Red to Sky in the order of the enum are compared with the palette;
            // other kinds are left out.
            if (cell->BlockType < BlockType::Red || cell->BlockType > BlockType::Sky) {
                continue;
            }
            const engine::Vec3 centre = CellCentre(x, y);
            // The picture is 720 x 1280 with the world's origin in its middle and y pointing up,
            // so the centre (0, 0) lands on pixel (360, 640). The pixel is used for the bounds
            // check only, as At takes world coordinates.
            const int px = static_cast<int>(360 + centre.x);
            const int py = static_cast<int>(640 - centre.y);
            ASSERT_TRUE(px >= 0 && px < 720 && py >= 0 && py < 1280) << x << "," << y << " is off screen";
            const engine::ui::Color seen = picture.At(centre.x, centre.y);
            const engine::ui::Color expected = IngameArtPalette::OfBlock(cell->BlockType);
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // Each channel may be off by 3 of 255 steps, which leaves room for rounding but not
            // for a block still fading in.
            EXPECT_NEAR(seen.r, expected.r, 3 / 255.0f);
            EXPECT_NEAR(seen.g, expected.g, 3 / 255.0f);
            EXPECT_NEAR(seen.b, expected.b, 3 / 255.0f);
        }
    }
}

TEST_F(StagePresentationTest, TheHintShowsAfterTheIdleTimeOfTheGameSettings) {
    engine::Node* settingsNode = engine::Node::Create("GameSettings");
    auto* settings = settingsNode->AddComponent<KXGamePropertyData>();
    settings->m_FindPossibleSwapBlockCheckTime = 3.0f;
    // The settings are published before the scene is entered, so the stage runs with the short
    // idle time from its start.
    SingletonHelper<KXGamePropertyData>::SetInstance(settings);
    Enter();
    ASSERT_TRUE(RunToInput());
    float idle = 0.0f;
    // The count starts at the first idle frame, where RunToInput stopped. The ten-second limit
    // ends the loop if no hint shows, and the check below then fails.
    while (!AnyActorIn(BlockActionStateType::PossibleSwap) && idle < 10.0f) {
        Frame();
        idle += kFrameSeconds;
    }
    EXPECT_NEAR(idle, 3.0f, 3 * kFrameSeconds);
    // A move puts the hint away and starts the idle time over.
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunToInput());
    EXPECT_FALSE(AnyActorIn(BlockActionStateType::PossibleSwap));
    // Counted from zero again: had the idle time gone on from before the move, the hint would come
    // earlier than three seconds.
    idle = 0.0f;
    while (!AnyActorIn(BlockActionStateType::PossibleSwap) && idle < 10.0f) {
        Frame();
        idle += kFrameSeconds;
    }
    EXPECT_NEAR(idle, 3.0f, 3 * kFrameSeconds);
    engine::DestroyImmediate(settingsNode);
}

TEST_F(StagePresentationTest, AMovingWalkCarriesItsBlocksOnScreenInTheOrderOfTheRules) {
    KXStageData& stage = AddRoundsStage(kWalkStage, 5, {{5, 99}});
    auto walk = std::make_unique<KXLayerMovingwalkInfo>();
    // The walk fills row 4, the bottom row of the five-row board, from left to right.
    for (int x = 0; x < 5; ++x) {
        auto coord = std::make_unique<KXLayerMovingwalkCoordInfo>();
        coord->X = x;
        coord->Y = 4;
        coord->MovingwalkType = MovingWalkType::Fill;
        walk->CoordInfoList.push_back(std::move(coord));
    }
    stage.LayerData->MovingWalkInfoList.push_back(std::move(walk));
    UseStage(kWalkStage);
    Enter();
    ASSERT_TRUE(RunToInput());
    const BoardModel& board = scene->Controller()->Board();
    // Reads the live board through the reference at each call, so the same lambda gives the ids
    // before and after a move. Ids are compared and not colours, so a shift between blocks of one
    // colour is seen too.
    const auto walkIds = [&board] {
        std::vector<std::uint32_t> ids;
        for (int x = 0; x < 5; ++x) {
            ids.push_back(board.GetCell(x, 4)->BlockId);
        }
        return ids;
    };
    for (int turn = 0; turn < 3; ++turn) {
        SCOPED_TRACE(turn);
        const auto before = walkIds();
        bool walked = false;
        MakeOneMove();
        // The frames are stepped here because the walk's action lasts only for a while and would
        // be missed by a look at the next input.
        for (int frame = 0; frame < 1200 && !hung_; ++frame) {
            Frame();
            walked = walked || AnyActorIn(BlockActionStateType::MovingwalkMove);
            if (State() == IngameState::InputIdle && Idle()) {
                break;
            }
        }
        EXPECT_TRUE(walked) << "no block rode the walk";
        EXPECT_NE(walkIds(), before);
        ExpectWindowShowsTheBoard();
    }
}

TEST_F(StagePresentationTest, AStuckOpeningBoardIsShownAlreadyShuffled) {
    // Four colours in a pattern that no single swap can line up.
    static constexpr BlockType kStuck[4][4] = {
        {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow},
        {BlockType::Purple, BlockType::Yellow, BlockType::Red, BlockType::Green},
        {BlockType::Red, BlockType::Green, BlockType::Purple, BlockType::Yellow},
        {BlockType::Purple, BlockType::Yellow, BlockType::Red, BlockType::Green},
    };
    KXStageData& stage = AddRoundsStage(kWalkStage, 4, {{4, 99}});
    // Overwrites the opening colours that AddRoundsStage laid. It has to happen before UseStage,
    // which fills the start params from this stage.
    for (auto& cell : stage.LayerData->BlockList) {
        cell->BlockType = kStuck[cell->Y][cell->X];
    }
    UseStage(kWalkStage);
    Enter();
    ASSERT_TRUE(RunToInput());
    const BoardModel& board = scene->Controller()->Board();
    bool moved = false;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // One cell that differs from the layout is enough, since no move has been made that
            // could have changed it.
            moved = moved || board.GetCell(x, y)->BlockType != kStuck[y][x];
        }
    }
    EXPECT_TRUE(moved) << "the rules shuffle a board without a move before it is shown";
    EXPECT_FALSE(AnyActorIn(BlockActionStateType::Shuffle));
    ExpectWindowShowsTheBoard();
}

// The whole stage: three rounds, every skill used once from the item panel's path, moves from the player's
// auto-play, until the stage has its result.
TEST_F(StagePresentationTest, AStageOfThreeRoundsWithEverySkillPlaysToItsResult) {
    // A skill together with the way it takes its targets; apply decides in tryItem whether no
    // cell, one cell or two cells are passed.
    struct SkillUse {
        SkillEffectType effect;
        SkillApplyType apply;
    };
    // Colour changes first: they make the merge blocks the later skills work on.
    const SkillUse uses[] = {
        {SkillEffectType::BlockChangeRedToChip01, SkillApplyType::Immediate},
        {SkillEffectType::BlockChangeSkyToChip02, SkillApplyType::Immediate},
        {SkillEffectType::BlockChangeChip02ToChip04, SkillApplyType::Immediate},
        {SkillEffectType::BlockChangeUpgradeOnce, SkillApplyType::BlockTouchAll},
        {SkillEffectType::BlockChangeUpgradeRandom, SkillApplyType::Immediate},
        {SkillEffectType::BlockDestroy1And2Building, SkillApplyType::Immediate},
        {SkillEffectType::BlockDestroyOnce, SkillApplyType::BlockTouchAll},
        {SkillEffectType::BlockExchange, SkillApplyType::BlockTouchTwiceAll},
        {SkillEffectType::MoveGravity, SkillApplyType::Immediate},
        {SkillEffectType::ReverseMoveGravity, SkillApplyType::Immediate},
        {SkillEffectType::ShuffleBlockAndBuilding, SkillApplyType::Immediate},
    };
    test::ItemTableFixture items;
    std::map<std::uint32_t, SkillUse> itemSkills;
    // Items set up earlier are removed, so the panel holds exactly one of each item made below.
    // The later test for a used item relies on that count of one.
    params.PlayerData.StartItems.clear();
    for (std::size_t i = 0; i < std::size(uses); ++i) {
        // Items are numbered from 9100 and their skills 500 higher, so the first item 9100 carries
        // skill 9600 and the eleventh, 9110, carries 9610. The two ranges do not overlap.
        const auto itemUID = static_cast<std::uint32_t>(9100 + i);
        items.AddSkill(itemUID + 500, uses[i].effect, uses[i].apply);
        items.AddConsumeItem(itemUID, itemUID + 500);
        params.PlayerData.StartItems.push_back({itemUID, 1});
        itemSkills[itemUID] = uses[i];
    }
    PublishSkillScripts();
    // A first round one row taller: with the advisor's own draws, the shorter one left the last round
    // without a swap, and this scene has no gold box to offer.
    AddRoundsStage(kRoundsStage, 5, {{6, 4}, {5, 4}, {5, 6}});
    UseStage(kRoundsStage);
    Enter();

    IngameLogicController& logic = *scene->Controller();
    IngamePlayer* player = logic.Players().FindById(IngamePlayerManager::kFirstPlayerId);
    ASSERT_NE(player, nullptr);
    // A missing slot counts as zero, so an item reads as used whether its slot is emptied or
    // removed.
    const auto countOf = [player](std::uint32_t itemUID) {
        const IngameItemSlot* item = player->Inventory.FindItem(itemUID);
        return item != nullptr ? item->GetTotalCount() : 0;
    };
    // Tries the item on the targets its skill needs; true once the logic took it.
    const auto tryItem = [&](std::uint32_t itemUID, SkillApplyType apply) {
        const BoardModel& board = logic.Board();
        const BoardPoint none{-1, -1};
        if (apply == SkillApplyType::Immediate) {
            logic.Machine()->ExecuteItem(IngamePlayerManager::kFirstPlayerId, itemUID, none, none);
            // Each item starts with a count of one, so zero right after the call means that the
            // logic accepted it; no frame has to run in between.
            return countOf(itemUID) == 0;
        }
        for (int y = board.ActiveY0; y < board.ActiveY1; ++y) {
            for (int x = board.ActiveX0; x < board.ActiveX1; ++x) {
                // The second target lies two columns to the right and wraps round in the same row:
                // x = 1 goes with 3, and x = 4 with 1. With five columns it is never the first
                // cell itself.
                const BoardPoint second =
                    apply == SkillApplyType::BlockTouchTwiceAll ? BoardPoint{(x + 2) % 5, y} : none;
                logic.Machine()->ExecuteItem(IngamePlayerManager::kFirstPlayerId, itemUID, {x, y}, second);
                // Stops at the first target that is accepted. Refused targets leave the count at
                // one, so the search simply goes on to the next cell.
                if (countOf(itemUID) == 0) {
                    return true;
                }
            }
        }
        return false;
    };

    std::vector<std::uint32_t> unused;
    // The map is sorted by item id, and the ids follow the order of the list above, so the colour
    // changes are offered first.
    for (const auto& [itemUID, use] : itemSkills) {
        unused.push_back(itemUID);
    }
    std::vector<int> roundsSeen;
    watchActions_ = true;
    for (int step = 0; step < 200 && !hung_; ++step) {
        ASSERT_TRUE(RunToInput()) << "step " << step;
        if (State() == IngameState::ResultGame) {
            break;
        }
        ExpectWindowShowsTheBoard();
        // A round is noted only when its number changes, so many steps in one round give one entry
        // and the list can be compared with 1, 2, 3.
        if (roundsSeen.empty() || roundsSeen.back() != logic.Session().RoundNumber) {
            roundsSeen.push_back(logic.Session().RoundNumber);
            // Only the last round has no rows below it.
            EXPECT_EQ(scene->MainScreen()->m_MultiRoundBGBottom->IsActiveSelf(),
                      !logic.Session().IsLastRound())
                << "round " << logic.Session().RoundNumber;
        }
        // Skills and moves take turns, so that the board keeps colour blocks to match.
        const auto usable = step % 2 == 1
                                ? unused.end()
                                : std::find_if(unused.begin(), unused.end(), [&](std::uint32_t itemUID) {
                                      return tryItem(itemUID, itemSkills[itemUID].apply);
                                  });
        if (usable != unused.end()) {
            unused.erase(usable);
        } else {
            // Also reached on an even step when no item is accepted; those items stay in the list
            // and are offered again two steps later.
            MakeOneMove();
        }
    }
    // Checked first, because after a hang the loop has stopped early and the results below would
    // say little.
    ASSERT_FALSE(hung_);
    EXPECT_EQ(State(), IngameState::ResultGame);
    EXPECT_TRUE(unused.empty()) << unused.size() << " skills never found a use";
    EXPECT_EQ(roundsSeen, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(logic.Session().IsLastRound());
    EXPECT_TRUE(logic.Session().IsCurrentRoundComplete());
    EXPECT_TRUE(shuffledOnScreen_) << "the shuffle skill's blocks never glided";
    EXPECT_TRUE(countedUp_) << "no changed block counted its level up";
    // The result state must also leave no direct queued or running behind it.
    EXPECT_EQ(scene->RenderManager().Queue().PendingCount(), 0u);
    EXPECT_EQ(scene->RenderManager().Queue().RunningCount(), 0u);
}

}  // namespace
}  // namespace kx::testing
