/*
 * Checks the records that describe how a skill is shown: their defaults, the length of a script,
 * the way from a skill to its script, and copying. KXSkillPropertyData owns a list of scripts, and
 * a script holds timed steps that may carry sub-actions. A lookup first converts the skill to a
 * direct type and then searches the list for it, so several skills can share one script. Callers
 * receive plain pointers into that list, which is why the tests also watch addresses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ingame/skills/presentation/KXSkillPropertyData.h"

namespace kx {
namespace {

using Key = engine::ui::AnimationCurve::Key;

// Compares exactly, without a tolerance, so it suits values that floats hold precisely. The size
// check comes first because the loop indexes both lists; if it fails, only this helper returns and
// the calling test carries on.
void ExpectKeys(const engine::ui::AnimationCurve& curve, const std::vector<Key>& keys) {
    ASSERT_EQ(curve.GetKeys().size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(curve.GetKeys()[i].time, keys[i].time);
        EXPECT_EQ(curve.GetKeys()[i].value, keys[i].value);
        EXPECT_EQ(curve.GetKeys()[i].inTangent, keys[i].inTangent);
        EXPECT_EQ(curve.GetKeys()[i].outTangent, keys[i].outTangent);
    }
}

// The last parameter defaults to 1, the same value a new record has, so a flight step costs one
// extra second unless a test says otherwise.
KXSkillDirectSequenceData Step(float startDelay, float duration, SkillDirectActionType action,
                               float moveMinTime = 1.0f) {
    KXSkillDirectSequenceData step;
    step.m_StartDelayTime = startDelay;
    step.m_Duration = duration;
    step.m_SequenceInfoData.m_ActionType = action;
    step.m_SequenceInfoData.m_MoveMinTime = moveMinTime;
    return step;
}

// Returned as a unique_ptr because the property data takes over ownership of a script when it is
// added.
std::unique_ptr<KXSkillDirectData> Script(SkillDirectType type, float endDelay = 0.0f) {
    auto script = std::make_unique<KXSkillDirectData>();
    script->m_SkillDirectType = type;
    script->m_EndDelayTime = endDelay;
    return script;
}

TEST(SkillPresentationRecordTest, NewRecordsHaveTheirDefaults) {
    const KXSkillPropertyData data;
    EXPECT_FLOAT_EQ(data.m_SkillDirectDelayTime, 0.3f);
    EXPECT_FLOAT_EQ(data.m_SkillAutoMatchingMoveTime, 1.0f);
    EXPECT_FLOAT_EQ(data.m_SkillRotationStartRotationFactor, 180.0f);
    EXPECT_TRUE(data.m_SkillDirectDataList.empty());

    const KXSkillDirectData script;
    EXPECT_EQ(script.m_SkillDirectType, SkillDirectType::None);
    EXPECT_EQ(script.m_EndDelayTime, 0.0f);
    EXPECT_TRUE(script.m_SequenceDataList.empty());

    const KXSkillDirectSequenceData step;
    EXPECT_EQ(step.m_StartDelayTime, 0.0f);
    EXPECT_EQ(step.m_Duration, 1.0f);
    EXPECT_TRUE(step.m_SubSequenceInfoDataList.empty());
    const KXSkillDirectSequenceInfoData& info = step.m_SequenceInfoData;
    EXPECT_EQ(info.m_ActionType, SkillDirectActionType::Normal);
    EXPECT_EQ(info.m_SoundID, 0);
    EXPECT_EQ(info.m_SrcTargetType, SkillDirectTargetType::Block01);
    EXPECT_EQ(info.m_DestTargetType, SkillDirectTargetType::Block01);
    EXPECT_EQ(info.m_EffectType, SkillDirectEffectType::None);
    EXPECT_EQ(info.m_fValue1, 1.0f);
    EXPECT_EQ(info.m_fValue2, 1.0f);
    EXPECT_EQ(info.m_MoveStandardDistance, 1.5f);
    EXPECT_EQ(info.m_MoveMinTime, 1.0f);
    EXPECT_TRUE(info.m_LookAtForward);
    EXPECT_EQ(info.m_Color, engine::ui::Color::White());
    EXPECT_EQ(info.m_CurveDirectionType, SkillCurveDirectionType::Left);
    EXPECT_FLOAT_EQ(info.m_CurveFactorMin, 0.4f);
    EXPECT_FLOAT_EQ(info.m_BezierFactor2Max, 0.8f);
    // Value and slope describe a straight ramp from 0 to 1 over one unit of time. The Z rotation
    // below stays flat at 0, so a new record does not turn anything.
    ExpectKeys(info.m_MoveAnim, {{0, 0, 0, 1}, {1, 1, 1, 0}});
    ExpectKeys(info.m_AlphaAnim, {{0, 0, 0, 1}, {1, 1, 1, 0}});
    ExpectKeys(info.m_RotationAnimZ, {{0, 0, 0, 0}, {1, 0, 0, 0}});
}

struct TotalTimeCase {
    const char* Name;
    std::vector<KXSkillDirectSequenceData> Steps;
    float EndDelay;
    float Expected;
};

class SkillDirectTotalTimeTest : public ::testing::TestWithParam<TotalTimeCase> {};

// The length is the sum of start delay and duration over all steps, plus the minimum move time of
// steps that fly, plus the end delay once. Steps are added one after another, never overlapped.
TEST_P(SkillDirectTotalTimeTest, AddsStepsFlightMinimumsAndTheEndDelay) {
    const TotalTimeCase& c = GetParam();
    KXSkillDirectData script;
    script.m_SequenceDataList = c.Steps;
    script.m_EndDelayTime = c.EndDelay;
    EXPECT_FLOAT_EQ(script.GetTotalTime(), c.Expected);
}

// The sub-action is a flight with a minimum of 3 seconds, large enough to show up clearly if
// sub-actions were ever counted.
KXSkillDirectSequenceData WithMovingSubAction() {
    KXSkillDirectSequenceData step = Step(0.0f, 0.5f, SkillDirectActionType::Normal);
    KXSkillDirectSequenceInfoData sub;
    sub.m_ActionType = SkillDirectActionType::MoveTarget;
    sub.m_MoveMinTime = 3.0f;
    step.m_SubSequenceInfoDataList.push_back(sub);
    return step;
}

// OneCurvedFlight is 0 + 1 + 1 = 2. InPlaceThenFlight is 0.2 + 0.5 for the first step, 0.1 + 0.6 +
// 0.3 for the flight and 0.4 at the end, which makes 2.1. The minimum of 9 on a Normal step is
// ignored, so that script lasts 0.5, and an empty script lasts just its end delay.
INSTANTIATE_TEST_SUITE_P(
    Scripts, SkillDirectTotalTimeTest,
    ::testing::Values(
        TotalTimeCase{"NoSteps", {}, 0.5f, 0.5f},
        TotalTimeCase{
            "OneCurvedFlight", {Step(0.0f, 1.0f, SkillDirectActionType::MoveTargetCurve)}, 0.0f, 2.0f},
        TotalTimeCase{"InPlaceThenFlight",
                      {Step(0.2f, 0.5f, SkillDirectActionType::Normal),
                       Step(0.1f, 0.6f, SkillDirectActionType::MoveTarget, 0.3f)},
                      0.4f,
                      2.1f},
        TotalTimeCase{
            "InPlaceIgnoresMinimum", {Step(0.0f, 0.5f, SkillDirectActionType::Normal, 9.0f)}, 0.0f, 0.5f},
        TotalTimeCase{"SubActionsAddNothing", {WithMovingSubAction()}, 0.0f, 0.5f}),
    [](const auto& info) { return std::string(info.param.Name); });

struct ConvertCase {
    SkillEffectType Skill;
    SkillDirectType Expected;
};

// Both destroy skills share the hammer script, and the sky change is the only skill mapped to
// BlockChangeRedBlock. Gravity in both directions and the shuffle have no script, and values
// outside 0 to 10 also give None instead of failing.
TEST(SkillPresentationLookupTest, EverySkillMapsToItsScriptWhateverTheDirectType) {
    const std::vector<ConvertCase> cases = {
        {SkillEffectType::BlockDestroyOnce, SkillDirectType::BlockDestroyOnceHammer1},
        {SkillEffectType::BlockChangeRedToChip01, SkillDirectType::BlockChangeRainbow},
        {SkillEffectType::BlockChangeSkyToChip02, SkillDirectType::BlockChangeRedBlock},
        {SkillEffectType::BlockChangeChip02ToChip04, SkillDirectType::BlockChangeRainbow},
        {SkillEffectType::BlockExchange, SkillDirectType::BlockChangeRainbow},
        {SkillEffectType::MoveGravity, SkillDirectType::None},
        {SkillEffectType::BlockChangeUpgradeOnce, SkillDirectType::BlockChangeRainbow},
        {SkillEffectType::BlockChangeUpgradeRandom, SkillDirectType::BlockChangeRainbow},
        {SkillEffectType::ShuffleBlockAndBuilding, SkillDirectType::None},
        {SkillEffectType::BlockDestroy1And2Building, SkillDirectType::BlockDestroyOnceHammer1},
        {SkillEffectType::ReverseMoveGravity, SkillDirectType::None},
        {static_cast<SkillEffectType>(-1), SkillDirectType::None},
        {static_cast<SkillEffectType>(11), SkillDirectType::None},
    };
    for (const ConvertCase& c : cases) {
        // Runs every skill with direct types inside and outside the usual values, a negative one
        // included, because the second argument must have no influence on the result.
        for (const std::int32_t directType : {0, 1, 100, 101, -5}) {
            EXPECT_EQ(KXSkillPropertyData::ConvertSkillToDirectType(c.Skill, directType), c.Expected)
                << static_cast<int>(c.Skill) << " / " << directType;
        }
    }
}

TEST(SkillPresentationLookupTest, FindsTheScriptOfATypeOrNone) {
    KXSkillPropertyData data;
    ASSERT_TRUE(data.AddSkillDirectData(Script(SkillDirectType::BlockChangeRainbow, 0.5f)));
    ASSERT_TRUE(data.AddSkillDirectData(Script(SkillDirectType::BlockDestroyOnceHammer1, 0.7f)));

    const KXSkillDirectData* hammer = data.GetSkillDirectData(SkillDirectType::BlockDestroyOnceHammer1);
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(hammer->m_EndDelayTime, 0.7f);
    // The lookup by skill has to end at the very same object as the lookup by type, not at an
    // equal copy.
    EXPECT_EQ(data.GetSkillDirectData(SkillEffectType::BlockDestroy1And2Building, 0), hammer);
    EXPECT_EQ(data.GetSkillDirectData(SkillDirectType::BlockChangeRedBlock), nullptr);
    // The sky change does map to a script type, but no script of that type was added. MoveGravity
    // maps to None, which is not in the list either. Callers must expect null in both situations.
    EXPECT_EQ(data.GetSkillDirectData(SkillEffectType::BlockChangeSkyToChip02, 0), nullptr);
    EXPECT_EQ(data.GetSkillDirectData(SkillEffectType::MoveGravity, 0), nullptr);
}

// Pushing into the list directly bypasses the duplicate check in AddSkillDirectData, so the lookup
// itself has to settle the matter: the entry with 0.1 comes first and wins.
TEST(SkillPresentationLookupTest, AuthoredListKeepsTheFirstOfADuplicatedType) {
    KXSkillPropertyData data;
    data.m_SkillDirectDataList.push_back(Script(SkillDirectType::BlockChangeRainbow, 0.1f));
    data.m_SkillDirectDataList.push_back(Script(SkillDirectType::BlockChangeRainbow, 0.2f));
    EXPECT_EQ(data.GetSkillDirectData(SkillDirectType::BlockChangeRainbow)->m_EndDelayTime, 0.1f);
}

// What is refused here is a null pointer, not the type None, which the next test adds
// successfully. A refused duplicate must leave the stored script alone, with the same address and
// its delay of 0.1 instead of 0.9.
TEST(SkillPresentationLookupTest, AddRefusesNoneAndDuplicates) {
    KXSkillPropertyData data;
    EXPECT_FALSE(data.AddSkillDirectData(nullptr));
    ASSERT_TRUE(data.AddSkillDirectData(Script(SkillDirectType::BlockChangeRedBlock, 0.1f)));
    const KXSkillDirectData* first = data.GetSkillDirectData(SkillDirectType::BlockChangeRedBlock);

    EXPECT_FALSE(data.AddSkillDirectData(Script(SkillDirectType::BlockChangeRedBlock, 0.9f)));
    ASSERT_EQ(data.m_SkillDirectDataList.size(), 1u);
    EXPECT_EQ(data.GetSkillDirectData(SkillDirectType::BlockChangeRedBlock), first);
    EXPECT_EQ(first->m_EndDelayTime, 0.1f);
}

// Adding three more scripts can make the list move its storage. Pointers already handed out must
// survive that, since queued directs keep such a pointer in DirectData.
TEST(SkillPresentationLookupTest, ScriptsHandedOutStayPutWhileTheListGrows) {
    KXSkillPropertyData data;
    ASSERT_TRUE(data.AddSkillDirectData(Script(SkillDirectType::None)));
    const KXSkillDirectData* first = data.GetSkillDirectData(SkillDirectType::None);
    for (const auto type : {SkillDirectType::BlockDestroyOnceHammer1, SkillDirectType::BlockChangeRedBlock,
                            SkillDirectType::BlockChangeRainbow}) {
        ASSERT_TRUE(data.AddSkillDirectData(Script(type)));
    }
    EXPECT_EQ(data.GetSkillDirectData(SkillDirectType::None), first);
}

TEST(SkillPresentationLookupTest, SourceLookupGivesScriptAndLength) {
    KXSkillPropertyData data;
    auto script = Script(SkillDirectType::BlockChangeRainbow, 0.4f);
    // Steps have to be added before the script is moved into the data, as the local pointer is
    // empty afterwards. The expected length is 0.1 + 0.5 + 0.2 + 0.4 = 1.2.
    script->m_SequenceDataList.push_back(Step(0.1f, 0.5f, SkillDirectActionType::MoveTargetCurve, 0.2f));
    ASSERT_TRUE(data.AddSkillDirectData(std::move(script)));
    const ISkillDirectDataSource& source = data;

    const SkillDirectLookup found = source.LookUpSkillDirect(SkillEffectType::BlockChangeUpgradeOnce, 3);
    EXPECT_EQ(found.Data, data.GetSkillDirectData(SkillDirectType::BlockChangeRainbow));
    EXPECT_FLOAT_EQ(found.TotalTime, 1.2f);

    // A skill without a stored script gives null together with a length of 0, so the time can be
    // used without a separate test for null.
    const SkillDirectLookup missing = source.LookUpSkillDirect(SkillEffectType::BlockDestroyOnce, 0);
    EXPECT_EQ(missing.Data, nullptr);
    EXPECT_EQ(missing.TotalTime, 0.0f);
}

TEST(SkillPresentationCopyTest, CopiesAndClonesOwnTheirScripts) {
    KXSkillPropertyData source;
    source.m_SkillDirectDelayTime = 0.9f;
    source.m_SkillRotationStartRotationFactor = 90.0f;
    ASSERT_TRUE(source.AddSkillDirectData(Script(SkillDirectType::BlockDestroyOnceHammer1, 0.3f)));

    KXSkillPropertyData target;
    // Gives the target a script of its own, so the later size of 1 proves that copying replaces
    // the list and does not append to it.
    ASSERT_TRUE(target.AddSkillDirectData(Script(SkillDirectType::BlockChangeRainbow)));
    target.SetEnabled(false);
    target.CopyFrom(source);
    const std::unique_ptr<engine::Component> clone = source.Clone();
    // Clone returns the base component, hence the cast. The clone pointer keeps ownership and has
    // to outlive this one.
    const auto* cloned = dynamic_cast<const KXSkillPropertyData*>(clone.get());
    ASSERT_NE(cloned, nullptr);

    const KXSkillPropertyData* copies[] = {&target, cloned};
    for (const KXSkillPropertyData* copy : copies) {
        EXPECT_FLOAT_EQ(copy->m_SkillDirectDelayTime, 0.9f);
        EXPECT_FLOAT_EQ(copy->m_SkillRotationStartRotationFactor, 90.0f);
        ASSERT_EQ(copy->m_SkillDirectDataList.size(), 1u);
        const KXSkillDirectData* hammer = copy->GetSkillDirectData(SkillDirectType::BlockDestroyOnceHammer1);
        ASSERT_NE(hammer, nullptr);
        // A different address shows a deep copy: changing or destroying the source must not reach
        // the scripts of its copies.
        EXPECT_NE(hammer, source.GetSkillDirectData(SkillDirectType::BlockDestroyOnceHammer1));
        EXPECT_EQ(hammer->m_EndDelayTime, 0.3f);
    }
    EXPECT_FALSE(target.IsEnabled());  // the component's own state is not a value

    // Copying onto itself must not lose the script, which would happen if the own list were
    // cleared before being read.
    target.CopyFrom(target);
    EXPECT_EQ(target.m_SkillDirectDataList.size(), 1u);
}

}  // namespace
}  // namespace kx
