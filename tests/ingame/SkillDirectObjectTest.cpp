/*
 * Checks two skill UI components on nodes built by hand, with a headless engine and no real
 * prefab. One groups panels, a particle burst and an optional clip, and is tested for sorting
 * order, play length, showing and parenting. The other turns a current and a total count into a
 * label and a slider value. References that the components need are assigned directly to their
 * public fields before the call under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UISlider.h"
#include "ingame/skills/ui/KXUISkillDirectObject.h"
#include "ingame/skills/ui/KXUISkillObjectCollectInfo.h"

namespace kx {
namespace {

class SkillDirectObjectTest : public ::testing::Test {
protected:
    // An object with a panel of its own and one on a child, a particle burst and a 1.5 s clip "Play".
    KXUISkillDirectObject* MakeDirectObject(bool withClip) {
        // The child panel is there to show that the sorting order reaches below the root.
        // Automatic play is off, so the clip doesn't start by itself, and the name in m_ClipName
        // has to match the clip's own. Without a clip both m_Animation and m_ClipName keep their
        // defaults.
        engine::Node* root = engine::Node::Create("SkillDirect");
        root->AddComponent<engine::ui::UIPanel>();
        root->CreateChild("Glow")->AddComponent<engine::ui::UIPanel>();
        auto* object = root->AddComponent<KXUISkillDirectObject>();
        object->m_PrewardParticle = root->AddComponent<engine::ui::ParticleSystem>();
        if (withClip) {
            auto* animation = root->AddComponent<engine::ui::Animation>();
            animation->playAutomatically = false;
            animation->AddClip(
                std::make_shared<engine::ui::AnimationClip>(engine::ui::AnimationClip{"Play", 1.5f}));
            object->m_Animation = animation;
            object->m_ClipName = "Play";
        }
        return object;
    }
    static int SortingOrderOf(engine::Node& node) {
        return node.GetComponent<engine::ui::UIPanel>()->GetSortingOrder();
    }

    // The backend refers to the engine, so the engine is declared first and destroyed last.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.1};
};

TEST_F(SkillDirectObjectTest, SortingOrderReachesEveryPanelOnlyOnceTheObjectIsInitialised) {
    KXUISkillDirectObject* object = MakeDirectObject(true);
    // Before Initialize the call has no effect on the panels: the root stays at 0. The order isn't
    // remembered either as far as this test relies on it, so 7 is set again afterwards.
    object->SetSortingOrder(7);
    EXPECT_EQ(SortingOrderOf(object->GetNode()), 0);
    ASSERT_TRUE(object->Initialize());
    // The root's own panel and the one on "Glow".
    EXPECT_EQ(object->GetPanelCount(), 2u);
    object->SetSortingOrder(7);
    EXPECT_EQ(SortingOrderOf(object->GetNode()), 7);
    EXPECT_EQ(SortingOrderOf(*object->GetNode().Find("Glow")), 7);
}

TEST_F(SkillDirectObjectTest, ThePlayLengthIsTheClipsAndZeroWithoutOne) {
    EXPECT_FLOAT_EQ(MakeDirectObject(true)->GetAnimationDuration(), 1.5f);
    // With no clip assigned the length is 0 rather than an error, so a caller waiting for it has
    // nothing to wait for.
    EXPECT_FLOAT_EQ(MakeDirectObject(false)->GetAnimationDuration(), 0.0f);
}

TEST_F(SkillDirectObjectTest, ShowingPlaysTheBurstAndParentingResetsThePlacement) {
    KXUISkillDirectObject* object = MakeDirectObject(false);
    // Hidden first, so that the next call is a real change from hidden to shown, which starts the
    // burst.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(object->GetNode().IsActiveSelf());
    EXPECT_TRUE(object->m_PrewardParticle->IsPlaying());
    engine::Node* parent = engine::Node::Create("Effect");
    // Parent and object both get placements other than the default. Afterwards the local position
    // is zero and the scale one, so the object sits exactly on its parent at (40, 50) and its
    // earlier (3, 4) and double size are gone.
    parent->GetTransform().SetLocalPosition({40, 50, 0});
    object->GetTransform().SetLocalPosition({3, 4, 0});
    object->GetTransform().SetLocalScale({2, 2, 2});
    object->SetParent(&parent->GetTransform());
    EXPECT_EQ(object->GetNode().GetParent(), parent);
    EXPECT_EQ(object->GetTransform().GetLocalPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(object->GetTransform().GetLocalScale(), (engine::Vec3{1, 1, 1}));
}

struct CountCase {
    int current;
    int total;
    const char* label;
    float slider;
};

// Builds on the fixture above for its running engine and adds the count cases as parameters.
class CollectInfoCountTest : public SkillDirectObjectTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(CollectInfoCountTest, ShowsCurrentOverTotalAndTheShare) {
    const CountCase& c = GetParam();
    engine::Node* root = engine::Node::Create("Collect");
    auto* info = root->AddComponent<KXUISkillObjectCollectInfo>();
    info->m_CountLabel = root->CreateChild("Count")->AddComponent<engine::ui::UILabel>();
    info->m_Slider = root->CreateChild("Slider")->AddComponent<engine::ui::UISlider>();
    info->SetCountInfo(c.current, c.total);
    EXPECT_EQ(info->m_CountLabel->GetText(), c.label);
    EXPECT_FLOAT_EQ(info->m_Slider->GetValue(), c.slider);
}

// A share of 3 out of 10 puts the slider at 0.3, and a full count at 1. With a total of 0 a plain
// floating-point division 0 / 0 would give NaN, so the expected 0 pins down that this case is
// handled separately.
INSTANTIATE_TEST_SUITE_P(Counts, CollectInfoCountTest,
                         ::testing::Values(CountCase{3, 10, "3 / 10", 0.3f},
                                           CountCase{10, 10, "10 / 10", 1.0f},
                                           CountCase{0, 0, "0 / 0", 0.0f}));

}  // namespace
}  // namespace kx
