/*
 * Checks the record of game settings on its own and as the single instance made from its template.
 * The first tests use plain records and look at defaults, the time scale per fall, the padding of
 * the block points and copying. The fixture tests register the template, create a node from it,
 * attach that node as the singleton and then reset the debug values, in this order. Templates,
 * resources and the singleton are global, so the fixture clears them after each test.
 */
#include "tables/settings/KXGamePropertyData.h"

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/TemplateRegistry.h"
#include "foundation/resources/ResourceLoader.h"
#include "foundation/singleton/SingletonHelper.h"
#include "tables/settings/GamePropertyDataTemplate.h"

namespace kx {
namespace {

using Key = engine::ui::AnimationCurve::Key;

// The size check leaves this helper early, which keeps the indexing below within both lists, but
// the calling test goes on. Exact comparison suits the whole numbers passed in here.
void ExpectKeys(const engine::ui::AnimationCurve& curve, const std::vector<Key>& keys) {
    ASSERT_EQ(curve.GetKeys().size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(curve.GetKeys()[i].time, keys[i].time);
        EXPECT_EQ(curve.GetKeys()[i].value, keys[i].value);
        EXPECT_EQ(curve.GetKeys()[i].inTangent, keys[i].inTangent);
        EXPECT_EQ(curve.GetKeys()[i].outTangent, keys[i].outTangent);
    }
}

TEST(KXGamePropertyDataTest, RecordDefaults) {
    KXGamePropertyData record;
    EXPECT_FALSE(record.m_DebugDisableSound);
    EXPECT_EQ(record.m_TestExecuteCommandProcessorType, StartMode::None);
    EXPECT_EQ(record.m_TestAccountID, "");
    EXPECT_EQ(record.m_LevelTestCount, 300);
    EXPECT_EQ(record.m_MaxShuffleLoopCount, 200);
    EXPECT_EQ(record.m_MaxShuffleLoopCountForSettingBoard, 500);
    EXPECT_EQ(record.m_MaxRefulldownCheckCount, 50);
    EXPECT_EQ(record.m_IncGoldDirectAddGoldAmount, 10000);
    EXPECT_TRUE(record.m_BlockPointList.empty());
    EXPECT_EQ(record.m_SkillSelectShowCount, 2);
    EXPECT_EQ(record.m_NotShowPrevUseSkillCount, 2);
    EXPECT_FLOAT_EQ(record.m_BlockFulldownstepMoveSecondPerTurn, 0.16f);
    EXPECT_FLOAT_EQ(record.m_BlockSwapFailedMoveFactor, 78.0f);
    EXPECT_FLOAT_EQ(record.m_BlockShuffleMoveToDestTime, 1.33f);
    EXPECT_EQ(record.m_FullstepdownArrowFps, 30);
    EXPECT_FLOAT_EQ(record.m_FieldBuildingMakeScale, 1.24f);
    EXPECT_FLOAT_EQ(record.m_SoundNextPlayDelayTime, 0.12f);
    EXPECT_FLOAT_EQ(record.m_CommonBezierMoveDuration, 0.0f);
    EXPECT_EQ(record.m_CellBGColor, engine::ui::Color::White());
    EXPECT_EQ(record.m_IngameBGColor, engine::ui::Color::White());
    // Two keys from (0, 0) to (1, 1) with a slope of 1 between them, which is a straight line. A
    // curve without a default has no keys at all, as the rotation curve below shows.
    ExpectKeys(record.m_BlockShuffleMoveAnim, {{0, 0, 0, 1}, {1, 1, 1, 0}});
    ExpectKeys(record.m_GoldIncDirectAlphaAnim, {{0, 0, 0, 1}, {1, 1, 1, 0}});
    ExpectKeys(record.m_CommonBezierRotationAnim, {});
    EXPECT_TRUE(record.m_FontCacheContainer.empty());
}

// Each fall adds 0.01 up to 0.3. The cases sit around the cap: 29 gives 0.29, 30 just reaches 0.3,
// and 31 stays at 0.3 where the plain product would be 0.31.
TEST(KXGamePropertyDataTest, FallTimeScaleGrowsPerFallUpToTheCap) {
    struct Case {
        int32_t count;
        float expected;
    };
    KXGamePropertyData record;
    for (const Case& c :
         {Case{0, 0.0f}, Case{10, 0.1f}, Case{29, 0.29f}, Case{30, 0.3f}, Case{31, 0.3f}, Case{1000, 0.3f}}) {
        EXPECT_FLOAT_EQ(record.GetBlockFulldownstepAddTimeScalePerFulldown(c.count), c.expected) << c.count;
    }
}

TEST(KXGamePropertyDataTest, BlockPointsArePaddedToEveryMergeLevel) {
    KXGamePropertyData record;
    record.m_BlockPointList = {5, 6, 7};
    record.AssignBlockPointAndRewardList();
    // The three given points stay in front and indexes 3 to 20 are filled with zero, which makes
    // 21 entries.
    ASSERT_EQ(record.m_BlockPointList.size(), 21u);
    EXPECT_EQ(record.m_BlockPointList[2], 7);
    EXPECT_EQ(record.m_BlockPointList[3], 0);
    EXPECT_EQ(record.m_BlockPointList[20], 0);

    // A list that is already longer than 21 is neither cut nor changed.
    record.m_BlockPointList.assign(25, 9);
    record.AssignBlockPointAndRewardList();
    EXPECT_EQ(record.m_BlockPointList, std::vector<int32_t>(25, 9));
}

TEST(KXGamePropertyDataTest, CopyFromTakesEveryValue) {
    KXGamePropertyData source;
    source.m_BlockPointList = {1, 2};
    source.m_FieldBGColor = engine::ui::Color::Black();
    source.m_BlockSwapMoveTime = 0.7f;
    source.m_CommonBezierMoveTimeAnim = GamePropertyValues::LinearZeroToOne();
    source.m_TestAccountID = "x";
    KXGamePropertyData target;
    // Set apart from the source before the copy, so that a copy which also took over the enabled
    // state would be caught by the last check.
    target.SetEnabled(false);
    target.CopyFrom(source);
    EXPECT_EQ(target.m_BlockPointList, source.m_BlockPointList);
    EXPECT_EQ(target.m_FieldBGColor, engine::ui::Color::Black());
    EXPECT_FLOAT_EQ(target.m_BlockSwapMoveTime, 0.7f);
    EXPECT_EQ(target.m_CommonBezierMoveTimeAnim.GetKeys().size(), 2u);
    EXPECT_EQ(target.m_TestAccountID, "x");
    EXPECT_FALSE(target.IsEnabled());  // the component's own state is not a value
}

// Made as the common framework makes it: from the template, attached as the singleton, debug off.
class GamePropertyDataTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::Reset();
        ResourceLoader::Init();
        GamePropertyDataTemplate::Register();
    }
    void TearDown() override {
        // The singleton goes first, while the engine is still there: members of the fixture are
        // destroyed only after TearDown. Clearing the registry also removes a template that a test
        // put in place of the usual one.
        SingletonHelper<KXGamePropertyData>::Destroy();
        engine::TemplateRegistry::Clear();
        engine::Resources::Reset();
    }

