/*
 * Checks the directs that show matches, destroyed blocks, merges, match hints and block exchanges.
 * Each test places actors, queues a record holding snapshots or cells, and steps frames. Snapshots
 * describe the result to show, such as remaining hit points or a new cell, and the direct brings
 * the actors to it. Where cases share one fixture, a closing Frame ends the direct before the next
 * case begins.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/directs/NoticeDirectData.h"
#include "board/directs/SnapshotDirectData.h"
#include "boardview/actions/BlockActionParam.h"
#include "tests/boardview/directs/BoardDirectFixture.h"

namespace kx {
namespace {

class MatchDirectTest : public testing::BoardDirectFixture {};

TEST_F(MatchDirectTest, MatchedDestroyPlaysTheComboSoundOfTheChainStep) {
    struct Case {
        std::int32_t chainStep;
        IngameSoundType sound;
    };
    // Step 0 has the plain destroy sound, and later steps have the combo sound of their number.
    // The last case shows the cap: step 9 plays Block_Combo06.
    const Case cases[] = {{0, IngameSoundType::Block_Destroy},
                          {1, IngameSoundType::Block_Combo01},
                          {3, IngameSoundType::Block_Combo03},
                          {5, IngameSoundType::Block_Combo05},
                          {9, IngameSoundType::Block_Combo06}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chainStep);
        sound.played.clear();
        // The sound is chosen from the session when the direct begins, so the chain step is set
        // before the frame that starts it.
        session.ChainStep = c.chainStep;
        // A block is placed again for each case because the destroy resets the actor.
        PlaceBlock(1, 2, 2);
        Queue<DirectMatchedBlockDestroyListData>().AddBlock(Snapshot(1, 2, 2));
        Frame();
        EXPECT_EQ(sound.played, std::vector<IngameSoundType>{c.sound});
        Frame();
        EXPECT_FALSE(queue.IsBusy());
    }
}

TEST_F(MatchDirectTest, MatchedDestroyShowsTheMatchAndResetsTheBlock) {
    IngameBlockActor* actor = PlaceBlock(1, 2, 2);
    Queue<DirectMatchedBlockDestroyListData>().AddBlock(Snapshot(1, 2, 2));
    Frame();
    ASSERT_EQ(directEffects.matchEffects.size(), 1u);
    // The effect belongs at the world centre of the snapshot's cell, so it is compared with the
    // mapper's own result for (2, 2).
    EXPECT_EQ(directEffects.matchEffects[0], mapper.CellToWorld(2.0f, 2.0f));
    ASSERT_EQ(directEffects.destroyed.size(), 1u);
    // The actor is emptied in the same frame in which the direct begins, without waiting for an
    // animation.
    EXPECT_EQ(actor->type, BlockType::Empty);
}

TEST_F(MatchDirectTest, HitEffectOnlyForGimmickKindsThatShowOne) {
    struct Case {
        GimmickType gimmick;
        std::size_t destroyed;
        bool boxSound;
    };
    // A block with gimmick kind None shows no hit effect, while the other three show one each. The
    // present box adds its own hit sound.
    const Case cases[] = {{GimmickType::None, 0, false},
                          {GimmickType::Normal, 1, false},
                          {GimmickType::G_VezidErere, 1, false},
                          {GimmickType::G_PresentBox, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.gimmick));
        directEffects.destroyed.clear();
        sound.played.clear();
        // The kind is set on the actor as well as in the snapshot, so that the shown block and its
        // change agree.
        PlaceBlock(1, 2, 2)->extType = c.gimmick;
        // A present box is a gimmick: its change applies at once, with its hit points run out.
        Queue<DirectBlockDestroyListData>().AddBlock(Snapshot(1, 2, 2, BlockType::Red, c.gimmick));
        Frame();
        EXPECT_EQ(directEffects.destroyed.size(), c.destroyed);
        const bool boxSound = std::find(sound.played.begin(), sound.played.end(),
                                        IngameSoundType::Gimmick_PresentBoxHit) != sound.played.end();
        EXPECT_EQ(boxSound, c.boxSound);
        Frame();
    }
}

TEST_F(MatchDirectTest, DestroyListOfGimmicksPlaysNoDestroySoundButAppliesEveryChange) {
    IngameBlockActor* brick = PlaceBlock(1, 1, 1);
    brick->extType = GimmickType::G_Brick;
    brick->gimmickHp = 3;
    auto& record = Queue<DirectBlockDestroyListData>();
    auto hit = Snapshot(1, 1, 1, BlockType::Empty, GimmickType::G_Brick);
    // The snapshot carries the hit points left after the hit, not the damage: the brick shows 3,
    // and after the frame it must show 2.
    hit->GimmickHp = 2;
    record.AddBlock(std::move(hit));
    Frame();
    EXPECT_TRUE(sound.played.empty());
    EXPECT_EQ(directEffects.hits, std::vector<std::string>{"brick"});
    EXPECT_EQ(brick->gimmickHp, 2);
}

// The bubble is placed and added first, yet the brick hit must be recorded first. The order
// therefore depends on the kind of hit and not on the position in the list.
TEST_F(MatchDirectTest, BrickHitIsShownBeforeTheBubbleHitOfTheSameList) {
    IngameBlockActor* bubble = PlaceBlock(1, 1, 1);
    bubble->propType = PropType::Bubble;
    bubble->propHP = 2;
    IngameBlockActor* brick = PlaceBlock(2, 2, 1);
    brick->extType = GimmickType::G_Brick;
    brick->gimmickHp = 2;
    auto& record = Queue<DirectBlockDestroyListData>();
    auto bubbleHit = Snapshot(1, 1, 1);
    bubbleHit->PropType = PropType::Bubble;
    bubbleHit->PropHp = 1;
    auto brickHit = Snapshot(2, 2, 1, BlockType::Empty, GimmickType::G_Brick);
    brickHit->GimmickHp = 1;
    record.AddBlock(std::move(bubbleHit));
    record.AddBlock(std::move(brickHit));
    Frame();
    EXPECT_EQ(directEffects.hits, (std::vector<std::string>{"brick", "bubble"}));
}

TEST_F(MatchDirectTest, PoppedBubbleResetsAPropOnlyBlockButKeepsAColourBlock) {
    struct Case {
        BlockType type;
        BlockType after;
        PropType propAfter;
    };
    // Both blocks lose the bubble when its hit points reach 0. The block that was nothing but a
    // prop becomes Empty, while the red block stays on the board as a plain block.
    for (const Case c : {Case{BlockType::OnlyProp, BlockType::Empty, PropType::None},
                         Case{BlockType::Red, BlockType::Red, PropType::None}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        IngameBlockActor* actor = PlaceBlock(1, 1, 1);
        actor->type = c.type;
        actor->propType = PropType::Bubble;
        actor->propHP = 1;
        auto pop = Snapshot(1, 1, 1, c.type);
        pop->PropType = PropType::Bubble;
        pop->PropHp = 0;
        Queue<DirectBlockDestroyListData>().AddBlock(std::move(pop));
        Frame();
        EXPECT_EQ(actor->type, c.after);
        EXPECT_EQ(actor->propType, c.propAfter);
        Frame();
    }
}

// A list without blocks gives the direct nothing to play, but the queue stays busy for the frame
// in which it was refused. Code waiting on IsBusy therefore sees one extra frame.
TEST_F(MatchDirectTest, EmptyDestroyListIsRefusedAndEndedNextFrame) {
    Queue<DirectBlockDestroyListData>();
    Frame();
    EXPECT_TRUE(queue.IsBusy());
    Frame();
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(MatchDirectTest, MergeSuccessSlidesTheFirstOntoTheSecondThenBothVanish) {
    IngameBlockActor* a = PlaceBlock(1, 2, 3);
    IngameBlockActor* b = PlaceBlock(2, 3, 3);
    auto& record = Queue<DirectMergeSuccessData>();
    record.First = Snapshot(1, 2, 3);
    record.Second = Snapshot(2, 3, 3);
    Frame();
    EXPECT_EQ(Current(a), BlockActionStateType::SwapSuccess);
    // With the starting frame this makes 11 frames, or about 0.183 s, still short of the 0.2 s
    // slide. Three more frames bring it to about 0.233 s, so the end falls between the two checks.
    Frame(1.0 / 60.0, 10);
    EXPECT_EQ(a->type, BlockType::Red);
    EXPECT_TRUE(directEffects.mergeCompletes.empty());
    Frame(1.0 / 60.0, 3);  // the merge swap time (0.2 s) has passed
    EXPECT_EQ(a->type, BlockType::Empty);
    EXPECT_EQ(b->type, BlockType::Empty);
    ASSERT_EQ(directEffects.mergeCompletes.size(), 1u);
    // The merge effect appears where the second block stands, since the first one slides there.
    // Both cells lie in row 3, which makes the pair side by side.
    EXPECT_EQ(directEffects.mergeCompletes[0].position, mapper.CellToWorld(3.0f, 3.0f));
    EXPECT_TRUE(directEffects.mergeCompletes[0].sideBySide);
    Frame();
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(MatchDirectTest, PossibleMatchWithFlagWobblesOnlyTheSource) {
    struct Case {
        bool flag;
        BlockActionStateType second;
    };
    // The flag limits the hint to the source block. Without it the block at (3, 1), the extra cell
    // of the match, must wobble too.
    for (const Case c :
         {Case{true, BlockActionStateType::None}, Case{false, BlockActionStateType::PossibleSwap}}) {
        SCOPED_TRACE(c.flag);
        // Both cases use the same ids and cells, so the actors and the grid are cleared before
        // blocks are placed again.
        pool.ReleaseAllActors();
        pool.ResetGrid();
        // The record names cells instead of block ids, so the board must hold the ids of the
        // placed actors for those cells to lead to them.
        board.GetCell(1, 1)->BlockId = 1;
        board.GetCell(2, 1)->BlockId = 2;
        board.GetCell(3, 1)->BlockId = 3;
        IngameBlockActor* source = PlaceBlock(1, 1, 1);
        PlaceBlock(2, 2, 1);
        IngameBlockActor* other = PlaceBlock(3, 3, 1);
        Queue<DirectPossibleMatchData>().Set({1, 1}, {2, 1}, {{3, 1}}, MatchShapeType::Line3, c.flag);
        Frame();
        EXPECT_EQ(Current(source), BlockActionStateType::PossibleSwap);
        EXPECT_EQ(Current(other), c.second);
        Frame();
    }
}

TEST_F(MatchDirectTest, BlockExchangeSendsBothBlocksToTheirNewCells) {
    IngameBlockActor* a = PlaceBlock(1, 1, 1);
    IngameBlockActor* b = PlaceBlock(2, 5, 6);
    auto& record = Queue<DirectBlockExchangeData>();
    // The snapshots hold the destinations: block 1 stands at (1, 1) and goes to (5, 6), and block
    // 2 goes the other way. The four numbers span columns 0 to 7 and rows 0 to 9, from which the
    // centre below is derived.
    record.Set(0, 7, 0, 9, Snapshot(1, 5, 6), Snapshot(2, 1, 1));
    Frame(1.0 / 60.0, 2);
    EXPECT_EQ(Current(a), BlockActionStateType::Shuffle);
    auto* param = a->GetActionParam<BlockActionParam_Shuffle>(BlockActionStateType::Shuffle);
    // The centre of a 7 x 9 window from (0, 0) is (3.5, 4.5), half a cell past the middle cell.
    EXPECT_FLOAT_EQ(param->centreX, 3.5f);
    EXPECT_FLOAT_EQ(param->centreY, 4.5f);
    EXPECT_FLOAT_EQ(param->moveToDestTime, 0.665f);
    EXPECT_EQ(sound.played, std::vector<IngameSoundType>{IngameSoundType::Skill_Switch});
    // Twelve frames of 0.1 s make 1.2 s, well past the move time of 0.665 s, so both blocks have
    // arrived.
    Frame(0.1, 12);
    EXPECT_EQ(ViewOf(*a).position, mapper.CellToWorld(5.0f, 6.0f));
    EXPECT_EQ(ViewOf(*b).position, mapper.CellToWorld(1.0f, 1.0f));
    // The pool's grid must follow the move as well, so that a lookup by cell finds the actor at
    // its new place.
    EXPECT_EQ(pool.GetActorAt(5, 6), a);
}

}  // namespace
}  // namespace kx
