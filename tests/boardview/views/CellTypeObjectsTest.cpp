/*
 * Exercises the extra objects a single cell can carry, such as fall arrows and portals, without a
 * board around it. Showing a kind makes its object or brings back the one the cell holds;
 * initialising the cell again drops them, or hides them while the cache switch is on. The timing
 * test sets step and chain length before PlayAnimation and then moves time by whole frames, so
 * each of its expectations rests on a frame count.
 */
#include <gtest/gtest.h>

#include "boardview/blocks/KXBlockPropertyData.h"
#include "boardview/views/KXUIBoard.h"
#include "boardview/views/KXUICellObject.h"
#include "boardview/views/KXUICellTypeObjects.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tests/boardview/views/ViewFixture.h"

namespace kx::testing {
namespace {

class CellTypeObjectsTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        cell = KXUICellObject::Create();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs with a
        // null cell.
        ASSERT_NE(cell, nullptr);
        cell->SetParent(root);
        cell->Initialize(KXUIBoard::kCellAtlas, KXUIBoard::kCellSprite);
    }
    KXUICellTypeObject_Indicator* ShowIndicator() {
        return dynamic_cast<KXUICellTypeObject_Indicator*>(
            cell->ShowCellTypeObjectType(CellTypeObjectType::Indicator));
    }
    KXUICellObject* cell = nullptr;
};

TEST_F(CellTypeObjectsTest, ACellHoldsOneObjectPerKindUntilItIsInitialisedAgain) {
    cell->ShowCellTypeObjectType(CellTypeObjectType::Indicator);
    cell->ShowCellTypeObjectType(CellTypeObjectType::Indicator);
    EXPECT_EQ(cell->GetTypeObjectCount(), 1);
    cell->ShowCellTypeObjectType(CellTypeObjectType::PortalSrc);
    EXPECT_TRUE(cell->IsShowCellTypeObjectType(CellTypeObjectType::PortalSrc));
    EXPECT_FALSE(cell->IsShowCellTypeObjectType(CellTypeObjectType::PortalDest));
    cell->Initialize(KXUIBoard::kCellAtlas, KXUIBoard::kCellSprite);
    EXPECT_FALSE(cell->IsShowCellTypeObjectType(CellTypeObjectType::PortalSrc));
    EXPECT_EQ(cell->GetTypeObjectCount(), 0);
    // The hit count is not held at zero: one call on a freshly initialised cell leaves -1.
    cell->DecCellHP();
    EXPECT_EQ(cell->GetCellHP(), -1);
}

// While a restart sets the same board up again (the block property data's cache switch on), a cell keeps
// its objects hidden for the new set-up instead of making them again.
TEST_F(CellTypeObjectsTest, ARestartOfTheSameBoardKeepsTheCellsObjectsHidden) {
    KXBlockPropertyData& property = *root->AddComponent<KXBlockPropertyData>();
    // The cell is given no reference to the property data, so the instance has to be registered
    // before the cell is initialised again.
    SingletonHelper<KXBlockPropertyData>::SetInstance(&property);
    KXUICellTypeObject* indicator = cell->ShowCellTypeObjectType(CellTypeObjectType::Indicator);
    ASSERT_NE(indicator, nullptr);
    property.SetUIBlockObjectCache(true);
    cell->Initialize(KXUIBoard::kCellAtlas, KXUIBoard::kCellSprite);
    EXPECT_EQ(cell->GetTypeObjectCount(), 1);
    EXPECT_FALSE(cell->IsShowCellTypeObjectType(CellTypeObjectType::Indicator));
    EXPECT_EQ(cell->ShowCellTypeObjectType(CellTypeObjectType::Indicator), indicator) << "the same object";
    property.SetUIBlockObjectCache(false);
    cell->Initialize(KXUIBoard::kCellAtlas, KXUIBoard::kCellSprite);
    EXPECT_EQ(cell->GetTypeObjectCount(), 0);
    // The component lives in this test's node tree while the instance pointer is global, so the
    // pointer is cleared before the tree goes.
    SingletonHelper<KXBlockPropertyData>::SetInstance(nullptr);
}

TEST_F(CellTypeObjectsTest, ArrowsTurnAndFlipByTheirEdgeKind) {
    KXUICellTypeObject_Indicator* indicator = ShowIndicator();
    struct Case {
        MovingWalkEdgeDir kind;
        bool known;
        const char* prefix;
        float angle;
        bool flip;
    };
    // The cases run on one indicator in this order, so each must overwrite the last. NONE follows
    // a turned arrow at 270 degrees: it returns false and still sets prefix and angle back to the
    // plain forward arrow.
    for (const Case& c : {Case{MovingWalkEdgeDir::RT, true, "farrowturn", 180, true},
                          Case{MovingWalkEdgeDir::TB, true, "farrowforward", 0, false},
                          Case{MovingWalkEdgeDir::LR, true, "farrowforward", 90, false},
                          Case{MovingWalkEdgeDir::BL, true, "farrowturn", 270, false},
                          Case{MovingWalkEdgeDir::NONE, false, "farrowforward", 0, false}}) {
        EXPECT_EQ(indicator->UpdateUIType(c.kind), c.known) << static_cast<int>(c.kind);
        EXPECT_EQ(indicator->GetPrefix(), c.prefix);
        EXPECT_FLOAT_EQ(indicator->GetAngle(), c.angle);
        EXPECT_EQ(indicator->IsFlipped(), c.flip);
    }
}

