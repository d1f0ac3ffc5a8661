/*
 * Checks how effects travel between the scene and the pool. Playing one through the manager puts
 * it under the owner's effect parent and on the active list; ending or deactivating it moves it
 * under the cache node and into the idle queue of its kind, where the next play of that kind finds
 * it. Pool and active list are static, so they outlive a manager, and the tests lean on the
 * fixture to empty them in between. Some tests go through the manager, others call the pool
 * directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UIPanel.h"
#include "ingameui/effects/EffectTemplatePaths.h"
#include "ingameui/effects/TimedEffects.h"
#include "tests/ingameui/effects/EffectTestFixture.h"

namespace kx {
namespace {

using testing::EffectTestFixture;

class EffectPoolTest : public EffectTestFixture {
protected:
    // The effect is found as the parent's last child, which holds for a new copy and for a pooled
    // one, as both are attached at the end. The parent must have at least one child by then.
    KXUIEffect* SpawnSmoke() {
        manager.PlaySmoke({});
        return effectParent->GetChild(effectParent->GetChildCount() - 1)->GetComponent<KXUIEffect>();
    }
};

TEST_F(EffectPoolTest, AnEndedEffectIsReusedWithoutANewCopy) {
    KXUIEffect* first = SpawnSmoke();
    // Asserted, because with the first effect still running the second play would make a copy and
    // say nothing about reuse.
    ASSERT_NE(FramesUntilIdle(EffectKind::Smoke), -1);
    KXUIEffect* second = SpawnSmoke();
    EXPECT_EQ(second, first);
    EXPECT_EQ(UIEffectPool::IdleCount(EffectKind::Smoke), 0u);
    EXPECT_EQ(second->GetKind(), EffectKind::Smoke);
    EXPECT_FLOAT_EQ(second->GetElapsedTime(), 0);
    EXPECT_TRUE(second->GetNode().IsActiveSelf());
}

TEST_F(EffectPoolTest, IdleEffectsOfAKindComeBackOldestFirst) {
    std::vector<KXUIEffect*> spawned;
    for (int i = 0; i < 3; ++i) {
        spawned.push_back(SpawnSmoke());
    }
    // Handed back in the order 2, 0, 1.
    for (int index : {2, 0, 1}) {
        // Deactivating is what queues an effect. The pool must answer 2, 0, 1; one that gave out
        // the latest first would answer 1, 0, 2.
        spawned[static_cast<std::size_t>(index)]->SetActive(false);
    }
    EXPECT_EQ(UIEffectPool::Take(EffectKind::Smoke), spawned[2]);
    EXPECT_EQ(UIEffectPool::Take(EffectKind::Smoke), spawned[0]);
    EXPECT_EQ(UIEffectPool::Take(EffectKind::Smoke), spawned[1]);
    EXPECT_EQ(UIEffectPool::Take(EffectKind::Smoke), nullptr);
}

TEST_F(EffectPoolTest, DeactivatingAllActiveEffectsPoolsEveryOne) {
    for (int i = 0; i < 10; ++i) {
        manager.PlayBlockMatchEffect({});
    }
    EXPECT_EQ(KXUIEffect::GetActiveListCount(), 10u);
    // Each deactivation also shortens the active list, so a walk that skipped entries would leave
    // some of the ten behind.
    KXUIEffect::DeactiveActiveListAll();
    EXPECT_EQ(KXUIEffect::GetActiveListCount(), 0u);
    EXPECT_EQ(UIEffectPool::IdleCount(EffectKind::BlockMatchEffect), 10u);
    EXPECT_EQ(effectParent->GetChildCount(), 0u);
}

TEST_F(EffectPoolTest, AnEffectDeactivatedTwiceIsQueuedOnce) {
    KXUIEffect* smoke = SpawnSmoke();
    smoke->SetActive(false);
    // A second entry in the queue would let two later takes hand out the same object.
    smoke->SetActive(false);
    EXPECT_EQ(UIEffectPool::IdleCount(EffectKind::Smoke), 1u);
}

TEST_F(EffectPoolTest, AnEffectNeverInitialisedMovesUnderThePoolRootWithoutAQueue) {
    engine::Node* loose = engine::Node::Create("Loose");
    auto* effect = loose->AddComponent<KXUIEffect>();
    effect->SetActive(false);
    EXPECT_EQ(loose->GetParent(), cache);
    // Every kind is looked at, since an effect filed under a default kind would later be handed
    // out as one of that kind.
    for (int i = 0; i < kEffectKindCount; ++i) {
        EXPECT_EQ(UIEffectPool::IdleCount(static_cast<EffectKind>(i)), 0u);
    }
}

TEST_F(EffectPoolTest, ASecondInitKeepsTheFirstRoot) {
    engine::Node* other = engine::Node::Create("OtherRoot");
    UIEffectPool::Init(other);
    EXPECT_EQ(UIEffectPool::Root(), cache);
}

TEST_F(EffectPoolTest, TakeAndReturnAnswerNoneWithoutAPool) {
    KXUIEffect* smoke = SpawnSmoke();
    KXUIEffect::DeactiveActiveListAll();
    UIEffectPool::Shutdown();
    EXPECT_EQ(UIEffectPool::Take(EffectKind::Smoke), nullptr);
    EXPECT_FALSE(UIEffectPool::Return(EffectKind::Smoke, smoke));
    // After a shutdown Init takes effect again, unlike a second Init while a pool stands.
    UIEffectPool::Init(cache);
    // Without a pool the manager makes a fresh copy.
    EXPECT_NE(SpawnSmoke(), smoke);
}

TEST_F(EffectPoolTest, TheSortingOrderIsTheOwnersBasePlusTheTemplatesFactor) {
    engine::TemplateRegistry::Register(EffectTemplatePath(EffectKind::Smoke), [](engine::Node& root) {
        root.AddComponent<engine::ui::UIPanel>();
        root.AddComponent<KXUIEffect_Smoke>()->m_ModifySortingOrderFactor = 3;
    });
    KXUIEffect* smoke = SpawnSmoke();
    // The manager's base is -1 until it is set, so a factor of 3 gives -1 + 3 = 2, on the effect
    // and on its panel.
    EXPECT_EQ(smoke->GetSortingOrder(), 2);
    EXPECT_EQ(smoke->GetNode().GetComponent<engine::ui::UIPanel>()->GetSortingOrder(), 2);
}

TEST_F(EffectPoolTest, APooledEffectTakesTheNextOwnersParentAndSortingOrder) {
    KXUIEffect* smoke = SpawnSmoke();
    smoke->SetActive(false);
    manager.Release();
    engine::Node* goodsBar = engine::Node::Create("GoodsBar");
    manager.Init(nullptr, goodsBar, goodsBar, host);
    manager.SetSortingOrderBase(0);
    manager.PlaySmoke({});
    EXPECT_EQ(smoke->GetNode().GetParent(), goodsBar);
    // The base is now 0 and this template's factor is 0; an order kept from the first owner would
    // be -1.
    EXPECT_EQ(smoke->GetSortingOrder(), 0);
}

TEST_F(EffectPoolTest, AMissingTemplateSpawnsNothing) {
    engine::TemplateRegistry::Clear();
    // Cleared along with the registry, so that no template loaded earlier can be found here.
    ResourceCache::Clear();
    EXPECT_FLOAT_EQ(manager.PlayIngameMissionMoveTarget(BlockType::Red, GimmickType::Normal, PropType::None,
                                                        0, {}, {}, [] {}),
                    0);
    manager.PlayComboPlus({}, 2);
    EXPECT_EQ(KXUIEffect::GetActiveListCount(), 0u);
}

}  // namespace
}  // namespace kx
