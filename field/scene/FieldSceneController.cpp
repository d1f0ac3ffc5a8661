/*
 * Creates the field view, opens the prompts that are due and takes the player into a stage. The
 * load steps start the music, create KXUIFieldMain and fill the goods display; afterwards
 * FrameUpdate deals with one pending matter per pass. The view's callback leads through
 * EnterStage, a server request and StartStage to DelayStartIngame, which changes the scene. Both
 * delayed routines hold FieldInputLock while they wait, and FrameUpdate opens nothing during that
 * time.
 */
#include "field/scene/FieldSceneController.h"

#include <memory>
#include <optional>
#include <utility>

#include "app/core/input/KXInputHelper.h"
#include "app/core/scenes/ILoadingScreen.h"
#include "app/core/scenes/KXSceneFrameworkBaseManager.h"
#include "app/core/scenes/SceneFramework.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/links/FieldInputLock.h"
#include "field/links/FieldPrompts.h"
#include "field/links/IFieldTutorial.h"
#include "field/main/KXUIFieldMain.h"
#include "field/scene/AppRatingAnswers.h"
#include "field/scene/FieldSceneLinks.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/sound/BGMPlayerHolder.h"
#include "foundation/sound/IngameSoundIdTable.h"
#include "ingame/setup/StageSetupBuilder.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "localserver/state/UserProgressQuery.h"
#include "popups/core/consent/KXPopup_AppEvaluateRequest.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/FieldRecords.h"

namespace kx {

namespace {

int64_t PlayerMaterial() {
    UserDataStore* store = UserDataStore::Instance();
    UserAccountData* account = store ? store->GetSection<UserAccountData>() : nullptr;
    return account ? account->GetMaterial() : 0;
}

engine::Routine WaitOneEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
}

}  // namespace

bool FieldSceneController::Initialize(std::vector<ItemGetDisplayEntry> wonEntries) {
    // Only notes what is pending; FrameUpdate shows it later, once no lock, popup or running
    // tutorial is in the way.
    wonEntries_ = std::move(wonEntries);
    enterFieldPending_ = true;
    return true;
}

void FieldSceneController::OnAddLoadFunctions(LoadFunctionList& loads) {
    loads.Add([](const LoadArguments&) {
        BGMPlayerHolder::Play(IngameSoundIdTable::FieldBgmSoundId);
        return WaitOneEndOfFrame();
    });
    loads.Add([this](const LoadArguments&) {
        const FieldSceneLinks& links = FieldSceneLinks::Get();
        main_ = KXUIFieldMain::Create();
        if (links.fieldParent) {
            main_->SetParent(links.fieldParent());
        }
        main_->Initialize([this](FieldListKind kind) { EnterStage(kind); });
        // The tutorial may still be null at this point. SetTutorial passes a later one on to the
        // view, so either order of creation works.
        main_->SetTutorial(tutorial_);
        return WaitOneEndOfFrame();
    });
    loads.Add([](const LoadArguments&) {
        KXUIGoodsInfo::InitGoodsInfoType(GoodsInfoType::AllShow);
        KXUIGoodsInfo::InitGoldUI(UserProgressQuery::GetGold());
        KXUIGoodsInfo::InitMaterial(PlayerMaterial());
        return WaitOneEndOfFrame();
    });
}

void FieldSceneController::SetTutorial(IFieldTutorial* tutorial) {
    tutorial_ = tutorial;
    if (main_) {
        main_->SetTutorial(tutorial);
    }
}

void FieldSceneController::ShowField() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        // The helper is given this object's own address, so Release has to remove it before the
        // controller is destroyed.
        helper->AddLast(this);
    }
    if (main_) {
        main_->InitShow();
    }
}

void FieldSceneController::FrameUpdate() {
    // A prompt opened while a tutorial step is shown would sit behind the step's click blockers, out of
    // the player's reach: the prompts wait until the tutorial has ended.
    if (FieldInputLock::IsLocking() || FieldPrompts::IsAnyPopupOpen() ||
        (tutorial_ != nullptr && tutorial_->IsTutorialRunning())) {
        return;
    }
    bool stop = false;
    // A pass that reported to the tutorial or opened a prompt sets stop, so the rating request
    // waits for a pass with nothing else to do.
    UpdateShowContentsAlarmUI(stop);
    if (stop || !appEvaluatePending_) {
        return;
    }
    // Cleared before the condition is tested, so a negative answer is not asked for again on the
    // next frame.
    appEvaluatePending_ = false;
    if (GameUtil::ShouldShowAppEvaluate()) {
        if (KXSceneFrameworkBaseManager* manager = framework_.GetManager()) {
            manager->StartRoutine(DelayShowAppEvaluate());
        }
    }
}

void FieldSceneController::UpdateShowContentsAlarmUI(bool& stop) {
    // The report takes a pass of its own: if it starts a tutorial, the check at the top of
    // FrameUpdate sees that before a prompt can open. Without a tutorial the flag stays set and
    // the prompts below still get their turn.
    if (enterFieldPending_ && tutorial_ != nullptr) {
        tutorial_->ReportStartCondition(TutorialStartConditionType::EnterField,
                                        UserProgressQuery::GetBestClearLevel(), 0, 0);
        enterFieldPending_ = false;
        stop = true;
        return;
    }
    if (!wonEntries_.empty()) {
        // The exchange empties the member before the prompt is called, so the same entries are not
        // shown twice.
        FieldPrompts::ShowItemGetResult(std::exchange(wonEntries_, {}));
        stop = true;
        return;
    }
    // No flag is kept here; the rule is asked on each pass that gets this far, so the prompt
    // returns for as long as the reward can be collected.
    if (LocalUserDataRules::CanGetDailyReward()) {
        FieldPrompts::ShowDailyRewardConfirmUI(LocalUserDataRules::GetTodayDailyRewardIndex(), 1);
        stop = true;
    }
}

