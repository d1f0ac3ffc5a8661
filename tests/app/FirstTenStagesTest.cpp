// A new account's first ten stages in the whole game, played as a player: every popup is answered by a
// tap on the button the auto-pilot takes, the stage button is tapped, each tutorial step is done as it
// asks (the pilot's answers to the shown step, never its skip button), the auto-play advisor makes the
// stages' moves and the pilot answers the gold box and a box's skills as the advice says. After every grant
// the goods bar shows what the account holds.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "app/boot/BootFailure.h"
#include "app/core/scenes/KXSceneFrameworkManager.h"
#include "app/stage/AutoPilot.h"
#include "engine/Node.h"
#include "engine/ui/UILabel.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "foundation/display/UIDisplayUtil.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingameui/scene/SceneInGame.h"
#include "localserver/save/LocalSaveManager.h"
#include "popups/achievement/KXPopup_Achievement.h"
#include "popups/achievement/KXUIAchievementItemObject.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/core/framework/PopupManager.h"
#include "popups/core/helper/PopupHelper.h"
#include "popups/tutorial/run/TutorialManager.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/TutorialRecords.h"
#include "tables/settings/KXGamePropertyData.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/TutorialPlayer.h"
#include "tests/support/TempFolder.h"

namespace kx {
namespace {

using testing::BootNewAccount;
using testing::GameHarness;
using testing::InputIsFree;
using testing::kStageButton;
using testing::NoTutorialLeft;
using testing::ShownTutorialStep;
using testing::TutorialFinishedAndSaved;

constexpr int kStages = 10;
constexpr int kTriesPerStage = 3;
constexpr double kFrameSeconds = 1.0 / 60.0;
// A player looks at what the screen shows for half a second before answering it.
constexpr int kLookFrames = 30;
// The field has nothing more to show once it has stayed quiet this long.
constexpr int kQuietFrames = 60;
// The goods bar's tick, in frames.
constexpr int kBarTickFrames = static_cast<int>(KXUIGoodsInfo::kTickSeconds / kFrameSeconds) + 1;
// From the end of the finish time to the result on the screen, in game time: the reward counted up.
constexpr double kResultSeconds = 1.0;
constexpr int kStageFrames = 30000;
constexpr int kFieldFrames = 6000;
// The stages cleared when the first achievement is reached.
constexpr int kAchievementLevel = 5;
constexpr const char* kAchievementButton = "UI Root/FieldParent/UIFieldMain/Buttons/Achievement";

KXPopupObject* TopPopup() {
    PopupManager* popups = PopupManager::Instance();
    const std::vector<KXPopupObject*> open =
        popups != nullptr ? popups->GetOpenPopups() : std::vector<KXPopupObject*>{};
    return open.empty() ? nullptr : open.back();
}

IngameLogicController* RunningStage() {
    const auto* manager = SingletonHelper<KXSceneFrameworkManager>::Instance();
    const auto* stage =
        manager != nullptr ? dynamic_cast<SceneInGame*>(manager->CurrentFramework()) : nullptr;
    return stage != nullptr ? stage->Controller() : nullptr;
}

IngameState StageState() {
    IngameLogicController* controller = RunningStage();
    return controller != nullptr && controller->Machine() != nullptr
               ? controller->Machine()->GetCurrentStateId()
               : IngameState::None;
}

// The longest a stage's end may take as the finish-time settings set it: the wait before the finish time,
// the skip button's delay, and a block's interval for every cell of the board in each of two passes (the
// blocks a finish time's explosions merge into new special blocks go off in a second pass).
double FinishTimeBound(const BoardModel& board) {
    constexpr double kPasses = 2;
    const GamePropertyValues& settings = *SingletonHelper<KXGamePropertyData>::Instance();
    return settings.m_DelayFinishTimeDirectTime + settings.m_DelayFinishTimeShowSkipTime +
           kPasses * settings.m_FinishTimeDirectTimeIntervalPerBlock *
               static_cast<double>(board.SizeX * board.SizeY);
}

const KXLocalUserData& Account() {
    return LocalSaveManager::Get().GetAccount().UserData;
}

std::string AsShown(std::int64_t value) {
    return value <= 0 ? "0" : UIDisplayUtil::FormatBigNumber(value);
}

// The tutorials a player meets in the first stages and on the field between them: those of the stages
// themselves and those of entering the field with one of those stages cleared.
std::set<std::string> TutorialsOfTheFirstStages() {
    std::set<std::uint32_t> stageIds;
    const auto* fields = SingletonHelper<KXFieldCategory>::Instance();
    for (int level = 1; fields != nullptr && level <= kStages; ++level) {
        if (const KXFieldData* row = fields->GetFieldByLevel(FieldListKind::Normal, level)) {
            stageIds.insert(row->StageMapUID);
        }
    }
    std::set<std::string> names;
    const auto* tutorials = SingletonHelper<KXTutorialCategory>::Instance();
    if (tutorials == nullptr) {
        return names;
    }
    for (const auto& row : tutorials->Datas) {
        const KXTutorialStartConditionData* start = row ? row->StartConditionData.get() : nullptr;
        if (start == nullptr) {
            continue;
        }
        const bool inAStage =
            start->TutorialStartConditionType == TutorialStartConditionType::IngameStageStart &&
            stageIds.count(start->Value1) > 0;
        const bool onTheField = start->TutorialStartConditionType == TutorialStartConditionType::EnterField &&
                                start->Value1 < static_cast<std::uint32_t>(kStages);
        if (inAStage || onTheField) {
            names.insert(row->Name);
        }
    }
    return names;
}

class FirstTenStagesTest : public ::testing::Test {
protected:
    // Steps one frame as a player: after a look, the shown tutorial step is answered, else the top popup.
    void PlayFrame() {
        game->Step();
        CheckTheGoodsBarAfterAGrant();
        if (++frame_ % kLookFrames != 0) {
            return;
        }
        if (const TutorialManager* tutorial = TutorialManager::Instance();
            tutorial != nullptr && tutorial->CurrentTutorial() != nullptr) {
            seen.insert(tutorial->CurrentTutorial()->Name);
        }
        if (AutoPilot::AnswerTutorialStep()) {
            return;
        }
        KXPopupObject* top = TopPopup();
        // The achievements are claimed row by row by the test itself.
        if (top == nullptr || !top->IsOpenAnimationDone() || top->PopupType() == PopupKind::Achievement) {
            return;
        }
        const PopupKind kind = top->PopupType();
        // What a box offers is answered as the advice says, a skill once its icon has flown in.
        if (kind == PopupKind::UseGoldBoxQuestion || kind == PopupKind::SkillSelect) {
            if (AutoPilot::AnswerBoxOffer()) {
                answered.insert(kind);
            }
            return;
        }
        const engine::Node* button = AutoPilot::WayOn(*top);
        ASSERT_NE(button, nullptr) << "no button to tap on popup " << static_cast<int>(kind) << "\n"
                                   << game->DescribeTree("UI Root/PopupParent");
        ASSERT_TRUE(game->TapNode(button));
        answered.insert(kind);
        if (kind == PopupKind::ItemGetResult || kind == PopupKind::ItemListGetResult) {
            grantTaken_ = true;
        }
    }

