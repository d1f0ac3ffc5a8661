/*
 * Checks the views laid over the board for hints, select mode and flying decorations: who their
 * parent is, at what depth they draw and which part moves. Select mode moves flagged objects under
 * a layer and later puts them back where they came from. A match hint keeps a fixed set of
 * highlights and one arrow whose place, turn and nudge sit on separate nodes. Views made by Create
 * or CreateInstance need their templates registered first.
 */
#include <gtest/gtest.h>

#include "boardview/views/BoardDecorationTemplates.h"
#include "boardview/views/HintViewTemplates.h"
#include "boardview/views/KXUIBlockSelectModeGroup.h"
#include "boardview/views/KXUIDecorationGroup.h"
#include "boardview/views/KXUIIngamePossibleMatchInfo.h"
#include "boardview/views/KXUIRadialEffect.h"
#include "tests/boardview/views/ViewFixture.h"

namespace kx::testing {
namespace {

class HintAndDecorationViewsTest : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // These must follow the base SetUp, which clears the template registry.
        HintViewTemplates::Register();
        BoardDecorationTemplates::Register();
    }

    // A select-mode object under its home node, with a panel at that depth unless -1.
    KXUIBlockSelectModeObject* AddObject(engine::Node& home, const std::string& name, int panelDepth,
                                         bool use) {
        engine::Node* node = home.CreateChild(name);
        auto* object = node->AddComponent<KXUIBlockSelectModeObject>();
        if (panelDepth != -1) {
            auto* panel = node->AddComponent<engine::ui::UIPanel>();
            panel->SetDepth(panelDepth);
            // An object made with depth -1 keeps m_Panel unset, the case that has no depth to
            // change or restore.
            object->m_Panel = panel;
        }
        object->SetUserSelectModeFlag(use);
        object->Awake();
        return object;
    }
};

TEST_F(HintAndDecorationViewsTest, SelectModeLiftsOnlyFlaggedObjectsAboveTheLayerAndPutsThemBack) {
    engine::Node* layer = root->CreateChild("SelectModeLayer");
    layer->AddComponent<engine::ui::UIPanel>()->SetDepth(30);
    engine::Node* home = root->CreateChild("Items");
    KXUIBlockSelectModeObject* lifted = AddObject(*home, "Lifted", 4, true);
    KXUIBlockSelectModeObject* kept = AddObject(*home, "Kept", 5, false);
    KXUIBlockSelectModeObject* bare = AddObject(*home, "NoPanel", -1, true);
    auto* group = root->CreateChild("Group")->AddComponent<KXUIBlockSelectModeGroup>();
    group->m_ParentTransform = layer;
    // All three objects are in the list; their flag alone decides who moves.
    group->m_SelectBlockModeObjectList = {lifted, kept, bare};
    group->Awake();

    group->SetActive(true);
    EXPECT_TRUE(group->GetNode().IsActiveSelf());
    EXPECT_EQ(lifted->GetNode().GetParent(), layer);
    // 31 is the layer's depth 30 plus 1; the object's own depth of 4 is not added.
    EXPECT_EQ(lifted->m_Panel->GetDepth(), 31);
    EXPECT_EQ(kept->GetNode().GetParent(), home) << "an object without the flag stays home";
    EXPECT_EQ(kept->m_Panel->GetDepth(), 5);
    EXPECT_EQ(bare->GetNode().GetParent(), layer);
    EXPECT_EQ(bare->HomeDepth(), -1) << "an object without a panel never has a depth";

    group->SetActive(false);
    EXPECT_FALSE(group->GetNode().IsActiveSelf());
    // The kept object is in this loop as well, since putting back must not move one that never
    // left.
    for (KXUIBlockSelectModeObject* object : {lifted, kept, bare}) {
        EXPECT_EQ(object->GetNode().GetParent(), home);
    }
    // The old depth has to be remembered, since the lift overwrote it with 31.
    EXPECT_EQ(lifted->m_Panel->GetDepth(), 4);
    EXPECT_EQ(kept->m_Panel->GetDepth(), 5);
}