engine::Routine FieldSceneController::DelayShowAppEvaluate() {
    FieldInputLock::Lock(kAppEvaluateLockName);
    // Waits as long as the view's show animation lasts, or only for the end of the frame when
    // there is no view.
    co_await engine::WaitSeconds{main_ ? main_->GetShowAnimationDuration() : 0.0f};
    co_await engine::WaitEndOfFrame{};
    FieldInputLock::Unlock(kAppEvaluateLockName);
    auto data = std::make_shared<KXPopup_AppEvaluateRequest::AppEvaluateRequestData>();
    data->SetCallbacks(
        [](PopupData&) { AppRatingAnswers::Rate(); },
        [](PopupData& answered) {
            // The callback receives the base type; the cast relies on the popup handing back the
            // same data object it was opened with.
            AppRatingAnswers::Cancel(
                static_cast<const KXPopup_AppEvaluateRequest::AppEvaluateRequestData&>(answered).result);
        });
    PopupHelper::OpenPopup(data);
}

void FieldSceneController::Release() {
    tutorial_ = nullptr;
    if (main_) {
        // The view drops the tutorial before its own release, and main_ is then cleared so that
        // the null checks elsewhere skip it.
        main_->SetTutorial(nullptr);
        main_->Release();
        main_ = nullptr;
    }
    KXUIGoodsInfo::Clear();
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->Remove(this);
    }
}

// Answers true for every kind of input event, though only Escape opens something.
bool FieldSceneController::OnInputEvent(InputEventKind kind) {
    if (kind == InputEventKind::Escape) {
        FieldPrompts::ShowApplicationQuitPopup();
    }
    return true;
}

void FieldSceneController::EnterStage(FieldListKind kind) {
    if (kind != FieldListKind::Normal) {
        return;
    }
    // With all stages cleared the server is asked for a random one; otherwise the next level is
    // requested. In both cases StartStage gets the level from the answer, not the one asked for.
    if (UserProgressQuery::IsAllStagesCleared()) {
        PopupHelper::InvokeCallback([this] {
            ServerRequestApi::EnterNormalRandomStage(0, [this](ServerPacket& response) {
                const auto* answer = dynamic_cast<const EnterNormalRandomStageResponse*>(&response);
                // Without a random-mode stage the answer has no level: the field stays.
                if (answer != nullptr && response.IsSuccess) {
                    StartStage(answer->Level, true);
                }
            });
        });
        return;
    }
    const int32_t level = UserProgressQuery::GetNextStageLevel();
    PopupHelper::InvokeCallback([this, level] {
        ServerRequestApi::EnterNormalStage(level, [this](ServerPacket& response) {
            if (const auto* answer = dynamic_cast<const EnterNormalStageResponse*>(&response)) {
                StartStage(answer->Level, false);
            }
        });
    });
}

void FieldSceneController::StartStage(int32_t level, bool random) {
    const auto* fields = SingletonHelper<KXFieldCategory>::Instance();
    const KXFieldData* row = fields ? fields->GetFieldByLevel(FieldListKind::Normal, level) : nullptr;
    std::optional<IngameStartParams> params =
        StageSetupBuilder::BuildFromFieldData(row, random ? StageKind::NormalRandom : StageKind::Normal);
    if (!params) {
        // The stage cannot be played (a damaged stage file, a board too large): the player is told and
        // stays on the field; the reason is in the log.
        PopupHelper::ShowDataErrorPopup(nullptr);
        return;
    }
    KXSceneFrameworkBaseManager* manager = framework_.GetManager();
    if (manager == nullptr) {
        return;
    }
    // The routine goes on after this function has returned, so it gets its own copy of the
    // parameters instead of a reference to the local.
    manager->StartRoutine(DelayStartIngame(std::any(*params)));
}

engine::Routine FieldSceneController::DelayStartIngame(std::any startParams) {
    FieldInputLock::Lock(kStartIngameLockName);
    // Read before the animations start; the wait below uses this value, so the scene changes only
    // after the field has had time to hide.
    const float hide = main_ ? main_->GetHideAnimationDuration() : 0.0f;
    KXUIGoodsInfo::PlayHideAnimationAll();
    if (main_) {
        main_->PlayHideAnimation();
    }
    // The field may be released while this waits; the routine lives on the scene manager.
    KXSceneFrameworkBaseManager* manager = framework_.GetManager();
    co_await engine::WaitSeconds{hide};
    co_await engine::WaitEndOfFrame{};
    FieldInputLock::Unlock(kStartIngameLockName);
    auto data = std::make_shared<IngameSceneEnterData>();
    // The parameters belong to the routine itself and are not used again, so they can be moved
    // out.
    data->StartParams = std::move(startParams);
    data->FromField = true;
    if (ILoadingScreen* loading = ILoadingScreen::Current()) {
        loading->SetLoadingType(LoadingType::FieldToSingle);
        // The stage fades in from the colour the field shows now.
        if (main_) {
            loading->SetBGTextureColor(main_->GetCommonBGColor());
        }
    }
    if (manager) {
        manager->NextScene(SceneType::InGame, data, false, LoadingShowType::None);
    }
}

}  // namespace kx
