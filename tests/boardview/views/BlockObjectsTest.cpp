/*
 * Tests the objects a block view shows: one per kind, made on demand or prepared ahead, then
 * hidden and shown again instead of rebuilt. The tests drive them through the view or through its
 * object set, and read the sprites, clips and active flags that result. Later tests add the pool,
 * which keeps idle views and prepares them with a stage's kinds. The pool is static state shared
 * by the whole process, so a test that needs it calls Init itself and TearDown releases it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "boardview/views/KXUIBlock.h"
#include "boardview/views/KXUIBlockObjectBlocks.h"
#include "boardview/views/KXUIBlockObjectGimmicks.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/ui/UIWidgetMaterial.h"
#include "tests/boardview/views/ViewFixture.h"
#include "uikit/view/SpriteGrayScale.h"

namespace kx::testing {
namespace {

class BlockObjectsTest : public ViewFixture {
protected:
    void SetUp() override {
        // The base comes first because the view is parented to its root node.
        ViewFixture::SetUp();
        view = KXUIBlock::CreateInstance();
        ASSERT_NE(view, nullptr);
        view->SetParent(root);
    }
    void TearDown() override {
        // Static state outlives a test, so the pool is released before the base tears down the
        // nodes it may refer to.
        UIBlockPool::Release();
        ViewFixture::TearDown();
    }
    KXUIBlock* view = nullptr;
};

TEST_F(BlockObjectsTest, ShowingAMergeLevelHidesTheOtherLevelAndResetsOnlyWhenItWasHidden) {
    UIBlockObjectSet& set = view->Objects();
    const auto level3 = static_cast<BlockObjectType>(4);
    const auto level5 = static_cast<BlockObjectType>(6);
    set.ShowObject(level3, true);
    ASSERT_TRUE(set.IsShowObject(level3));

    // Hides the kinds in the range except level5, which has no object yet; showing level5 in the
    // next call creates it.
    view->ClearBlockObjectExcludeTypeInRange(level5, BlockObjectType::BlockStart, BlockObjectType::BlockEnd);
    view->ShowBlockObjectType(level5, true);
    EXPECT_FALSE(set.IsShowObject(level3));
    EXPECT_TRUE(set.IsShowObject(level5));
    // The hidden level still counts: clearing hides an object and keeps it for later use.
    EXPECT_EQ(set.Count(), 2);

    // A running clip survives showing the same kind again; a hidden object is reset when shown.
    view->PlayBlockObjectAnimation(level5, BlockAnimationType::Emotion, 1, false);
    KXUIBlockObject* merge = set.GetObject(level5, false);
    ASSERT_TRUE(merge->m_Animation->IsPlaying("Emotion"));
    view->ShowBlockObjectType(level5, true);
    EXPECT_TRUE(merge->m_Animation->IsPlaying("Emotion"));
    // Hiding first makes the next show a change from hidden to shown, which is the case where the
    // reset flag takes effect and ends the clip.
    set.HideObject(level5, false);
    view->ShowBlockObjectType(level5, true);
    EXPECT_FALSE(merge->m_Animation->IsPlaying());
}

TEST_F(BlockObjectsTest, AStateWithoutAClipStopsTheObjectWhenAskedToStopFirst) {
    view->ShowBlockObjectType(BlockObjectType::Normal, true);
    view->PlayBlockObjectAnimation(BlockObjectType::Normal, BlockAnimationType::Emotion, 1, false);
    KXUIBlockObject* normal = view->Objects().GetObject(BlockObjectType::Normal, false);
    ASSERT_TRUE(normal->m_Animation->IsPlaying());

    // The normal block has no clip for this state. With stopFirst set, the clip already running
    // must still end, or the block would go on playing its previous state.
    view->PlayBlockObjectAnimation(BlockObjectType::Normal, BlockAnimationType::HitIdle01, 1, true);
    EXPECT_FALSE(normal->m_Animation->IsPlaying());
    // None and MaxCount name no clip: without stopFirst nothing changes.
    view->PlayBlockObjectAnimation(BlockObjectType::Normal, BlockAnimationType::Emotion, 1, false);
    view->PlayBlockObjectAnimation(BlockObjectType::Normal, BlockAnimationType::None, 1, false);
    EXPECT_TRUE(normal->m_Animation->IsPlaying("Emotion"));
    // A state without a clip has length 0, so code that waits for its end does not wait at all.
    EXPECT_FLOAT_EQ(view->GetBlockObjectAnimationLength(BlockAnimationType::MaxCount), 0.0f);
    EXPECT_GT(view->GetBlockObjectAnimationLength(BlockAnimationType::Execute), 0.0f);
}

TEST_F(BlockObjectsTest, TowerLightsOneLampPerCharge) {
    view->ShowBlockObjectType(BlockObjectType::TransmissionTower, true);
    auto* tower =
        view->Objects().GetObject<KXUIBlockObject_TransmissionTower>(BlockObjectType::TransmissionTower);
    ASSERT_NE(tower, nullptr);
    struct Case {
        int value;
        bool first, second, third;
    };
    // The value rises by one per case and all cases use the same tower, so each step must light
    // one more lamp and keep the earlier ones lit. Value 2 lights the first and second and leaves
    // the third dark.
    for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false},
                          Case{2, true, true, false}, Case{3, true, true, true}}) {
        view->SetObjectValue(BlockObjectType::TransmissionTower, c.value);
        EXPECT_EQ(tower->m_LightSprite01->GetNode().IsActiveSelf(), c.first) << c.value;
        EXPECT_EQ(tower->m_LightSprite02->GetNode().IsActiveSelf(), c.second) << c.value;
        EXPECT_EQ(tower->m_LightSprite03->GetNode().IsActiveSelf(), c.third) << c.value;
    }
}

TEST_F(BlockObjectsTest, HitPointsPickThePictureOfEachGimmick) {
    struct Case {
        BlockObjectType kind;
        int hp;
        const char* sprite;
        bool backShown;
    };
    // The cases share one view, so their order matters for Ice: 1 hit point turns the back picture
    // on, and the case with 2 that follows must turn it off again.
    for (const Case& c : {Case{BlockObjectType::Brick, 3, "G_Brick03", false},
                          Case{BlockObjectType::Brick, 1, "G_Brick01", false},
                          Case{BlockObjectType::Bubble, 2, "G_Bubble02", false},
                          Case{BlockObjectType::Ice, 1, "G_Ice01Front", true},
                          Case{BlockObjectType::Ice, 2, "G_Ice0201", false}}) {
        view->ShowBlockObjectType(c.kind, true);
        view->SetObjectHp(c.kind, c.hp, VezidErereBlockType::MaxCount);
        auto* gimmick = view->Objects().GetObject<KXUIBlockObject_Gimmick>(c.kind);
        ASSERT_NE(gimmick, nullptr);
        EXPECT_EQ(gimmick->m_Sprite->spriteName, c.sprite);
        // Only Ice has a back picture. For Brick and Bubble the cast gives null and backShown is
        // not checked.
        if (auto* ice = dynamic_cast<KXUIBlockObject_Ice*>(gimmick)) {
            EXPECT_EQ(ice->m_BackSprite->GetNode().IsActiveSelf(), c.backShown) << c.hp;
        }
    }
}

TEST_F(BlockObjectsTest, GrayModeDrawsTheBlockInGreyscaleAndStopsItsShimmerUntilItEnds) {
    UIBlockObjectSet& set = view->Objects();
    auto* block = dynamic_cast<KXUIBlockObject_Normal*>(set.ShowObject(BlockObjectType::Normal, true));
    auto* merge =
        dynamic_cast<KXUIBlockObject_Gimmick*>(set.ShowObject(static_cast<BlockObjectType>(3), true));
    ASSERT_NE(block, nullptr);
    ASSERT_NE(merge, nullptr);
    UIGemVirtualLight& light = *block->m_VirtualLight;
    ASSERT_TRUE(light.IsPlaying());
    // Reads the material override of a sprite; null means that it draws with its own material.
    const auto material = [](const engine::Ref<engine::ui::UISprite>& sprite) {
        return engine::ui::UIWidgetMaterial::Get(*sprite);
    };

    set.ActiveGrayModes();
    EXPECT_EQ(material(block->m_BlockSprite), SpriteGrayScale::SharedMaterial());
    // The merge block is a different class from the coloured one, so both are checked against the
    // one shared greyscale material.
    EXPECT_EQ(material(merge->m_Sprite), SpriteGrayScale::SharedMaterial());
    EXPECT_EQ(block->m_BlockSprite->GetColor().r, 1.0f) << "greyscale, not a grey tint";
    EXPECT_FALSE(light.IsPlaying());
    // The sheen must not be tinted either; only its colour is checked here, its alpha has a test
    // of its own.
    EXPECT_EQ(light.m_TargetWidget->GetColor().r, 1.0f);
    EXPECT_EQ(light.m_TargetWidget->GetColor().b, 1.0f);

    set.DeactiveGrayModes();
    EXPECT_EQ(material(block->m_BlockSprite), nullptr) << "its own material back";
    EXPECT_EQ(material(merge->m_Sprite), nullptr);
    EXPECT_TRUE(light.IsPlaying());
}

// The sheen of a grey block stays see-through for as long as the grey lasts, and is still see-through
// when the grey ends (an item picked, then put back), until its next flash.
TEST_F(BlockObjectsTest, AGreyBlocksSheenNeitherFlashesNorStaysWhiteAfterTheGrey) {
    UIBlockObjectSet& set = view->Objects();
    auto* block = dynamic_cast<KXUIBlockObject_Normal*>(set.ShowObject(BlockObjectType::Normal, true));
    ASSERT_NE(block, nullptr);
    const engine::ui::UIWidget& sheen = *block->m_VirtualLight->m_TargetWidget;
    // Counted in frames, one Step each: 600 frames are ten seconds at 60 frames a second.
    constexpr int kTenSeconds = 600;
    // Grey starts once before any frame has run and once 200 frames later, when the shimmer has
    // already been playing. The second round goes on from the state the first one left, so it also
    // covers a block that turns grey again.
    for (int greyAfter : {0, 200}) {
        Step(greyAfter);
        set.ActiveGrayModes();
        float brightest = 0;
        for (int frame = 0; frame < kTenSeconds; ++frame) {
            Step();
            // Keeping the maximum makes a flash of a single frame fail the test, where a look at
            // the last frame could miss it.
            brightest = std::max(brightest, sheen.GetAlpha());
        }
        EXPECT_EQ(brightest, 0.0f) << "grey after " << greyAfter << " frames";
        set.DeactiveGrayModes();
        // One frame with the shimmer running again: ending the grey must not bring the sheen back
        // at full alpha.
        Step();
        EXPECT_EQ(sheen.GetAlpha(), 0.0f) << "grey after " << greyAfter << " frames";
    }
}

TEST_F(BlockObjectsTest, EveryPictureOfATemplateIsInItsAtlas) {
    for (int kind = 1; kind <= 26; ++kind) {
        view->ShowBlockObjectType(static_cast<BlockObjectType>(kind), true);
    }
    view->ShowBlockObjectType(BlockObjectType::Bubble, true);
    view->ShowBlockObjectType(BlockObjectType::Ice, true);
    std::vector<engine::ui::UISprite*> sprites;
    // A std::function, because the lambda calls itself to walk down the node tree.
    std::function<void(engine::Node&)> collect = [&](engine::Node& node) {
        for (auto* sprite : node.GetComponents<engine::ui::UISprite>()) {
            sprites.push_back(sprite);
        }
        for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
            collect(*node.GetChild(i));
        }
    };
    collect(view->GetNode());
    // Guards the loop below, which would pass without checking anything if the walk found no
    // sprites. 26 kinds were shown, so more than 26 pictures are expected.
    ASSERT_GT(sprites.size(), 26u);
    for (const engine::ui::UISprite* sprite : sprites) {
        // The sprite data is looked up by name, so null means that the atlas has no picture of
        // that name, and the failure prints it.
        EXPECT_NE(sprite->GetSpriteData(), nullptr) << sprite->spriteName;
    }
}

TEST_F(BlockObjectsTest, ThePoolRefusesViewsBeforeItIsInitialised) {
    engine::Node* parent = view->GetNode().GetParent();
    // A refused return must leave no trace: the view keeps its parent and the pool stays empty.
    // The caller still has the view and must deal with it.
    EXPECT_FALSE(UIBlockPool::Return(view));
    EXPECT_EQ(view->GetNode().GetParent(), parent);
    EXPECT_EQ(UIBlockPool::Count(), 0);

    engine::Node* idle = root->CreateChild("Idle");
    // The node given to Init becomes the parent of returned views, as the check on the parent
    // below shows.
    UIBlockPool::Init(idle);
    EXPECT_TRUE(UIBlockPool::Return(view));
    EXPECT_EQ(view->GetNode().GetParent(), idle);
    EXPECT_EQ(UIBlockPool::Take(), view);
    // Take only hands out idle views. An empty pool gives null and does not make a new view.
    EXPECT_EQ(UIBlockPool::Take(), nullptr);
}

TEST_F(BlockObjectsTest, PooledViewsDropTheirObjectsBetweenStages) {
    UIBlockPool::Init(root);
    view->ShowBlockObjectType(BlockObjectType::Normal, true);
    view->ShowBlockObjectType(BlockObjectType::Ice, true);
    // The view has to be idle in the pool before the next call, which then empties it of both
    // objects, shown or not.
    view->EnqueueCache();
    UIBlockPool::DestroyAllBlockObjects();
    EXPECT_EQ(view->Objects().Count(), 0);
}

TEST_F(BlockObjectsTest, PreparedKindsWaitHiddenAndShowingOneResetsItWithoutMakingAnother) {
    UIBlockObjectSet& set = view->Objects();
    const auto level5 = static_cast<BlockObjectType>(6);
    // Five entries make three objects: None is skipped, and the second Normal finds the object
    // made for the first.
    const BlockObjectType kinds[] = {BlockObjectType::Normal, level5, BlockObjectType::Brick,
                                     BlockObjectType::None, BlockObjectType::Normal};
    set.Prepare(kinds);
    ASSERT_EQ(set.Count(), 3) << "one per kind, none for None";
    for (const BlockObjectType kind : kinds) {
        EXPECT_FALSE(set.IsShowObject(kind));
    }

    KXUIBlockObject* merge = set.GetObject(level5, false);
    // Played straight on the hidden object, so that there is a running clip for the later show to
    // reset.
    merge->PlayAnimation("Emotion", 1, false);
    view->ClearBlockObjectExcludeTypeInRange(level5, BlockObjectType::BlockStart, BlockObjectType::BlockEnd);
    view->ShowBlockObjectType(level5, true);
    // The same pointer proves that showing used the prepared object; a second one would also raise
    // the count above 3.
    EXPECT_EQ(set.GetObject(level5, false), merge);
    EXPECT_TRUE(set.IsShowObject(level5));
    EXPECT_FALSE(merge->m_Animation->IsPlaying()) << "shown from hidden, so reset";
    EXPECT_EQ(set.Count(), 3);
}

// Stopping the view's objects leaves the hidden ones it stopped before unread; one handed out since, even
// hidden, is stopped again, and a shown one still hides.
TEST_F(BlockObjectsTest, StoppingAgainStillReachesEveryObjectHandedOutSinceTheLastStop) {
    UIBlockObjectSet& set = view->Objects();
    const auto level5 = static_cast<BlockObjectType>(6);
    const BlockObjectType kinds[] = {BlockObjectType::Normal, level5, BlockObjectType::Brick};
    set.Prepare(kinds);
    // This first stop marks the hidden objects as stopped, so later stops may pass over them until
    // they are handed out.
    view->StopAnimation();

    // Handing out the pointer is what puts the object back within reach of the next stop, since
    // the caller can start a clip on it without the view knowing.
    KXUIBlockObject* merge = set.GetObject(level5, false);
    merge->PlayAnimation("Emotion", 1, false);
    ASSERT_TRUE(merge->m_Animation->IsPlaying("Emotion"));
    view->StopAnimation();
    EXPECT_FALSE(merge->m_Animation->IsPlaying()) << "hidden, but handed out since the last stop";

    KXUIBlockObject* normal = set.ShowObject(BlockObjectType::Normal, false);
    view->PlayBlockObjectAnimation(BlockObjectType::Normal, BlockAnimationType::Emotion, 1, false);
    view->StopAnimation();
    EXPECT_FALSE(normal->m_Animation->IsPlaying());
    // Normal is shown and merge is hidden, so one call shows both sides of the rule.
    view->PlayBlockObjectAnimationAll(BlockAnimationType::Emotion, 1, false);
    EXPECT_TRUE(normal->m_Animation->IsPlaying("Emotion"));
    EXPECT_FALSE(merge->m_Animation->IsPlaying()) << "only shown objects play";
    // Normal is hidden with its clip started. Whichever of the two calls ends the clip, none may
    // be running afterwards.
    view->DeactiveBlockObjectAll();
    EXPECT_FALSE(set.IsShowObject(BlockObjectType::Normal));
    view->StopAnimation();
    EXPECT_FALSE(normal->m_Animation->IsPlaying());
}

TEST_F(BlockObjectsTest, AResetLeavesTheShimmersSheenToItsOwnTween) {
    // A view that has shown its coloured block before, as every pooled or prepared view has.
    view->ShowBlockObjectType(BlockObjectType::Normal, true);
    auto* block = view->Objects().GetObject<KXUIBlockObject_Normal>(BlockObjectType::Normal);
    ASSERT_NE(block, nullptr);
    engine::ui::UIWidget& sheen = *block->m_VirtualLight->m_TargetWidget;
    // Read before the fade starts, as the value the sheen must come back to.
    const float restingAlpha = sheen.GetAlpha();
    // The curve goes from 0 to 1 and no frame is stepped, so the block stands at the clear start
    // of the fade when the reset comes.
    view->PlayAlphaShowDirect(0.2f, engine::ui::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}}));
    EXPECT_FLOAT_EQ(block->m_BlockSprite->GetAlpha(), 0.0f) << "the fade starts from clear";
    view->ResetInfo();
    view->ShowBlockObjectType(BlockObjectType::Normal, true);
    // The reset must not treat all widgets alike: the block's picture returns to 1, while the
    // sheen returns to the alpha its own tween left it with.
    EXPECT_FLOAT_EQ(sheen.GetAlpha(), restingAlpha);
    EXPECT_FLOAT_EQ(block->m_BlockSprite->GetAlpha(), 1.0f);
}

TEST_F(BlockObjectsTest, AStagesViewsArePreparedWithItsKindsAndSoIsAViewMadeDuringIt) {
    UIBlockPool::Init(root);
    view->EnqueueCache();
    const auto level9 = static_cast<BlockObjectType>(10);
    const BlockObjectType kinds[] = {BlockObjectType::Normal, level9, BlockObjectType::Ice};
    // The number is a total that includes idle views. One is waiting already, so two more are made
    // and the count is 3, not 4.
    UIBlockPool::PrepareViews(3, kinds);
    ASSERT_EQ(UIBlockPool::Count(), 3);
    std::vector<KXUIBlock*> taken;
    for (int i = 0; i < 3; ++i) {
        taken.push_back(KXUIBlock::CreateAndActive());
        EXPECT_EQ(taken.back()->Objects().Count(), 3) << i;
    }
    EXPECT_EQ(taken.front(), view) << "the idle view first";
    // The three prepared views are taken, so this one has to be built. It still gets the three
    // kinds, which means the pool remembers them after PrepareViews.
    KXUIBlock* extra = KXUIBlock::CreateAndActive();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->Objects().Count(), 3);
    EXPECT_FALSE(extra->Objects().IsShowObject(level9));

    // Between stages the views hold nothing and a new view is made bare.
    UIBlockPool::DestroyAllBlockObjects();
    KXUIBlock* later = KXUIBlock::CreateAndActive();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Objects().Count(), 0);
}

}  // namespace
}  // namespace kx::testing