TEST_F(CellTypeObjectsTest, AnIndicatorFadesInByItsStepAndLoopsUntilTheLongestChainIsDone) {
    // Default tuning: interval 0.1 s and an alpha duration of 2 s; step 2 of a chain whose longest is 4.
    KXUICellTypeObject_Indicator* indicator = ShowIndicator();
    // The delay is a step index, not seconds: step 2 waits 2 * 0.1 = 0.2 s.
    indicator->SetDelay(2);
    // The loop time is 4 * 0.1 + 2 = 2.4 s and runs from the moment the delay ends, so looping
    // stops at 0.2 + 2.4 = 2.6 s.
    indicator->SetIndicatorDurationFactor(4);
    indicator->PlayAnimation();
    EXPECT_FALSE(indicator->m_AlphaSprite->IsEnabled());
    // Frames add up over the calls: 11 frames are short of 0.2 s, 13 are past it, and 11 + 2 + 143
    // = 156 frames make 2.6 s.
    Step(11);  // 0.183 s
    EXPECT_FALSE(indicator->m_AlphaSprite->IsEnabled());
    Step(2);  // 0.217 s
    EXPECT_TRUE(indicator->m_AlphaSprite->IsEnabled());
    EXPECT_TRUE(indicator->IsAnimationLooping());
    Step(143);  // 2.6 s: the loop time (0.4 + 2 s) has run out
    EXPECT_FALSE(indicator->IsAnimationLooping());
    Step(60);  // the last cycle ends and the arrows hide
    EXPECT_FALSE(indicator->IsPlaying());
    EXPECT_FALSE(indicator->m_SpriteList[0]->GetNode().IsActiveSelf());
}

TEST_F(CellTypeObjectsTest, TheFirstCellOfAChainShowsItsGlowAtOnceAndOddCellsStartHalfway) {
    KXUICellTypeObject_Indicator* indicator = ShowIndicator();
    indicator->SetStartByHalfIndex(true);
    // No Step is made in this test, so the glow and the start frame must both be set by the
    // PlayAnimation call itself.
    indicator->PlayAnimation();
    EXPECT_TRUE(indicator->m_AlphaSprite->IsEnabled());
    EXPECT_EQ(indicator->GetFrameIndex(), indicator->m_HalfIndex);
}

TEST_F(CellTypeObjectsTest, APortalTurnsWithTheFallDirection) {
    auto* portal = dynamic_cast<KXUICellTypeObject_Portal*>(
        cell->ShowCellTypeObjectType(CellTypeObjectType::PortalDest));
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->GetCellTypeObjectType(), CellTypeObjectType::PortalDest);
    portal->UpdateRotation(FulldownDirType::Left);
    // The turn goes on the group node and the mirroring on the sprite's own node, as a negative x
    // scale. Turning to Top afterwards must make that scale positive again.
    EXPECT_NEAR(portal->m_PortalSpriteGroup->GetTransform().GetLocalEulerAngles().z, 90.0f, 0.01f);
    EXPECT_LT(portal->m_PortalSprite->GetTransform().GetLocalScale().x, 0.0f);
    portal->UpdateRotation(FulldownDirType::Top);
    EXPECT_GT(portal->m_PortalSprite->GetTransform().GetLocalScale().x, 0.0f);
}

TEST_F(CellTypeObjectsTest, AHighDepthPartMovesOnceAndComesBackWhenReturned) {
    KXUICellTypeObject_Indicator* indicator = ShowIndicator();
    engine::Node* high = root->CreateChild("High");
    cell->GetTransform().SetLocalPosition({50, 20, 0});
    indicator->SetHighDepthParent(high);
    engine::Node* part = indicator->m_HighSpriteTransform.Get();
    ASSERT_EQ(part->GetParent(), high);
    EXPECT_NEAR(part->GetTransform().GetPosition().x, 50.0f, 0.01f);
    // Asking for the parent it already has must change nothing, so the count stays at one child.
    indicator->SetHighDepthParent(high);
    EXPECT_EQ(high->GetChildCount(), 1u);
    cell->ReturnParentAll();
    EXPECT_EQ(part->GetParent(), &indicator->GetNode());
}

}  // namespace
}  // namespace kx::testing