TEST_F(HintAndDecorationViewsTest, APossibleMatchHintHoldsFiveHiddenHighlightsAndTurnsItsArrow) {
    KXUIIngamePossibleMatchInfo* info = KXUIIngamePossibleMatchInfo::Create();
    ASSERT_NE(info, nullptr);
    info->SetParent(root);
    for (int i = 0; i < KXUIIngamePossibleMatchInfo::kEffectCount; ++i) {
        // Indices run from 0 to kEffectCount - 1; the checks after the loop show that 5 and -1
        // give null.
        KXUIPossibleSwapEffect* effect = info->GetPossibleSwapEffect(i);
        ASSERT_NE(effect, nullptr) << i;
        EXPECT_EQ(effect->GetNode().GetParent(), info->m_PossibleMatchEffectParent.Get());
        EXPECT_FALSE(effect->GetNode().IsActiveSelf());
    }
    EXPECT_EQ(info->m_PossibleMatchEffectParent->GetChildCount(), 5u) << "the template itself holds none";
    EXPECT_EQ(info->GetPossibleSwapEffect(5), nullptr);
    EXPECT_EQ(info->GetPossibleSwapEffect(-1), nullptr);

    info->SetActivePossibleMatchEffectAll(true);
    KXUIPossibleSwapEffect* first = info->GetPossibleSwapEffect(0);
    EXPECT_TRUE(first->GetNode().IsActiveSelf());
    first->SetWorldPosition({50, -20, 0});
    EXPECT_NEAR(first->GetTransform().GetPosition().x, 50, 1e-3f);

    info->SetRotatePossibleMatchArrowGroup({120, 40, 0}, 90);
    EXPECT_NEAR(info->m_PossibleMatchArrowPositionParent->GetTransform().GetPosition().x, 120, 1e-3f);
    EXPECT_NEAR(info->m_PossibleMatchArrowRotateParent->GetTransform().GetLocalEulerAngles().z, 90, 1e-3f);
    Step(6);
    // Six frames are 0.1 s. The local x is read because the arrow is turned by 90 degrees: the
    // nudge runs along the arrow's own axis, whatever way that points on screen.
    const float nudged = info->m_PossibleMatchArrowTween->GetNode().GetTransform().GetLocalPosition().x;
    EXPECT_GT(nudged, 0.0f) << "the arrow nudges along the swap";
    info->SetRotatePossibleMatchArrowGroup({120, 40, 0}, 0);
    // No frame passes between the two reads, so a smaller offset can only come from the call
    // itself restarting the tween.
    EXPECT_LT(info->m_PossibleMatchArrowTween->GetNode().GetTransform().GetLocalPosition().x, nudged)
        << "turning the arrow starts its nudge over";
}

TEST_F(HintAndDecorationViewsTest, ARadialFlashIsNoneWithoutItsTemplate) {
    EXPECT_NE(KXUIRadialEffect::Create(), nullptr);
    engine::TemplateRegistry::Clear();
    // The cache is emptied too, since it could still hold the template loaded by the first Create.
    ResourceCache::Clear();
    EXPECT_EQ(KXUIRadialEffect::Create(), nullptr);
}

TEST_F(HintAndDecorationViewsTest, FlyingDecorationsTurnAndRiseOnTheirFlyClip) {
    KXUIBeeGroup* bee = KXUIBeeGroup::CreateInstance();
    KXUILadyBugGroup* ladybug = KXUILadyBugGroup::CreateInstance();
    ASSERT_NE(bee, nullptr);
    ASSERT_NE(ladybug, nullptr);
    engine::Node* block = root->CreateChild("Block");
    block->GetTransform().SetLocalPosition({100, 100, 0});
    // The list type is spelled out because bee and ladybug have different pointer types, from
    // which a braced list cannot be deduced.
    for (KXUIFlyingDecorationGroup* group : std::initializer_list<KXUIFlyingDecorationGroup*>{bee, ladybug}) {
        // A position other than zero shows that SetParent resets it; starting from zero, the check
        // below would prove nothing.
        group->GetNode().GetTransform().SetLocalPosition({7, 7, 0});
        group->SetParent(block);
        EXPECT_EQ(group->GetNode().GetParent(), block);
        EXPECT_NEAR(group->GetNode().GetTransform().GetLocalPosition().x, 0, 1e-4f) << "placed on the block";
        group->SetRotateZ(45);
        EXPECT_NEAR(group->GetNode().GetTransform().GetLocalEulerAngles().z, 45, 1e-3f);
        group->PlayFlyEffect();
        EXPECT_TRUE(group->m_Animation->IsPlaying(BoardDecorationTemplates::kFlyClip));
        group->SetActive(false);
        EXPECT_FALSE(group->GetNode().IsActiveSelf());
    }
    KXUIWingGroup* wings = KXUIWingGroup::CreateInstance();
    ASSERT_NE(wings, nullptr);
    wings->SetParent(block);
    EXPECT_EQ(wings->GetNode().GetParent(), block);
}

}  // namespace
}  // namespace kx::testing