    // Once a grant's winnings were taken and nothing more shows or flies to the bar, the bar shows the
    // account from its next tick on (it follows the account once a tick).
    void CheckTheGoodsBarAfterAGrant() {
        const KXUIGoodsInfo* bar = KXUIGoodsInfo::Get();
        if (grantTaken_ && bar != nullptr && bar->GetRunningFlightCount() > 0) {
            // The winnings count up towards the account as they land, never past it.
            EXPECT_LE(bar->GetShownGold(), Account().Gold)
                << "gold while grant " << grantsChecked_ + 1 << " lands";
            EXPECT_LE(bar->GetShownMaterial(), Account().Material)
                << "material while grant " << grantsChecked_ + 1 << " lands";
        }
        if (!grantTaken_ || PopupHelper::IsAnyPopupOpen() || bar == nullptr ||
            bar->GetRunningFlightCount() > 0) {
            grantQuietFrames_ = 0;
            return;
        }
        if (++grantQuietFrames_ < kBarTickFrames) {
            return;
        }
        grantTaken_ = false;
        grantQuietFrames_ = 0;
        ++grantsChecked_;
        ExpectTheGoodsBarShowsTheAccount("grant " + std::to_string(grantsChecked_));
    }

    bool PlayUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames && !HasFatalFailure(); ++i) {
            if (done()) {
                return true;
            }
            PlayFrame();
        }
        return done();
    }

