/*
 * Checks where effects appear, how they move, turn, scale and choose their images, and when their
 * callbacks run. A test plays an effect through the manager, usually fetches it as the newest
 * child of the effect parent, steps frames where motion matters and compares position, label,
 * sprite or state with expected values. An ended effect can come back from the pool as the same
 * object, so some tests also check what an earlier use leaves behind.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/UISprite.h"
#include "foundation/display/UIDisplayUtil.h"
#include "ingameui/effects/BoardFeedbackEffects.h"
#include "ingameui/effects/CurrencyEffects.h"
#include "ingameui/effects/GimmickEffects.h"
#include "ingameui/effects/MissionMoveEffects.h"
#include "ingameui/effects/RewardEffects.h"
#include "tests/ingameui/effects/EffectTestFixture.h"

namespace kx {
namespace {

using testing::EffectTestFixture;

class EffectMotionTest : public EffectTestFixture {
protected:
    template <class T>
    T* Last() {
        // Assumes a played effect is appended as the last child. The parent needs at least one
        // child, and the result is null when the newest effect is of another type.
        return dynamic_cast<T*>(
            effectParent->GetChild(effectParent->GetChildCount() - 1)->GetComponent<KXUIEffect>());
    }
    engine::Vec3 WorldOf(const KXUIEffect& effect) { return effect.GetTransform().GetPosition(); }
    // Steps whole frames of 1/60 s for at least `seconds`.
    void Run(float seconds) { Frames(static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f))); }
};

TEST_F(EffectMotionTest, ComboAndBuildingMarksStayInsideTheScreenWidth) {
    for (float x : {400.0f, -300.0f, 100.0f}) {
        manager.PlayComboPlus({x, 5, 0}, 2);
        manager.PlayIngameMakeBuilding({x, 5, 0}, 3);
    }
    const float expected[] = {270, -270, 100};
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 2; ++j) {
            // Two effects are played per x, so children 2i and 2i + 1 belong to position i. 400
            // and -300 are pulled to 270 and -270, 100 stays, and y is untouched.
            const engine::Vec3 local = effectParent->GetChild(i * 2 + j)->GetTransform().GetLocalPosition();
            EXPECT_FLOAT_EQ(local.x, expected[i]);
            EXPECT_FLOAT_EQ(local.y, 5);
        }
    }
    EXPECT_EQ(Last<KXUIEffect_IngameMakeBuilding>()->m_Label->GetText(), "3");
}

TEST_F(EffectMotionTest, WarningsStayInsideTheReferenceWidthAndRiseALittle) {
    // Each side loses half the sign: (720 - 200) / 2 = 260. The rise of 36, from 10 to 46, is
    // there before any frame is stepped.
    for (float x : {500.0f, -500.0f, 0.0f}) {
        manager.PlayImpossibleSwapBlockWarning({x, 10, 0});
        const engine::Vec3 local = Last<KXUIEffect_WarningBase>()->GetTransform().GetLocalPosition();
        // A 200-wide sign on a 720 reference.
        EXPECT_FLOAT_EQ(local.x, std::clamp(x, -260.0f, 260.0f));
        EXPECT_FLOAT_EQ(local.y, 46);
    }
}

TEST_F(EffectMotionTest, APooledComboRewritesItsLabelOnlyWhenTheCountChanges) {
    manager.PlayComboPlus({}, 4);
    auto* combo = Last<KXUIEffect_ComboPlus>();
    EXPECT_EQ(combo->m_ComboLabel->GetText(), "4");
    // A marker text written past the component: it survives a call with the same count 4, and the
    // count 5 replaces it.
    combo->m_ComboLabel->SetText("changed elsewhere");
    combo->SetComboCount(4);
    EXPECT_EQ(combo->m_ComboLabel->GetText(), "changed elsewhere");
    combo->SetComboCount(5);
    EXPECT_EQ(combo->m_ComboLabel->GetText(), "5");
}

TEST_F(EffectMotionTest, HitGroupsShowByTheHitsLeft) {
    struct Case {
        int remaining;
        bool brick[3];
        bool bubble[2];
    };
    // Exactly one group shows at a time. The brick tells 0, 1 and 3 hits left apart; the bubble
    // shows its second group for both 1 and 3.
    for (const Case& row :
         {Case{0, {true, false, false}, {true, false}}, Case{1, {false, true, false}, {false, true}},
          Case{3, {false, false, true}, {false, true}}}) {
        manager.PlayGimmickBrickHit(row.remaining, {});
        auto* brick = Last<KXUIEffect_GimmickBrickHit>();
        EXPECT_EQ(brick->m_HitGroup01->IsActiveSelf(), row.brick[0]) << row.remaining;
        EXPECT_EQ(brick->m_HitGroup02->IsActiveSelf(), row.brick[1]) << row.remaining;
        EXPECT_EQ(brick->m_HitGroup03->IsActiveSelf(), row.brick[2]) << row.remaining;
        manager.PlayBubbleDecreaserHP(row.remaining, {});
        auto* bubble = Last<KXUIEffect_GimmickBubbleHit>();
        EXPECT_EQ(bubble->m_HPGroup01->IsActiveSelf(), row.bubble[0]) << row.remaining;
        EXPECT_EQ(bubble->m_HPGroup02->IsActiveSelf(), row.bubble[1]) << row.remaining;
    }
}

TEST_F(EffectMotionTest, ASwapTrailReachesItsTargetAtItsDurationAndEndsTheFrameAfter) {
    manager.PlayBlockSwapMove({0, 0, 0}, {2, 0, 0}, 0.25f);
    auto* trail = Last<KXUIEffect_BlockSwapMove>();
    Frames(6);
    // Six frames are 0.1 s of 0.25 s, so at constant speed the trail has covered 40 percent of 2,
    // which is 0.8.
    EXPECT_NEAR(WorldOf(*trail).x, 0.8f, 1e-4f);
    int frame = 6;
    float lastX = 0;
    while (UIEffectPool::IdleCount(EffectKind::BlockSwapMove) == 0 && frame < 60) {
        // Read before the step, because the step may end the effect and hand it to the pool. The
        // limit of 60 frames keeps the loop from running forever.
        lastX = WorldOf(*trail).x;
        Frames();
        ++frame;
    }
    // 0.25 s are 15 frames; the sum of frame times may reach it a frame late.
    EXPECT_GE(frame, 15);
    EXPECT_LE(frame, 16);
    // The last reading can be one frame short of the target, and one frame covers 2 / 15 = 0.133,
    // hence the tolerance of 0.14.
    EXPECT_NEAR(lastX, 2.0f, 0.14f);
}

TEST_F(EffectMotionTest, AHeartRingBoxFlightTakesAtLeastATenthOfASecond) {
    manager.PlayGimmickHeartRingBoxMoveTarget({}, {1, 0, 0}, 0.15f);
    // The flight would last 0.15 - 0.1 = 0.05 s, which is raised to the minimum of 0.1 s.
    EXPECT_EQ(FramesUntilIdle(EffectKind::GimmickHeartRingBoxMoveTarget), FrameReaching(0.1f, false));
}

TEST_F(EffectMotionTest, ALightningLineTurnsTowardsItsSourceAndStretchesWithTheDistance) {
    manager.PlaySpiderWebMoveTarget(0, {0, 0, 0}, {1, 1, 0}, 1.0f);
    auto* line = Last<KXUIEffect_BlockCandyLightning>();
    EXPECT_EQ(WorldOf(*line), (engine::Vec3{1, 1, 0}));
    EXPECT_NEAR(line->GetLengthScale(), std::sqrt(2.0f) * 8.0f, 1e-4f);
    const float angle = line->m_ScaleTransform->GetTransform().GetRotation().ToEuler().z;
    // The direction from (1, 1) back to the source is 225 degrees, and the expected rotation is 90
    // more. Adding 360 before taking the remainder makes -45 and 315 compare equal.
    EXPECT_NEAR(std::fmod(angle + 360.0f, 360.0f), 315.0f, 1e-3f);
}

TEST_F(EffectMotionTest, AMissionFlightShowsTheBlocksImageAndArrivesAfterItsTotalTime) {
    int arrivals = 0;
    const float total =
        manager.PlayIngameMissionMoveTarget(BlockType::Gimmick, GimmickType::G_VezidErere, PropType::None, 7,
                                            {0, 0, 0}, {0, 2, 0}, [&arrivals] { ++arrivals; });
    auto* flight = Last<KXUIEffect_IngameMissonMoveToTarget>();
    EXPECT_EQ(flight->m_NumberSprite->spriteName, "G_VezidErere07_num");
    EXPECT_FLOAT_EQ(flight->m_IconScaleTransform->GetTransform().GetLocalScale().x, 0.5f);
    // The template's start clip of 0.3 s and the default flight of 0.4 s.
    EXPECT_FLOAT_EQ(total, 0.7f);
    // These 30 frames cover the 0.3 s start clip and half of the 0.4 s flight. Start and target
    // share x = 0, so an x above zero can only come from the curve.
    Run(0.3f + 0.2f);
    // Half-way the curve has bent the flight to the right of its line.
    EXPECT_GT(WorldOf(*flight).x, 0.0f);
    Run(0.2f);
    Frames(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(UIEffectPool::IdleCount(EffectKind::IngameMissionMoveTarget), 1u);
}

TEST_F(EffectMotionTest, AMissionFlightPicksItsImageByTheFirstRuleThatApplies) {
    struct Case {
        BlockType block;
        GimmickType gimmick;
        PropType prop;
        int level;
        std::string sprite;
    };
    // The rows depend on their order. A prop wins over the block colour, G_Powerplant gives an
    // empty name, and the last row expects the image that the third one left on the same pooled
    // object.
    const Case cases[] = {
        {BlockType::Red, GimmickType::Normal, PropType::Bubble, 0,
         UIDisplayUtil::GetBlockSpriteNameForward(BlockType::None, GimmickType::Normal, PropType::Bubble)},
        {BlockType::Gimmick, GimmickType::G_Powerplant, PropType::None, 0, ""},
        {BlockType::Red, GimmickType::Normal, PropType::None, 0,
         UIDisplayUtil::GetBlockSpriteNameForward(BlockType::Red, GimmickType::Normal, PropType::None)},
        // Nothing to show: the last image stays.
        {BlockType::Empty, GimmickType::Normal, PropType::None, 0,
         UIDisplayUtil::GetBlockSpriteNameForward(BlockType::Red, GimmickType::Normal, PropType::None)},
    };
    for (const Case& row : cases) {
        manager.PlayIngameMissionMoveTarget(row.block, row.gimmick, row.prop, row.level, {}, {1, 0, 0},
                                            [] {});
        auto* flight = Last<KXUIEffect_IngameMissonMoveToTarget>();
        EXPECT_EQ(flight->m_NumberSprite->spriteName, row.sprite);
        // Switching the flight off returns it to the pool, so the next row gets the same object
        // and not a fresh one.
        flight->GetNode().GetComponent<KXUIEffect>()->SetActive(false);
    }
}

// The tuning's distances count half the reference screen's height as one: a flight across three quarters of
// the screen (960 UI units) is one and a half of them.
TEST_F(EffectMotionTest, ARewardFlightTakesItsDistanceTimeAfterItsStartClip) {
    const float duration = manager.PlayIngameMakeReward({0, 0, 0}, {960, 0, 0});
    auto* reward = Last<KXUIEffect_IngameMakeReward>();
    // The returned time includes the start clip while GetFlightTime does not: 1.5 / 1.5 * 0.4 +
    // 0.5 = 0.9 for the flight, 1.1 in all.
    EXPECT_NEAR(reward->GetFlightTime(), 1.5f / 1.5f * 0.4f + 0.5f, 1e-5f);
    // The template's start clip lasts 0.2 s.
    EXPECT_NEAR(duration, 0.9f + 0.2f, 1e-5f);
    Run(duration);
    Frames(2);
    EXPECT_EQ(reward->GetState(), KXUIEffect_IngameMakeReward::MakeRewardState::End);
    EXPECT_NEAR(WorldOf(*reward).x, 960.0f, 1e-3f);
}

TEST_F(EffectMotionTest, ABuildingFlightRunsItsEndActionOnceEvenWhenCutShort) {
    for (bool cutShort : {true, false}) {
        int ends = 0;
        manager.PlayMoveBuilding(1, 1.0f, {}, {2, 1, 0}, [&ends] { ++ends; });
        auto* building = Last<KXUIEffect_FieldMoveBuilding>();
        if (cutShort) {
            Frames(3);
            KXUIEffect::DeactiveActiveListAll();
        } else {
            Run(building->GetTotalDirectTime());
            Frames(2);
            // The flight has arrived and run its action by now; switching it off afterwards must
            // not run it a second time.
            KXUIEffect::DeactiveActiveListAll();
        }
        EXPECT_EQ(ends, 1) << (cutShort ? "cut short" : "arrived");
    }
}

TEST_F(EffectMotionTest, GoldPiecesTakeDepthsByTheirIndexAndStartFreshFromThePool) {
    manager.PlayGoldIncDirect({}, {0, 3, 0}, 0, 30000, nullptr, nullptr);
    Frames(12);
    ASSERT_GE(effectParent->GetChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto* piece =
            dynamic_cast<KXUIEffect_GoldIncDirect*>(effectParent->GetChild(i)->GetComponent<KXUIEffect>());
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->m_WidgetList[0]->GetDepth(), piece->m_InitDepth + static_cast<int>(i));
    }
    auto* first =
        dynamic_cast<KXUIEffect_GoldIncDirect*>(effectParent->GetChild(0)->GetComponent<KXUIEffect>());
    // The pieces land within these 4 s. A grant of 1 then needs a single piece, which must show
    // full alpha and scale 1 again whatever its last flight left.
    Frames(240);
    // The first piece landed first, so it is the oldest idle one and flies the next grant.
    manager.PlayGoldIncDirect({}, {0, 3, 0}, 0, 1, nullptr, nullptr);
    Frames(1);
    EXPECT_EQ(first->GetNode().GetParent(), effectParent);
    EXPECT_EQ(first->GetState(), KXUIEffect_GoldIncDirect::GoldIncDirectState::MovingToMid);
    EXPECT_FLOAT_EQ(first->m_Widget->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(first->m_ScaleTransform->GetTransform().GetLocalScale().x, 1);
}

}  // namespace
}  // namespace kx
