/*
 * Starts skill effects directly on nodes and checks their start rotation, path, duration and reuse
 * of child objects. Two templates stand in for skill prefabs, a spark of 0.3 s and a glow of 2 s,
 * so the expected lengths are known. Make wires up and activates an effect, Step describes what it
 * shows, and StartAnimation sets it going. The headless backend then advances 0.1 s per frame, so
 * times in the tests can be counted in frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/TemplateRegistry.h"
#include "engine/Time.h"
#include "engine/ui/AnimationClip.h"
#include "foundation/resources/ResourceCache.h"
#include "foundation/resources/ResourceLoader.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTarget.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillMoveTargetCurve.h"
#include "ingameui/popups/skilleffects/KXUIEffect_SkillNormal.h"

namespace kx::testing {
namespace {

constexpr const char* kLongGlow = "Prefab/Test/SkillDirect/LongGlow";
constexpr const char* kSpark = "Prefab/Test/SkillDirect/Spark";
constexpr float kStartTurn = 180;  // the skill presentation's default start rotation factor

// A skill direct object whose clip lasts `length` seconds.
void BuildDirectObject(engine::Node& root, float length) {
    auto* object = root.AddComponent<KXUISkillDirectObject>();
    auto* animation = root.AddComponent<engine::ui::Animation>();
    // Kept from playing by itself, so that the clip runs when the effect starts it and not on
    // creation.
    animation->playAutomatically = false;
    animation->AddClip(
        std::make_shared<engine::ui::AnimationClip>(engine::ui::AnimationClip{"Play", length}));
    object->m_Animation = animation;
    // Has to match the name of the clip added above.
    object->m_ClipName = "Play";
}

// Skill effects on nodes of their own, started the way the effect manager starts them; frames of 0.1 s.
class SkillEffectPresentationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time, the resource cache and the template registry are global, so they are reset on both
        // sides of a test. The templates are registered after the cache is emptied.
        engine::Time::Reset();
        ResourceLoader::Init();
        ResourceCache::Clear();
        engine::TemplateRegistry::Register(kLongGlow,
                                           [](engine::Node& root) { BuildDirectObject(root, 2.0f); });
        engine::TemplateRegistry::Register(kSpark, [](engine::Node& root) { BuildDirectObject(root, 0.3f); });
    }
    void TearDown() override {
        // Effects still active are ended first, while the cache and templates they came from still
        // exist.
        KXUIEffect::DeactiveActiveListAll();
        ResourceCache::Clear();
        engine::TemplateRegistry::Clear();
        engine::Time::Reset();
    }

    // The child nodes are assigned before Initialize, and activation comes last, so the effect is
    // fully wired when it is switched on.
    template <class T>
    T* Make(EffectKind kind) {
        engine::Node* node = engine::Node::Create("Effect");
        auto* effect = node->AddComponent<T>();
        // The in-place effect calls its pivot by another member name. The choice is made at
        // compile time because the branch not taken names a member that T does not have.
        if constexpr (std::is_same_v<T, KXUIEffect_SkillNormal>) {
            effect->m_RotateTransform = node->CreateChild("Rotation");
        } else {
            effect->m_RotationTransform = node->CreateChild("Rotation");
        }
        effect->m_SkillDirectObjectParent = node->CreateChild("Objects");
        effect->Initialize(kind);
        effect->SetActive(true);
        return effect;
    }
    static KXSkillDirectSequenceInfoData Step(std::vector<std::string> objects = {},
                                              bool lookAtForward = false) {
        KXSkillDirectSequenceInfoData step;
        step.m_SkillDirectObjectPrefabList = std::move(objects);
        step.m_LookAtForward = lookAtForward;
        // The distance at which the start turn of a straight flight has faded to nothing; the
        // start turn cases are worked out from 100.
        step.m_MoveStandardDistance = 100;
        return step;
    }
    // Brings a negative angle into the range from 0 to 360, so a turn of 45 degrees clockwise
    // reads as 315.
    static float TurnOf(const engine::Ref<engine::Node>& node) {
        float z = node->GetTransform().GetLocalEulerAngles().z;
        return z < 0 ? z + 360 : z;
    }
    // Frames until the effect's node goes inactive; -1 after 5 s.
    int FramesUntilFinished(const KXUIEffect& effect) {
        for (int frame = 1; frame <= 50; ++frame) {
            // A frame passes before the first look, so the smallest result is 1, even for an
            // effect that had already ended.
            backend.Step(1);
            if (!effect.GetNode().IsActiveSelf()) {
                return frame;
            }
        }
        return -1;
    }

    // Declared before the backend, which holds on to it and is destroyed first.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.1};
};

struct StartTurnCase {
    const char* name;
    engine::Vec3 target;
    float startRotation;
};

class StraightStartTurnTest : public SkillEffectPresentationTest,
                              public ::testing::WithParamInterface<StartTurnCase> {};

// The turn shrinks in step with the distance and stops at 0. A target at {30, 40} is 50 away, half
// of 100, so 180 becomes 90; {60, 80} is 100 away and gives 0, as does 300.
TEST_P(StraightStartTurnTest, TheStartTurnFadesWithTheFlightsLength) {
    auto* effect = Make<KXUIEffect_SkillMoveTarget>(EffectKind::SkillMoveTarget);
    effect->StartAnimation(Step(), {0, 0, 0}, GetParam().target, 1, 1);
    EXPECT_NEAR(effect->GetStartRotation(), GetParam().startRotation, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Targets, StraightStartTurnTest,
                         ::testing::Values(StartTurnCase{"OnTheSource", {0, 0, 0}, kStartTurn},
                                           StartTurnCase{
                                               "HalfTheStandardDistance", {30, 40, 0}, kStartTurn / 2},
                                           StartTurnCase{"AtTheStandardDistance", {60, 80, 0}, 0},
                                           StartTurnCase{"Beyond", {0, 300, 0}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillEffectPresentationTest,
       FacingTheTargetTheStraightFlightTurnsClockwiseAndTheCurvedOneCounterClockwise) {
    // This direction lies 45 degrees from both axes. The two effects turn by the same amount in
    // opposite ways, which reads as 315 for the straight one and 45 for the curved one.
    const engine::Vec3 upperRight{100, 100, 0};
    auto* straight = Make<KXUIEffect_SkillMoveTarget>(EffectKind::SkillMoveTarget);
    straight->StartAnimation(Step({}, true), {0, 0, 0}, upperRight, 1, 1);
    auto* curved = Make<KXUIEffect_SkillMoveTargetCurve>(EffectKind::SkillMoveTargetCurve);
    curved->StartAnimation(Step({}, true), {0, 0, 0}, upperRight, 1, false);
    EXPECT_NEAR(TurnOf(straight->m_RotationTransform), 315, 1e-2);
    EXPECT_NEAR(TurnOf(curved->m_RotationTransform), 45, 1e-2);
}

TEST_F(SkillEffectPresentationTest, TheStraightFlightMovesAlongItsCurveAndEndsAtItsDuration) {
    auto* effect = Make<KXUIEffect_SkillMoveTarget>(EffectKind::SkillMoveTarget);
    effect->StartAnimation(Step({kLongGlow}), {0, 0, 0}, {200, 0, 0}, 1, 1);
    EXPECT_EQ(effect->GetTransform().GetPosition(), (engine::Vec3{0, 0, 0}))
        << "placed before the first frame";
    // Five frames are 0.5 s of a flight of 1 s, so the effect should be half way to x = 200.
    backend.Step(5);
    EXPECT_NEAR(effect->GetTransform().GetPosition().x, 100, 1e-2);
    // The glow lasts 2 s and does not stretch the flight.
    EXPECT_FLOAT_EQ(effect->GetDuration(), 1.0f) << "a moving effect keeps its given duration";
    // The five frames left of ten; the first five were stepped above.
    EXPECT_EQ(FramesUntilFinished(*effect), 5);
}

TEST_F(SkillEffectPresentationTest, TheCurvedFlightBowsToTheSideItIsGiven) {
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip);
        auto* effect = Make<KXUIEffect_SkillMoveTargetCurve>(EffectKind::SkillMoveTargetCurve);
        effect->StartAnimation(Step(), {0, 0, 0}, {0, 100, 0}, 1, flip);
        // Flying up, the left of the flight is towards negative x.
        EXPECT_EQ(effect->GetControl1().x < 0, !flip);
        EXPECT_NEAR(std::abs(effect->GetControl1().x), effect->GetCurveFactor(), 1e-4);
        // The test does not choose the factor, so it is held to a range instead of one value.
        EXPECT_GE(effect->GetCurveFactor(), 0.4f);
        EXPECT_LE(effect->GetCurveFactor(), 0.6f);
    }
}

TEST_F(SkillEffectPresentationTest, AnInPlaceEffectRunsAsLongAsItsLongestObject) {
    auto* effect = Make<KXUIEffect_SkillNormal>(EffectKind::SkillNormal);
    effect->StartAnimation(Step({kSpark, kLongGlow, ""}), 1, false, 0.5f);
    // The longer of 0.3 s and 2 s wins over the 0.5 passed in.
    EXPECT_FLOAT_EQ(effect->GetDuration(), 2.0f);
    EXPECT_EQ(effect->GetDirectObjectCount(), 2u) << "an empty path is skipped";
    // 2 s at 0.1 s a frame.
    EXPECT_EQ(FramesUntilFinished(*effect), 20);
    EXPECT_FALSE(effect->FindDirectObject(kLongGlow)->GetNode().IsActiveSelf()) << "hidden when it ends";
}

TEST_F(SkillEffectPresentationTest, AReusedEffectShowsOnlyTheObjectsOfItsNewStep) {
    auto* effect = Make<KXUIEffect_SkillNormal>(EffectKind::SkillNormal);
    effect->StartAnimation(Step({kSpark, kLongGlow}), 1, true, 0.1f);
    // Passing true turns the in-place effect by half a circle.
    EXPECT_NEAR(TurnOf(effect->m_RotateTransform), 180, 1e-3);
    KXUISkillDirectObject* spark = effect->FindDirectObject(kSpark);
    // Started again on the same effect with no frame in between, now without the spark.
    effect->StartAnimation(Step({kLongGlow}), 1, false, 0.1f);
    // The same pointer comes back, so the spark was hidden and not destroyed or rebuilt.
    EXPECT_EQ(effect->FindDirectObject(kSpark), spark) << "kept for reuse";
    EXPECT_FALSE(spark->GetNode().IsActiveSelf());
    EXPECT_TRUE(effect->FindDirectObject(kLongGlow)->GetNode().IsActiveSelf());
    // The count covers the objects kept, not those shown, so it stays at 2 with one of them
    // hidden.
    EXPECT_EQ(effect->GetDirectObjectCount(), 2u);
}

}  // namespace
}  // namespace kx::testing
