/*
 * Checks how long timed effects live and that they return to their pool afterwards. A table gives
 * each effect a play call and an expected time; the parameterised test plays it, lets the fixture
 * count frames until the pool holds an idle instance, and compares that with the frame computed
 * from the time. Two further tests use the smoke effect to cover the step from the end of an
 * effect to its pooling, with and without a hide delay. Expected times are exact frame numbers,
 * not ranges.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/UIPanel.h"
#include "ingameui/effects/EffectTemplatePaths.h"
#include "ingameui/effects/TimedEffects.h"
#include "tests/ingameui/effects/EffectTestFixture.h"

namespace kx {
namespace {

using testing::EffectTestFixture;

struct LifetimeCase {
    std::string name;
    EffectKind kind;
    std::function<void(IngameEffectManager&)> play;
    // Expected life in seconds, counted from the play call. It need not equal a time passed to
    // that call: the spider web row passes 1.0 and expects 2.0.
    float seconds;
    // Ends in the first frame whose elapsed time exceeds the duration, instead of reaching it.
    bool strictly;
};

const engine::Vec3 kCell{1, 2, 0};

// A new row needs a kind that matches its play call, because the kind selects the pool being
// watched; with a wrong one the count would never see the effect arrive.
std::vector<LifetimeCase> Cases() {
    return {
        {"BlockDestroyed", EffectKind::BlockDestroyed,
         [](IngameEffectManager& m) { m.PlayBlockDestroyed(BlockType::Red, kCell, 0.1f); }, 0.6f, true},
        {"BlockMakeBuilding", EffectKind::BlockMakeBuilding,
         [](IngameEffectManager& m) { m.PlayBlockMakeBuilding(BlockType::Red, kCell, 0); }, 0.6f, true},
        {"BlockMatchEffect", EffectKind::BlockMatchEffect,
         [](IngameEffectManager& m) { m.PlayBlockMatchEffect(kCell); }, 0.5f, true},
        {"BlockMergeComplete", EffectKind::BlockMergeComplete,
         [](IngameEffectManager& m) {
             m.PlayBlockMergeComplete(kCell, true, true, BlockType::Red, GimmickType::Normal, BlockType::Red,
                                      GimmickType::Normal);
         },
         0.5f, true},
        {"BlockMakeSpecialBlock", EffectKind::BlockMakeSpecialBlock,
         [](IngameEffectManager& m) { m.PlayBlockMakeSpecialBlock(kCell); }, 2.0f, false},
        {"BlockMakeSpecialBlockCell", EffectKind::BlockMakeSpecialBlockCell,
         [](IngameEffectManager& m) { m.PlayBlockMakeSpecialBlockCell(kCell); }, 2.0f, false},
        {"FieldMergeBuilding", EffectKind::FieldMergeBuilding,
         [](IngameEffectManager& m) { m.PlayFieldMergeBuilding(kCell); }, 0.6f, true},
        {"ComboPlus", EffectKind::ComboPlus, [](IngameEffectManager& m) { m.PlayComboPlus(kCell, 3); }, 1.7f,
         false},
        {"IngameMakeBuilding", EffectKind::IngameMakeBuilding,
         [](IngameEffectManager& m) { m.PlayIngameMakeBuilding(kCell, 4); }, 1.7f, false},
        {"Shuffle", EffectKind::Shuffle, [](IngameEffectManager& m) { m.PlayShuffle(kCell); }, 2.233f, false},
        {"Smoke", EffectKind::Smoke, [](IngameEffectManager& m) { m.PlaySmoke(kCell); }, 2.0f, false},
        {"SwapWarning", EffectKind::ImpossibleSwapBlockWarning,
         [](IngameEffectManager& m) { m.PlayImpossibleSwapBlockWarning(kCell); }, 2.233f, false},
        {"SelectWarning", EffectKind::ImpossibleSelectBlockWarning,
         [](IngameEffectManager& m) { m.PlayImpossibleSelectBlockWarning(kCell); }, 2.233f, false},
        {"GameWinAnim", EffectKind::GameWinAnim, [](IngameEffectManager& m) { m.PlayGameWinAnim(); }, 2.0f,
         false},
        {"SkillBlockChangeComplete", EffectKind::SkillBlockChangeComplete,
         [](IngameEffectManager& m) { m.PlaySkillBlockChangeComplete(kCell); }, 2.0f, false},
        {"MissionMoveStart", EffectKind::IngameMissionMoveStart,
         [](IngameEffectManager& m) { m.PlayIngameMissionMoveStart(kCell); }, 2.0f, false},
        {"SpiderWebLightning", EffectKind::SpiderWebMoveTarget,
         [](IngameEffectManager& m) { m.PlaySpiderWebMoveTarget(0, {}, kCell, 1.0f); }, 2.0f, false},
        {"HeartRingBoxHit", EffectKind::GimmickHeartRingBoxHit,
         [](IngameEffectManager& m) { m.PlayGimmickHeartRingBoxHit(kCell); }, 2.0f, false},
        {"HeartRingBoxTargetChange", EffectKind::GimmickHeartRingBoxTargetChange,
         [](IngameEffectManager& m) { m.PlayGimmickHeartRingBoxTargetChange(kCell); }, 2.0f, false},
        {"BrickHit", EffectKind::GimmickBrickHit,
         [](IngameEffectManager& m) { m.PlayGimmickBrickHit(1, kCell); }, 2.0f, false},
        {"BubbleHit", EffectKind::BubbleDecreaserHP,
         [](IngameEffectManager& m) { m.PlayBubbleDecreaserHP(1, kCell); }, 2.0f, false},
        {"IceHit", EffectKind::IceBrickDecreaseHP,
         [](IngameEffectManager& m) { m.PlayIceBrickDecreaseHP(kCell); }, 2.0f, false},
        // Its flight ends 0.1 s before the given time.
        {"HeartRingBoxFlight", EffectKind::GimmickHeartRingBoxMoveTarget,
         [](IngameEffectManager& m) { m.PlayGimmickHeartRingBoxMoveTarget({}, kCell, 0.6f); }, 0.5f, false},
    };
}

class EffectLifetimeTest : public EffectTestFixture, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(EffectLifetimeTest, EndsAndGoesBackToItsPoolAtItsOwnTime) {
    const LifetimeCase& row = GetParam();
    row.play(manager);
    ASSERT_EQ(KXUIEffect::GetActiveListCount(), 1u);
    // With a frame of 1/60 s, 2.0 s is about 120 frames. The strict form matters when the sum
    // lands right on the duration: ending on reaching it and ending on exceeding it are then one
    // frame apart.
    const int expected = FrameReaching(row.seconds, row.strictly);
    EXPECT_EQ(FramesUntilIdle(row.kind), expected);
    EXPECT_EQ(KXUIEffect::GetActiveListCount(), 0u);
    // An ended effect is kept, not destroyed: its node moves below the cache node and is switched
    // off, ready for a later play.
    ASSERT_EQ(cache->GetChildCount(), 1u);
    EXPECT_FALSE(cache->GetChild(0)->IsActiveSelf());
}

// The row name becomes the test's suffix, so GoogleTest needs it unique, non-empty and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(EveryTimedKind, EffectLifetimeTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

class EffectHideDelayTest : public EffectTestFixture {};

TEST_F(EffectHideDelayTest, AHideDelayKeepsTheEndedEffectFrozenThenPoolsIt) {
    engine::TemplateRegistry::Register(EffectTemplatePath(EffectKind::Smoke), [](engine::Node& root) {
        auto* smoke = root.AddComponent<KXUIEffect_Smoke>();
        smoke->m_DurationTime = 0.25f;
        smoke->m_HideDelayTime = 0.5f;
    });
    // Cleared after the registration and before the play, so that the play builds from the new
    // template and not from one loaded earlier.
    ResourceCache::Clear();
    manager.PlaySmoke({});
    const int ended = FrameReaching(0.25f, false);
    Frames(ended);
    auto* smoke = dynamic_cast<KXUIEffect_Smoke*>(effectParent->GetChild(0)->GetComponent<KXUIEffect>());
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->IsHiding());
    EXPECT_EQ(KXUIEffect::GetActiveListCount(), 1u);
    // The delay starts to count in the frame the effect ended, so its 0.5 s come on top of the
    // 0.25 s already played. Until they pass, the effect still counts as active.
    EXPECT_EQ(FramesUntilIdle(EffectKind::Smoke), FrameReaching(0.5f, false));
    EXPECT_FALSE(smoke->IsHiding());
}

TEST_F(EffectHideDelayTest, WithoutAHideDelayTheEffectPoolsInTheFrameItEnds) {
    manager.PlaySmoke({});
    // Stops one frame before the end, so the two checks pin the pooling to a single frame.
    Frames(FrameReaching(2.0f, false) - 1);
    EXPECT_EQ(UIEffectPool::IdleCount(EffectKind::Smoke), 0u);
    Frames();
    EXPECT_EQ(UIEffectPool::IdleCount(EffectKind::Smoke), 1u);
}

}  // namespace
}  // namespace kx
