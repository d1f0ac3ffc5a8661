/*
 * Drives the goods bar through KXUIGoodsInfo's static calls and compares the gold it shows with
 * the gold held in the state. The two may differ on purpose: a tick lowers the shown value to the
 * state's, while a rise appears through a flight's arriving pieces or an explicit sync. The tests
 * therefore set the state, run frames with Step and read the bar's labels, flight count and effect
 * nodes.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/ui/UILabel.h"
#include "tests/field/FieldFixture.h"

namespace kx::test {
namespace {

class GoodsInfoTest : public FieldFixture {
protected:
    KXUIGoodsInfo& Bar() { return *KXUIGoodsInfo::Get(); }
    std::string GoldText() { return Bar().m_GoldLabel->GetText(); }
};

TEST_F(GoodsInfoTest, SpendingLowersTheShownGoldWithinATickButGainsWaitForAFlight) {
    KXUIGoodsInfo::InitGoodsInfoType(GoodsInfoType::AllShow);
    KXUIGoodsInfo::InitGoldUI(500);
    state().Gold = 300;
    Step();
    EXPECT_EQ(Bar().GetShownGold(), 300);
    EXPECT_EQ(GoldText(), "300");

    // 900 is above the 300 on show, so three ticks leave the label alone; SyncCurrGold then takes
    // over the state's value without a frame in between.
    state().Gold = 900;
    Step(3);
    EXPECT_EQ(Bar().GetShownGold(), 300) << "the tick never raises a shown value";
    KXUIGoodsInfo::SyncCurrGold();
    EXPECT_EQ(Bar().GetShownGold(), 900);
}

TEST_F(GoodsInfoTest, NonPositiveValuesRead0) {
    KXUIGoodsInfo::SetCurrGold(-5);
    EXPECT_EQ(GoldText(), "0");
    KXUIGoodsInfo::SetCurrGold(150000);
    EXPECT_EQ(GoldText(), "150K");
}

TEST_F(GoodsInfoTest, FlightsWithNothingToCarryEndAtOnce) {
    int ended = 0;
    KXUIGoodsInfo::PlayGoldDirect({}, 0, 0.25f, [&ended] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Bar().GetRunningFlightCount(), 0);

    // With the bar released, both calls must still run their end callback before they return,
    // which takes the counter from 1 to 3 without a Step.
    KXUIGoodsInfo::Release();
    KXUIGoodsInfo::PlayGoldDirect({}, 50, 0.25f, [&ended] { ++ended; });
    KXUIGoodsInfo::PlayMoveBuildingDirect(BuildingOfGrade(0), 1, {}, {}, [&ended] { ++ended; });
    EXPECT_EQ(ended, 3) << "callers never wait for a bar that is absent";
}

TEST_F(GoodsInfoTest, GoldArrivesPieceByPieceAndClearStopsTheRest) {
    KXUIGoodsInfo::SetCurrGold(0);
    // The state stays above anything this flight can show (at most 500), so the lowering tick
    // cannot disturb the partial count.
    state().Gold = 1000;
    int ended = 0;
    KXUIGoodsInfo::PlayGoldDirect({0, -300, 0}, 500, 0.25f, [&ended] { ++ended; });
    // Stops at the first frame that raises the shown gold; the limit of 600 turns a flight that
    // never arrives into a failed check instead of an endless loop.
    for (int frame = 0; frame < 600 && Bar().GetShownGold() == 0; ++frame) {
        Step();
    }
    const int64_t partway = Bar().GetShownGold();
    EXPECT_GT(partway, 0);
    EXPECT_LT(partway, 500);

    KXUIGoodsInfo::Clear();
    Step(10);
    EXPECT_EQ(Bar().GetShownGold(), partway);
    EXPECT_EQ(ended, 0);
    for (std::size_t i = 0; i < Bar().m_GoldEffectParent->GetChildCount(); ++i) {
        EXPECT_FALSE(Bar().m_GoldEffectParent->GetChild(i)->IsActiveSelf()) << "no piece is left in the air";
    }
}

TEST_F(GoodsInfoTest, EveryFlightIsAnEffectOfTheBarsOwnManagerThatEnds) {
    state().Gold = 1000;
    state().Material = 1000;
    int ended = 0;
    // Collects the kinds of the active effects only, because a finished effect may remain under
    // the parent as an inactive child.
    const auto shownKinds = [this] {
        std::set<EffectKind> kinds;
        for (std::size_t i = 0; i < Bar().m_GoldEffectParent->GetChildCount(); ++i) {
            const engine::Node* child = Bar().m_GoldEffectParent->GetChild(i);
            if (const auto* effect = child->GetComponent<KXUIEffect>(); effect && child->IsActiveSelf()) {
                kinds.insert(effect->GetKind());
            }
        }
        return kinds;
    };
    KXUIGoodsInfo::PlayGoldDirect({0, -300, 0}, 200, 0.25f, [&ended] { ++ended; });
    KXUIGoodsInfo::PlayMaterialDirect({0, -300, 0}, 200, 0.25f, [&ended] { ++ended; });
    KXUIGoodsInfo::PlayMoveBuildingDirect(BuildingOfGrade(0), 1, {0, -300, 0}, {100, 0, 0},
                                          [&ended] { ++ended; });
    // This effect takes no end callback, so four effects run but `ended` stops at 3; the extra 20
    // frames further down let the remaining one finish.
    KXUIGoodsInfo::PlayFieldMergeBuilding({50, 50, 0});
    std::set<EffectKind> seen;
    for (int frame = 0; frame < 600 && ended < 3; ++frame) {
        const std::set<EffectKind> now = shownKinds();
        seen.insert(now.begin(), now.end());
        Step();
    }
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(seen, (std::set<EffectKind>{EffectKind::FieldMergeBuilding, EffectKind::GoldIncDirect,
                                          EffectKind::MaterialIncDirect, EffectKind::MoveBuilding}));
    Step(20);
    EXPECT_TRUE(shownKinds().empty()) << "every flight ended";
    EXPECT_EQ(Bar().GetRunningFlightCount(), 0);
}

TEST_F(GoodsInfoTest, DisplayModesApplyOnceAndPopRestoresThePushedOne) {
    KXUIGoodsInfo::SetGoodsInfoType(GoodsInfoType::AllShow);
    KXUIGoodsInfo::PushCurrGoodsInfoType();
    KXUIGoodsInfo::SetGoodsInfoType(GoodsInfoType::AllHide);
    EXPECT_FALSE(Bar().IsGoldGroupShown());
    EXPECT_FLOAT_EQ(Bar().m_VisibleObject->GetTransform().GetLocalPosition().y,
                    KXUIGoodsInfo::kHiddenOffsetY);

    KXUIGoodsInfo::PopLastGoodsInfoType();
    EXPECT_EQ(Bar().GetGoodsInfoType(), GoodsInfoType::AllShow);
    EXPECT_TRUE(Bar().IsGoldGroupShown());
    EXPECT_FLOAT_EQ(Bar().m_VisibleObject->GetTransform().GetLocalPosition().y, 0);
    // The single pushed mode is already used up, so this second pop meets an empty stack.
    KXUIGoodsInfo::PopLastGoodsInfoType();
    EXPECT_EQ(Bar().GetGoodsInfoType(), GoodsInfoType::AllShow) << "an empty stack changes nothing";
}

}  // namespace
}  // namespace kx::test
