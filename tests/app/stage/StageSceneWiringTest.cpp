#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/core/GameConstants.h"
#include "app/stage/AutoPilot.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Input.h"
#include "field/popups/KXPopup_UseGoldBoxQuestion.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "ingame/controller/IngameLogicController.h"
#include "localserver/prefs/AppStatePrefs.h"
#include "localserver/prefs/IngameLocalData.h"
#include "localserver/prefs/StageInfoEntry.h"
#include "localserver/state/UserProgressQuery.h"
#include "tables/records/ContentsRecords.h"
#include "tests/app/stage/StageSceneFixture.h"
#include "tests/ingame/support/ItemTableFixture.h"

namespace kx::testing {
namespace {

// Swapping (1,0) with (1,1) lines up three reds.
const std::vector<std::string> kOneMoveToRed = {"RGRP", "PRGY", "GYPS", "YSGP"};
// Four kinds in one row with nothing to fall in: no swap, and no shuffle, can ever line up three.
const std::vector<std::string> kStuck = {"....", "....", "....", "RGPY"};

class StageSceneWiringTest : public StageSceneFixture {
protected:
    void PressBack() {
        engine::ui::Input::PressBackKey();
        Run(1);
    }
};

TEST_F(StageSceneWiringTest, TheBackKeyOpensThePauseAndItsRestartEntersTheStageAgainThroughTheServer) {
    UseStage(3101, kOneMoveToRed, 99);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    ASSERT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 1);

    PressBack();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::IngamePause) != nullptr; }));
    Run(30);
    Tap(Find(PopupKind::IngamePause, "Window/Buttons/Restart"));
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::Common) != nullptr; }));
    Run(30);
    Tap(Find(PopupKind::Common, "Window/Buttons/YesNo/Yes"));
    // The server's answer comes back as a new set-up of the same stage in the open scene.
    ASSERT_TRUE(RunUntil([this] { return scene->GetRestartCount() == 1; }));
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    EXPECT_EQ(scene->Controller()->CommandQueue().GetLoggedCount(), 0);
    EXPECT_EQ(Rows(scene->Controller()->Board())[0], "4546") << "the stage starts over from its layout";
    EXPECT_EQ(scene->StartParams()->FieldLevel, params.FieldLevel);
    EXPECT_EQ(fieldEnters, 0);
}

TEST_F(StageSceneWiringTest, AClearedStageShowsTheLevelResultWhoseExitLeavesForTheField) {
    UseStage(3102, kOneMoveToRed, 3);
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::LevelResult) != nullptr; }));
    EXPECT_EQ(fieldEnters, 0) << "the stage waits for the player's answer";
    Run(60);
    Tap(Find(PopupKind::LevelResult, "Window/Buttons/Exit"));
    ASSERT_TRUE(RunUntil([this] { return fieldEnters == 1; }));
    EXPECT_EQ(Shown(PopupKind::LevelResult), nullptr);
}

// Retry on the result of a random-mode stage plays that same stage again, not one the server would pick.
TEST_F(StageSceneWiringTest, RetryOnARandomStagesResultPlaysTheSameStageAgain) {
    UseStage(3110, kOneMoveToRed, 3);
    const std::int32_t other = AddStageOnNextLevel(3111, kStuck, {{BlockType::Red, 99}}, false);
    const std::vector<std::int32_t> randomLevels = GameConstants::RandomModeLevels;
    GameConstants::RandomModeLevels = {other};
    params.StageKind = StageKind::NormalRandom;
    EnterWired();
    ASSERT_TRUE(RunUntilIdleIn(IngameState::InputIdle));
    Drag(1, 0, 1, 1);
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::LevelResult) != nullptr; }));
    Run(60);
    Tap(Find(PopupKind::LevelResult, "Window/Buttons/Retry"));
    const bool restarted = RunUntil([this] { return scene->GetRestartCount() == 1; });
    GameConstants::RandomModeLevels = randomLevels;
    ASSERT_TRUE(restarted);
    EXPECT_EQ(scene->StartParams()->FieldLevel, params.FieldLevel);
    EXPECT_EQ(scene->StartParams()->StageKind, StageKind::NormalRandom);
    EXPECT_EQ(fieldEnters, 0);
}

TEST_F(StageSceneWiringTest, AStuckBoardOffersTheGoldBoxAndARefusalEndsTheStage) {
    UseStage(3103, kStuck, 99, false);
    EnterWired();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::UseGoldBoxQuestion) != nullptr; }))
        << "a board without a possible swap must not wait for a move that cannot come";
    EXPECT_EQ(State(), IngameState::InputIdle);
    auto* question = dynamic_cast<KXPopup_UseGoldBoxQuestion*>(Shown(PopupKind::UseGoldBoxQuestion));
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->m_CurrGoldLabel->GetText(), std::to_string(UserProgressQuery::GetGold()));
    Run(30);
    Tap(Find(PopupKind::UseGoldBoxQuestion, "Window/Buttons/Close"));
    ASSERT_TRUE(RunUntil([this] { return State() != IngameState::InputIdle; }));
    EXPECT_EQ(Shown(PopupKind::UseGoldBoxQuestion), nullptr);
    EXPECT_EQ(Shown(PopupKind::SkillSelect), nullptr);
}

