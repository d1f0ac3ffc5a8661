/*
 * Runs the town map scene from entry to release. OnSceneInitialize creates the controller and
 * registers for the message kinds, the load steps add the tutorial and the sound system and show
 * the field, and OnStartRoutine marks the scene ready and plays the show animations. From then on
 * OnUpdate drives the tutorial and the controller, while OnMessageProc turns messages into calls
 * on KXUIFieldMain and the sound system. OnRelease takes everything down again, with borrowed
 * pointers cleared before their owner frees the object.
 */
#include "field/scene/FieldFramework.h"

#include <array>

#include "app/core/messages/MergeBuildingSuccessMessage.h"
#include "app/core/messages/MoveBuildingSuccessMessage.h"
#include "app/core/messages/SwipeBuildingSuccessMessage.h"
#include "app/core/scenes/KXSceneFrameworkBaseManager.h"
#include "boardview/feedback/IIngameSoundSystem.h"
#include "engine/Destroy.h"
#include "engine/Node.h"
#include "field/goods/KXUIGoodsInfo.h"
#include "field/links/FieldPlatform.h"
#include "field/links/FieldPrompts.h"
#include "field/links/IFieldTutorial.h"
#include "field/main/KXUIFieldMain.h"
#include "field/messages/PlayFieldSoundMessage.h"
#include "field/messages/UpdateLandUIObjectOnceMessage.h"
#include "field/scene/FieldSceneController.h"
#include "field/scene/FieldSceneEnterData.h"
#include "field/scene/FieldSceneLinks.h"
#include "foundation/singleton/SingletonHelper.h"
#include "foundation/time/TimeHelper.h"
#include "ingameui/effects/KXUIGlobalTextureLight.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "localserver/state/UserAccountData.h"
#include "localserver/state/UserDataStore.h"
#include "tables/records/ItemRecords.h"

namespace kx {

namespace {

using Kind = SceneMessageKind;

// Both lists must hold the same kinds: one left out here is not registered for OnMessageProc, and
// one left out of kUnregisterOrder is not unregistered by OnRelease.
constexpr std::array kRegisterOrder{Kind::UpdateLandUIObjectAll, Kind::UpdateLandUIObjectOnce,
                                    Kind::InAppShopBuySuccess,   Kind::MoveBuildingSuccess,
                                    Kind::SwipeBuildingSuccess,  Kind::MergeBuildingSuccess,
                                    Kind::PlayFieldSound,        Kind::GetAchievementRewardSuccess};
constexpr std::array kUnregisterOrder{Kind::InAppShopBuySuccess,    Kind::UpdateLandUIObjectAll,
                                      Kind::UpdateLandUIObjectOnce, Kind::MoveBuildingSuccess,
                                      Kind::SwipeBuildingSuccess,   Kind::MergeBuildingSuccess,
                                      Kind::PlayFieldSound,         Kind::GetAchievementRewardSuccess};

// The load steps do their work as plain lambdas and return this routine for the wait. As the
// lambdas are not coroutines themselves, their captures need not outlive the call.
engine::Routine WaitOneEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
}

}  // namespace

FieldFramework::FieldFramework() {
    TimeHelper::SetTimeScale(1);
}

FieldFramework::~FieldFramework() {
    ReleaseSoundSystem();
}

void FieldFramework::OnSceneInitialize(const SceneEnterDataPtr& data) {
    SetSceneNames(kSceneName);
    FieldPrompts::CloseAllPopups();
    controller_ = std::make_unique<FieldSceneController>(*this);
    // The cast gives null for absent data as well as for enter data of another type; in both cases
    // the controller starts with an empty list of won entries.
    const auto* fromStage = dynamic_cast<const FieldSceneEnterData*>(data.get());
    controller_->Initialize(fromStage ? fromStage->wonEntries : std::vector<ItemGetDisplayEntry>{});
    for (Kind kind : kRegisterOrder) {
        RegistReceiver(static_cast<int32_t>(kind));
    }
    FieldPlatform::RefreshAds();
    ServerRequestApi::UpdateDailyContents(nullptr);
    if (UserDataStore* store = UserDataStore::Instance()) {
        if (auto* account = store->GetSection<UserAccountData>()) {
            account->SetPlace(UserPlace::Field, 0);
        }
    }
}