    // Goes through creation, attachment and the debug reset as one sequence. Without a template
    // Create returns null, no instance is published, and the reset is skipped, so the result is
    // null as well.
    KXGamePropertyData* MakeInstance() {
        engine::Node* node = KXGamePropertyData::Create();
        SingletonHelper<KXGamePropertyData>::AttachInstance(node, KXGamePropertyData::InstanceName);
        KXGamePropertyData* record = SingletonHelper<KXGamePropertyData>::Instance();
        if (record != nullptr) {
            record->InitDebugInfo();
        }
        return record;
    }

    // Declared before the backend, which is constructed with it; members are destroyed in reverse
    // order, so the backend goes first.
    engine::Engine engine;
    engine::HeadlessBackend backend{engine, 0.25};
};

TEST_F(GamePropertyDataTemplateTest, PrototypeCarriesThePointsOfEveryMergeLevel) {
    // Looks at the registered prototype itself, before any instance is made, so the values cannot
    // come from a later step.
    const engine::Node* prototype = engine::TemplateRegistry::Get(KXGamePropertyData::TemplatePath);
    ASSERT_NE(prototype, nullptr);
    const auto* record = prototype->GetComponent<KXGamePropertyData>();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->m_BlockPointList.size(), KXGamePropertyData::BlockPointCount);
    EXPECT_FALSE(record->m_CommonBezierMoveTimeAnim.GetKeys().empty());
    EXPECT_GT(record->m_CommonBezierMoveDuration, 0.0f);
}