// A refused gold box loses the stage: its finish time credits the failed reward, and the stage reports the
// loss and leaves for the field within the finish time's own waits, without a level result.
TEST_F(StageSceneWiringTest, ARefusedGoldBoxLosesTheStageWhichLeavesForTheFieldWithinTheFinishTime) {
    KXContentsCommonCategory contents;
    contents.IngameClearBuildingRewardList = {100, 110};
    contents.IngameFailedRewardMaterial = 5;
    SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
    std::vector<std::string> infoLines;
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Info) {
            infoLines.emplace_back(line);
        }
    });
    UseStage(3105, kStuck, 99, false);
    EnterWired();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::UseGoldBoxQuestion) != nullptr; }));
    Run(30);
    Tap(Find(PopupKind::UseGoldBoxQuestion, "Window/Buttons/Close"));
    const float refusedAt = TimeHelper::GetTime();
    bool resultShown = false;
    const bool left = RunUntil([&] {
        resultShown = resultShown || Shown(PopupKind::LevelResult) != nullptr;
        return fieldEnters == 1;
    });
    const float took = TimeHelper::GetTime() - refusedAt;
    engine::Log::SetSink({});
    SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);

    ASSERT_TRUE(left);
    EXPECT_FALSE(resultShown) << "the level result is a clear's";
    EXPECT_LE(took, settings.m_DelayFinishTimeDirectTime + settings.m_DelayFinishTimeShowSkipTime +
                        settings.m_FinishTimeDirectTimeIntervalPerBlock * 16);
    EXPECT_EQ(scene->Controller()->Session().RewardMaterial, 5);
    const std::string expected =
        "stage " + std::to_string(params.FieldLevel) + " failed in 0 turns, reward 5 material";
    EXPECT_NE(std::find(infoLines.begin(), infoLines.end(), expected), infoLines.end()) << expected;
}

// A stage is recorded for resume from its first turn, and a failed one leaves neither its record nor its
// level behind.
TEST_F(StageSceneWiringTest, AFailedStageLeavesNoResumeRecord) {
    engine::PlayerPrefs::UseMemory();
    struct LocalData {
        LocalData() { IngameLocalData::Init(); }
        ~LocalData() { IngameLocalData::Release(); }
    } localData;
    const auto* stored = IngameLocalData::GetEntry<StageInfoEntry>(IngameLocalDataKind::StageInfo);
    ASSERT_NE(stored, nullptr);
    UseStage(3104, kStuck, 99, false);
    EnterWired();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::UseGoldBoxQuestion) != nullptr; }));
    EXPECT_EQ(stored->GetData().FieldLevel, params.FieldLevel);
    EXPECT_FALSE(stored->GetData().ExecuteCommandBytes.empty());
    EXPECT_EQ(AppStatePrefs::GetLastStageId(), params.FieldLevel);

    Run(30);
    Tap(Find(PopupKind::UseGoldBoxQuestion, "Window/Buttons/Close"));
    ASSERT_TRUE(RunUntil([stored] { return stored->GetData().ExecuteCommandBytes.empty(); }));
    ASSERT_TRUE(RunUntil([this] { return fieldEnters == 1 || Shown(PopupKind::LevelResult) != nullptr; }));
    if (fieldEnters == 0) {
        Run(60);
        Tap(Find(PopupKind::LevelResult, "Window/Buttons/Exit"));
        ASSERT_TRUE(RunUntil([this] { return fieldEnters == 1; }));
    }
    EXPECT_EQ(AppStatePrefs::GetLastStageId(), -1);
}

// The stuck board with two skills a box may offer, both shown, and a first gold box that costs nothing.
class StageSceneGoldBoxTest : public StageSceneWiringTest {
protected:
    void SetUp() override {
        StageSceneWiringTest::SetUp();
        savedSkills_ = GameConstants::SelectableSkillUIDs;
        GameConstants::SelectableSkillUIDs = {kFirstSkill, kSecondSkill};
        items.AddSkill(kFirstSkill, SkillEffectType::BlockDestroyOnce);
        items.AddSkill(kSecondSkill, SkillEffectType::BlockDestroyOnce);
        settings.m_SkillSelectShowCount = 2;
        contents.IngameUseSkillBuyPriceList = {0};
        SingletonHelper<KXContentsCommonCategory>::SetInstance(&contents);
    }
    void TearDown() override {
        StageSceneWiringTest::TearDown();
        SingletonHelper<KXContentsCommonCategory>::SetInstance(nullptr);
        GameConstants::SelectableSkillUIDs = savedSkills_;
    }

    static constexpr std::uint32_t kFirstSkill = 901;
    static constexpr std::uint32_t kSecondSkill = 902;
    test::ItemTableFixture items;
    KXContentsCommonCategory contents;

private:
    std::vector<std::uint32_t> savedSkills_;
};

