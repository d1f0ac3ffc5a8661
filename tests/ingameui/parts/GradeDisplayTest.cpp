/*
 * Checks two displays that report when they are finished: the grade stars, which return the length
 * of their animation, and the plus-points label, which calls its owner back. The stars need no
 * stepping, since the answer comes straight from the call, while the label is stepped frame by
 * frame until it hides itself. Resource cache, template registry and time are shared between
 * tests, so the fixture clears them on both sides.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingameui/parts/KXGradePointPlusObject.h"
#include "ingameui/parts/KXIngameClearGrade.h"

namespace kx {
namespace {

class GradeDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
    }
    void TearDown() override {
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::Time::Reset();
    }

    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 1.0 / 60.0};
};

TEST_F(GradeDisplayTest, TheStarsAnswerTheirClipLengthAndNothingWhenSkipped) {
    engine::Node* node = engine::Node::Create("Grade");
    auto* grade = node->AddComponent<KXIngameClearGrade>();
    auto* animation = node->AddComponent<engine::ui::Animation>();
    auto clip = std::make_shared<engine::ui::AnimationClip>();
    // The name has to match the constant the grade plays by, and IsPlaying below asks for the same
    // name.
    clip->name = KXIngameClearGrade::kShowStarClip;
    clip->length = 1.25f;
    animation->AddClip(clip);
    grade->m_Animation = animation;
    // Starting disabled shows that even a skipped call switches the animation back on, although it
    // plays nothing and answers 0.
    animation->SetEnabled(false);
    EXPECT_FLOAT_EQ(grade->PlayAnimation(true), 0);
    EXPECT_TRUE(animation->IsEnabled());
    EXPECT_FALSE(animation->IsPlaying());
    EXPECT_FLOAT_EQ(grade->PlayAnimation(false), 1.25f);
    EXPECT_TRUE(animation->IsPlaying(KXIngameClearGrade::kShowStarClip));
}

TEST_F(GradeDisplayTest, APlusPointsLabelHidesAtItsDurationAndTellsItsOwner) {
    // SetUp empties the registry, so the template must be registered before Create can copy it.
    KXGradePointPlusObject::RegisterTemplate();
    KXGradePointPlusObject* label = KXGradePointPlusObject::Create();
    ASSERT_NE(label, nullptr);
    // An owner callback is required: without one Initialize refuses.
    EXPECT_FALSE(label->Initialize(nullptr));
    int ends = 0;
    ASSERT_TRUE(label->Initialize([&ends](KXGradePointPlusObject&) { ++ends; }));
    label->StartDirect("+120");
    EXPECT_EQ(label->m_Label->GetText(), "+120");
    int frames = 0;
    // The limit of 200 frames makes a label that never hides fail the check below instead of
    // hanging the test.
    while (label->GetNode().IsActiveSelf() && frames < 200) {
        backend.Step(1);
        ++frames;
    }
    // 1.333 s are reached in frame 80 of 1/60 s.
    EXPECT_EQ(frames, 80);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace kx