TEST_F(GamePropertyDataTemplateTest, CreatePublishesOneSurvivingInstance) {
    KXGamePropertyData* record = MakeInstance();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetNode().GetName(), "GamePropertyData");
    EXPECT_TRUE(record->GetNode().SurvivesSceneLoad());
    // Attaching must take the record already on the node and not add a second one.
    EXPECT_EQ(record->GetNode().GetComponents<KXGamePropertyData>().size(), 1u);
    EXPECT_EQ(record->m_BlockPointList.size(), 21u);
    EXPECT_EQ(record->m_TestAccountID, KXGamePropertyData::TestAccountText);

    // TearDown calls Destroy once more, so it also runs with no instance left.
    SingletonHelper<KXGamePropertyData>::Destroy();
    EXPECT_EQ(SingletonHelper<KXGamePropertyData>::Instance(), nullptr);
}

TEST_F(GamePropertyDataTemplateTest, DebugSwitchesOfTheTemplateAreTurnedOffAtStart) {
    // Takes the place of the template registered in SetUp, under the same path, with six values
    // that differ from the usual ones.
    engine::TemplateRegistry::Register(KXGamePropertyData::TemplatePath, [](engine::Node& root) {
        auto* record = root.AddComponent<KXGamePropertyData>();
        record->m_DebugDisableSound = true;
        record->m_DebugUIDeepLogMode = true;
        record->m_LevelTestPlayerAIRandomSeed = 7;
        record->m_TestExecuteCommandProcessorType = StartMode::LoadLastStage;
        record->m_DebugUseCheatKeyDestroyBlock = true;
        record->m_LevelTestUseSkillMaxCount = 3;
    });
    KXGamePropertyData* record = MakeInstance();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->m_DebugDisableSound);
    EXPECT_FALSE(record->m_DebugUIDeepLogMode);
    EXPECT_EQ(record->m_LevelTestPlayerAIRandomSeed, 0);
    EXPECT_EQ(record->m_TestExecuteCommandProcessorType, StartMode::None);
    // The reset is selective: the four values above go back to off, zero or None, while the cheat
    // key and the skill limit keep what the template gave them.
    EXPECT_TRUE(record->m_DebugUseCheatKeyDestroyBlock);
    EXPECT_EQ(record->m_LevelTestUseSkillMaxCount, 3);
}

TEST_F(GamePropertyDataTemplateTest, CreateWithoutTemplateGivesNone) {
    // Undoes the registration made in SetUp, so Create finds nothing to build from.
    engine::TemplateRegistry::Clear();
    EXPECT_EQ(KXGamePropertyData::Create(), nullptr);
    EXPECT_EQ(MakeInstance(), nullptr);
}

TEST_F(GamePropertyDataTemplateTest, DeepLogModeNeedsAnInstance) {
    // The getter is static and may be asked before the record exists; it then answers false.
    EXPECT_FALSE(KXGamePropertyData::GetDebugUIDeepLogMode());
    KXGamePropertyData* record = MakeInstance();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(KXGamePropertyData::GetDebugUIDeepLogMode());
    // The flag is read from the instance at each call, so a change during play takes effect at
    // once.
    record->m_DebugUIDeepLogMode = true;
    EXPECT_TRUE(KXGamePropertyData::GetDebugUIDeepLogMode());
}

}  // namespace
}  // namespace kx