TEST_F(StageSceneGoldBoxTest, ABoughtGoldBoxOpensTheChoiceOfTheGamesBoxSkills) {
    UseStage(3104, kStuck, 99, false);
    EnterWired();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::UseGoldBoxQuestion) != nullptr; }));
    Run(30);
    Tap(Find(PopupKind::UseGoldBoxQuestion, "Window/Buttons/Use/Play"));
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::SkillSelect) != nullptr; }));
    EXPECT_EQ(Shown(PopupKind::UseGoldBoxQuestion), nullptr);
    // The box offers the game's selectable skills.
    EXPECT_EQ(scene->Controller()->Session().SkillIds,
              (std::vector<std::uint32_t>{kFirstSkill, kSecondSkill}));
    EXPECT_EQ(State(), IngameState::InputIdle) << "the stage waits for the choice";
}

// Without the gold for it the offer says so and its button is greyed: a tap on it neither buys nor drops a
// toast over the offer; the close button declines.
TEST_F(StageSceneGoldBoxTest, ABoxTheGoldDoesNotPayForIsGreyedWithTheReason) {
    contents.IngameUseSkillBuyPriceList = {static_cast<std::int32_t>(UserProgressQuery::GetGold()) + 100};
    UseStage(3106, kStuck, 99, false);
    EnterWired();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::UseGoldBoxQuestion) != nullptr; }));
    Run(30);
    auto* question = dynamic_cast<KXPopup_UseGoldBoxQuestion*>(Shown(PopupKind::UseGoldBoxQuestion));
    ASSERT_NE(question, nullptr);
    EXPECT_TRUE(question->m_NotEnoughCoinGroup->IsActiveInHierarchy());
    EXPECT_FALSE(question->m_PlayButton->GetIsEnabled());
    Tap(Find(PopupKind::UseGoldBoxQuestion, "Window/Buttons/Use/Play"));
    Run(10);
    EXPECT_NE(Shown(PopupKind::UseGoldBoxQuestion), nullptr);
    EXPECT_EQ(Shown(PopupKind::CommonAutoHide), nullptr) << "a toast over the offer";
    EXPECT_EQ(Shown(PopupKind::SkillSelect), nullptr);
    Tap(Find(PopupKind::UseGoldBoxQuestion, "Window/Buttons/Close"));
    ASSERT_TRUE(RunUntil([this] { return State() != IngameState::InputIdle; }));
}

// The auto-pilot answers the stuck board as the box advice says, by taps: a box its gold pays for is bought
// and the first skill offered taken; one it cannot pay for is declined, which ends the stage.
TEST_F(StageSceneGoldBoxTest, ThePilotBuysTheGoldBoxItsGoldPaysForAndTakesTheFirstSkill) {
    // Skills that need no target block, so the box offers them on the stuck board.
    constexpr std::uint32_t kRedsToChips = 903;
    constexpr std::uint32_t kSkyToChips = 904;
    items.AddSkill(kRedsToChips, SkillEffectType::BlockChangeRedToChip01);
    items.AddSkill(kSkyToChips, SkillEffectType::BlockChangeSkyToChip02);
    GameConstants::SelectableSkillUIDs = {kRedsToChips, kSkyToChips};
    UseStage(3105, {"....", "....", "....", "RGPS"}, 99, false);
    EnterWired();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::UseGoldBoxQuestion) != nullptr; }));
    Run(30);
    ASSERT_TRUE(AutoPilot::AnswerBoxOffer());
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::SkillSelect) != nullptr; }));
    // The choice is tapped once the skills' icons have flown in.
    // The choice is tapped once the skills' icons have flown in.
    ASSERT_TRUE(RunUntil([] { return AutoPilot::AnswerBoxOffer(); }));
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::SkillSelect) == nullptr; }));
    const IngameCommandQueue& commands = scene->Controller()->CommandQueue();
    ASSERT_GE(commands.GetLoggedCount(), 1);
    EXPECT_EQ(*commands.GetLoggedAt(commands.GetLoggedCount() - 1),
              IngameCommand::Create(IngameCommandType::UseGoldBox, kRedsToChips, 0, 0));
    EXPECT_EQ(scene->Controller()->Session().BoxSkillUseCount, 1);
}

TEST_F(StageSceneGoldBoxTest, ThePilotDeclinesAGoldBoxItsGoldDoesNotPayForAndTheStageEnds) {
    contents.IngameUseSkillBuyPriceList = {static_cast<std::int32_t>(UserProgressQuery::GetGold()) + 100};
    UseStage(3106, kStuck, 99, false);
    EnterWired();
    ASSERT_TRUE(RunUntil([this] { return Shown(PopupKind::UseGoldBoxQuestion) != nullptr; }));
    Run(30);
    ASSERT_TRUE(AutoPilot::AnswerBoxOffer());
    ASSERT_TRUE(RunUntil([this] { return State() >= IngameState::EndGame; })) << "the refusal ends the stage";
    EXPECT_EQ(Shown(PopupKind::SkillSelect), nullptr);
    EXPECT_EQ(scene->Controller()->Session().BoxSkillUseCount, 0);
}

}  // namespace
}  // namespace kx::testing