engine::Routine FieldFramework::OnSceneEnumerator() {
    co_await engine::WaitEndOfFrame{};
}

void FieldFramework::OnAddLoadFunctions(LoadFunctionList& loads) {
    // The controller's steps go in first because they create the field view, which the steps below
    // give a tutorial and then show.
    controller_->OnAddLoadFunctions(loads);
    loads.Add([this](const LoadArguments&) {
        if (FieldSceneLinks::Get().makeTutorial) {
            tutorial_ = FieldSceneLinks::Get().makeTutorial();
        }
        controller_->SetTutorial(tutorial_.get());
        return WaitOneEndOfFrame();
    });
    loads.Add([this](const LoadArguments&) {
        if (FieldSceneLinks::Get().makeSoundSystem) {
            // The sound system is built on this node and kept only as a raw pointer, so the two
            // are always dropped together in ReleaseSoundSystem.
            soundNode_ = engine::Node::Create("FieldSoundSystem");
            soundSystem_ = FieldSceneLinks::Get().makeSoundSystem(*soundNode_);
        }
        return WaitOneEndOfFrame();
    });
    loads.Add([this](const LoadArguments&) {
        controller_->ShowField();
        return WaitOneEndOfFrame();
    });
}

engine::Routine FieldFramework::OnStartRoutine() {
    SetReady(true);
    FieldPlatform::CacheCashShop();
    if (KXUIFieldMain* main = KXUIFieldMain::Get()) {
        main->PlayShowAnimation();
    }
    KXUIGoodsInfo::PlayShowAnimationAll();
    if (KXUIGlobalTextureLight* light = SingletonHelper<KXUIGlobalTextureLight>::Instance()) {
        light->StopAndPlay();
    }
    co_await engine::WaitEndOfFrame{};
}

void FieldFramework::OnUpdate() {
    KXSceneFrameworkBaseManager* manager = GetManager();
    // While loading runs, the view and the tutorial may exist only in part, so neither is driven
    // yet. Without a manager the update goes ahead.
    if (manager != nullptr && manager->IsLoading()) {
        return;
    }
    if (tutorial_) {
        tutorial_->Update();
    }
    if (controller_) {
        controller_->FrameUpdate();
    }
}

void FieldFramework::OnLateUpdate() {
    if (controller_) {
        controller_->FrameLateUpdate();
    }
}

void FieldFramework::OnRelease() {
    for (Kind kind : kUnregisterOrder) {
        UnregistReceiver(static_cast<int32_t>(kind));
    }
    // The controller and its view only borrow the tutorial. They have to let go of it before the
    // reset below frees it, or they would keep a dangling pointer.
    if (controller_) {
        controller_->SetTutorial(nullptr);
    }
    if (tutorial_) {
        tutorial_->Release();
        tutorial_.reset();
    }
    if (controller_) {
        controller_->Release();
        controller_.reset();
    }
    ReleaseSoundSystem();
}

// Runs from OnRelease and again from the destructor; the second call finds soundNode_ null and
// destroys nothing.
void FieldFramework::ReleaseSoundSystem() {
    soundSystem_ = nullptr;
    if (soundNode_ != nullptr) {
        engine::Destroy(soundNode_);
        soundNode_ = nullptr;
    }
}

void FieldFramework::OnPause(bool paused) {
    // Acts on resume only, and only when the scene is ready, so coming back to the app before
    // OnStartRoutine has run asks for no ad.
    if (!paused && IsReady()) {
        FieldPlatform::ShowInterstitialWithSkip();
    }
}