    // Back on the field: every prompt answered, every tutorial done, nothing in flight, and so for a second
    // (the field's prompts open on a free frame after the return).
    void SettleOnTheField(const std::string& after) {
        int quietFrames = 0;
        ASSERT_TRUE(PlayUntil(
            [this, &quietFrames] {
                const KXUIGoodsInfo* bar = KXUIGoodsInfo::Get();
                const bool quiet = !SingletonHelper<KXSceneFrameworkManager>::Instance()->IsLoading() &&
                                   game->Find(kStageButton) != nullptr && !PopupHelper::IsAnyPopupOpen() &&
                                   NoTutorialLeft() && InputIsFree() &&
                                   (bar == nullptr || bar->GetRunningFlightCount() == 0);
                quietFrames = quiet ? quietFrames + 1 : 0;
                return quietFrames >= kQuietFrames;
            },
            kFieldFrames))
            << after << ": " << ShownTutorialStep();
        ExpectTheGoodsBarShowsTheAccount(after);
    }

    void ExpectTheGoodsBarShowsTheAccount(const std::string& after) {
        const KXUIGoodsInfo* bar = KXUIGoodsInfo::Get();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->m_GoldLabel->GetText(), AsShown(Account().Gold)) << "gold after " << after;
        EXPECT_EQ(bar->m_MaterialLabel->GetText(), AsShown(Account().Material)) << "material after " << after;
    }

    // From the field into the stage and on to its result; true when it was cleared. The stage's end, from
    // its last move to the result on the screen, is timed: within the finish time's own waits, and the
    // result at most a second after the finish time.
    bool PlayTheStage(int level) {
        EXPECT_TRUE(game->Tap(kStageButton)) << game->DescribeTree("UI Root/FieldParent");
        EXPECT_TRUE(game->StepUntilScene(SceneType::InGame, 600)) << "stage " << level;
        const auto ended = [] {
            return StageState() >= IngameState::EndGame || StageState() == IngameState::None;
        };
        EXPECT_TRUE(PlayUntil(ended, kStageFrames)) << "stage " << level << ": " << ShownTutorialStep();
        const double bound = RunningStage() != nullptr ? FinishTimeBound(RunningStage()->Board()) : 0;
        int endFrames = 0;
        int resultFrames = 0;
        const auto resultShown = [&endFrames, &resultFrames] {
            ++endFrames;
            resultFrames += StageState() == IngameState::ResultGame ? 1 : 0;
            return PopupHelper::IsPopupShown(PopupKind::LevelResult) ||
                   SingletonHelper<KXSceneFrameworkManager>::Instance()->CurrentSceneType() !=
                       SceneType::InGame;
        };
        const std::int32_t bestBefore = Account().BestNormalClearLevel;
        EXPECT_TRUE(PlayUntil(resultShown, kStageFrames)) << "stage " << level << " shows no result";
        EXPECT_LE(endFrames * kFrameSeconds, bound) << "the end of stage " << level;
        EXPECT_LE(resultFrames * kFrameSeconds, kResultSeconds)
            << "the result of stage " << level << " after its finish time";
        const bool cleared = PopupHelper::IsPopupShown(PopupKind::LevelResult);
        EXPECT_TRUE(PlayUntil(
            [] {
                return SingletonHelper<KXSceneFrameworkManager>::Instance()->CurrentSceneType() ==
                       SceneType::InField;
            },
            kFieldFrames))
            << "stage " << level << " never led back to the field";
        EXPECT_EQ(Account().BestNormalClearLevel, cleared ? level : bestBefore) << "stage " << level;
        return cleared;
    }

    // The achievements the account has reached are claimed in their popup, a tap on each, and their
    // winnings taken; answers how many were claimed.
    int ClaimTheAchievements() {
        EXPECT_TRUE(game->Tap(kAchievementButton)) << game->DescribeTree("UI Root/FieldParent");
        const auto list = [] {
            const auto* popup = dynamic_cast<const KXPopup_Achievement*>(TopPopup());
            return popup != nullptr && popup->IsOpenAnimationDone() ? popup->m_ShopItemList.Get() : nullptr;
        };
        EXPECT_TRUE(game->StepUntil([&] { return list() != nullptr; }, 120))
            << "the achievements never showed";
        int claimed = 0;
        for (int claim = 0; claim < 8 && list() != nullptr && !HasFatalFailure(); ++claim) {
            const engine::Node* button = nullptr;
            for (const auto& row : list()->Rows()) {
                if (row && row->m_GetRewardGroup && row->m_GetRewardGroup->IsActiveInHierarchy() &&
                    row->m_Button) {
                    button = &row->m_Button->GetNode();
                    break;
                }
            }
            if (button == nullptr) {
                break;
            }
            game->Step(kLookFrames);
            EXPECT_TRUE(game->TapNode(button));
            ++claimed;
            // The winnings show over the list and are taken; the list is on top again.
            EXPECT_TRUE(PlayUntil(
                [&] {
                    const KXUIGoodsInfo* bar = KXUIGoodsInfo::Get();
                    return answered.count(PopupKind::ItemGetResult) > 0 && list() != nullptr &&
                           bar->GetRunningFlightCount() == 0;
                },
                600))
                << "the achievement's winnings were never taken";
            answered.erase(PopupKind::ItemGetResult);
            ExpectTheGoodsBarShowsTheAccount("an achievement's reward");
        }
        game->PressBack();
        EXPECT_TRUE(game->StepUntil([] { return !PopupHelper::IsAnyPopupOpen(); }, 120));
        return claimed;
    }

    kx::testsupport::TempFolder folder;
    std::unique_ptr<GameHarness> game;
    // The kinds of popup answered by a tap, and the tutorials met.
    std::set<PopupKind> answered;
    std::set<std::string> seen;
    int frame_ = 0;
    bool grantTaken_ = false;
    int grantQuietFrames_ = 0;
    int grantsChecked_ = 0;
};

TEST_F(FirstTenStagesTest,
       ANewAccountPlaysItsFirstTenStagesToTheirResultsAndTheGoodsBarKeepsUpWithEveryGrant) {
    game = std::make_unique<GameHarness>(folder.Path());
    ASSERT_NO_FATAL_FAILURE(BootNewAccount(*game));
    ASSERT_NO_FATAL_FAILURE(SettleOnTheField("the first look at the field"));
    for (int level = 1; level <= kStages; ++level) {
        bool cleared = false;
        for (int attempt = 0; attempt < kTriesPerStage && !cleared; ++attempt) {
            cleared = PlayTheStage(level);
            ASSERT_FALSE(HasFatalFailure());
            ASSERT_NO_FATAL_FAILURE(SettleOnTheField("stage " + std::to_string(level)));
        }
        ASSERT_TRUE(cleared) << "stage " << level << " was lost " << kTriesPerStage << " times";
        if (level == kAchievementLevel) {
            EXPECT_GE(ClaimTheAchievements(), 1) << "no achievement after " << level << " stages";
        }
    }
    EXPECT_TRUE(answered.count(PopupKind::DailyReward)) << "the day's reward was never taken";
    EXPECT_GE(grantsChecked_, kStages) << "the goods bar was checked after too few grants";
    const std::set<std::string> tutorials = TutorialsOfTheFirstStages();
    ASSERT_FALSE(tutorials.empty());
    for (const std::string& name : tutorials) {
        EXPECT_TRUE(seen.count(name)) << name << " never ran";
        EXPECT_TRUE(TutorialFinishedAndSaved(name)) << name;
    }
    EXPECT_EQ(Account().BestNormalClearLevel, kStages);
    EXPECT_TRUE(game->EmptyStringTexts().empty()) << game->EmptyStringTexts().front();
}

}  // namespace
}  // namespace kx