void FieldFramework::OnMessageProc(const BusMessagePtr& message) {
    // Looked up anew for each message, since the view may not exist; the cases that need it then
    // do nothing.
    KXUIFieldMain* main = KXUIFieldMain::Get();
    switch (static_cast<Kind>(message->Kind())) {
        case Kind::InAppShopBuySuccess:
            if (main) {
                main->UpdateRemoveAdsButton();
                main->UpdateBuildingShopItemList();
            }
            break;
        case Kind::UpdateLandUIObjectAll:
            if (main) {
                main->UpdateLandUIObjectAll();
            }
            break;
        case Kind::UpdateLandUIObjectOnce:
            if (main) {
                const auto& once = static_cast<const UpdateLandUIObjectOnceMessage&>(*message);
                main->UpdateLandInfoObjectOnce(once.LandId, once.BuildingId, once.MakeGoldStartTimeSec);
            }
            break;
        case Kind::MoveBuildingSuccess:
            if (main) {
                const auto& move = static_cast<const MoveBuildingSuccessMessage&>(*message);
                // The position has to be read before the refresh, which redraws the lands in their
                // new state. For a move from land 3 to land 7, the start point is taken at 3, and
                // the building now shown on 7 glides from there.
                const engine::Vec3 from = main->GetBuildingDragWorldPos(move.SourceLandId);
                main->UpdateLandUIObjectAll();
                main->BackToParentWorldMoveTween(move.TargetLandId, from);
            }
            break;
        case Kind::SwipeBuildingSuccess:
            if (main) {
                const auto& swap = static_cast<const SwipeBuildingSuccessMessage&>(*message);
                // Both start points are read before the refresh and then used crosswise. When
                // lands 3 and 7 swap, a is the position at 3 and b the one at 7, so the building
                // now on 7 starts from a and the one now on 3 from b.
                const engine::Vec3 a = main->GetBuildingDragWorldPos(swap.SourceLandId);
                const engine::Vec3 b = main->GetBuildingDragWorldPos(swap.TargetLandId);
                main->UpdateLandUIObjectAll();
                main->BackToParentWorldMoveTween(swap.TargetLandId, a);
                main->BackToParentWorldMoveTween(swap.SourceLandId, b);
            }
            break;
        case Kind::MergeBuildingSuccess:
            OnMergeBuildingSuccess(*message);
            break;
        case Kind::GetAchievementRewardSuccess:
            if (main) {
                main->UpdateAchievementHighBuildingUI();
            }
            break;
        case Kind::PlayFieldSound:
            if (soundSystem_) {
                soundSystem_->Play(static_cast<const PlayFieldSoundMessage&>(*message).SoundId);
            }
            break;
        default:
            break;
    }
}

void FieldFramework::OnMergeBuildingSuccess(const BusMessage& message) {
    const auto& merge = static_cast<const MergeBuildingSuccessMessage&>(message);
    KXUIFieldMain* main = KXUIFieldMain::Get();
    if (main) {
        main->UpdateLandUIObjectAll();
        main->PlayScaleBuildingObject(merge.TargetLandId);
    }
    // Taken before the step is completed, so the focus and the step check below work from the same
    // answer.
    const bool tutorialRunning = tutorial_ && tutorial_->IsTutorialRunning();
    // The count is taken after the merge: 1 means that two buildings became the only one left, and
    // that one gets the focus.
    if (tutorialRunning && main && LocalUserDataRules::CountBuildings() == 1) {
        main->AddTutorialBuildingFocusComponent(merge.TargetLandId, kTutorialBuildingFocus);
    }
    if (tutorialRunning && tutorial_->TryCompleteStep(TutorialActionType::BuildingMergeComplete)) {
        tutorial_->StartCurrentStep();
    }
    if (soundSystem_) {
        soundSystem_->Play(IngameSoundType::Field_MergeBuildingSuccess);
    }
    // Needs both a risen best level and at least kNewBuildingPopupLevel. Going from 4 to 5 opens
    // the popup; 3 to 4 does not because 4 is below 5, and 6 to 6 does not because nothing rose. A
    // level without a building record opens nothing.
    if (merge.BestLevelBefore < merge.BestLevelAfter && merge.BestLevelAfter >= kNewBuildingPopupLevel) {
        if (const KXItemData_Building* building =
                GameDataQuery::GetBuildingItemByLevel(merge.BestLevelAfter)) {
            FieldPrompts::ShowMakeNewBuilding(building->UID);
        }
    }
}

}  // namespace kx
