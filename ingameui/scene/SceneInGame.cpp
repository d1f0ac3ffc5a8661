/*
 * Runs one visit to a puzzle stage, from entering the scene to leaving it. OnSceneInitialize
 * copies the start parameters, subscribes to bus messages and creates the logic controller; the
 * load steps then build the sound, screen, effects and logic, later steps using what earlier ones
 * stored. OnStartRoutine begins or resumes play, and OnUpdate ticks the controller once the scene
 * is ready. Screen callbacks and bus messages lead either to GoToField or to a new set-up in the
 * same scene through OnStartStageImmediate. OnRelease undoes the subscriptions and drops what was
 * built.
 */
#include "ingameui/scene/SceneInGame.h"

#include <string>

#include "app/core/GameConstants.h"
#include "app/core/input/KXInputHelper.h"
#include "app/core/input/KXInputLocker.h"
#include "app/core/messages/EndStageMessage.h"
#include "app/core/messages/InAppShopBuySuccessMessage.h"
#include "app/core/messages/SceneMessageKind.h"
#include "app/core/messages/StartStageImmediateMessage.h"
#include "app/core/messages/TutorialFocusBlockMessage.h"
#include "app/core/scenes/ILoadingScreen.h"
#include "boardview/blocks/KXBlockPropertyData.h"
#include "boardview/views/UIBlockPool.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/UIRoot.h"
#include "foundation/singleton/SingletonHelper.h"
#include "ingame/states/IStageResumeStore.h"
#include "ingameui/effects/KXUIEffect.h"
#include "ingameui/effects/KXUIGlobalTextureLight.h"
#include "ingameui/main/KXUIIngameMain.h"
#include "ingameui/parts/KXUIActorObject.h"
#include "ingameui/scene/IngameViews.h"
#include "ingameui/sound/KXIngameSoundSystem.h"
#include "platform/core/AnalyticsService.h"
#include "popups/core/helper/PopupHelper.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {
namespace {

// Subscribed and unsubscribed apart from the SceneMessageKind lists, and matched by its raw number
// in the default branch of OnMessageProc.
constexpr std::int32_t kClearTutorialKind = 50005;

// Each load step does its work before returning this routine, so the wait only lets a frame end
// between two steps.
engine::Routine OneEndOfFrame() {
    co_await engine::WaitEndOfFrame{};
}

std::int32_t KindValue(SceneMessageKind kind) {
    return static_cast<std::int32_t>(kind);
}

// Pads on the left with zeros: 37 becomes "0037", while 12345 already has more than four
// characters and stays as it is.
std::string FourDigits(std::int32_t value) {
    std::string text = std::to_string(value);
    return text.size() < 4 ? std::string(4 - text.size(), '0') + text : text;
}

// A stage left before its end, by giving up or by restarting.
void LogGiveUp(const IngameStartParams* params) {
    // Without start parameters the event still goes out, as level "0000" of the "Normal" type.
    const std::int32_t level = params != nullptr ? params->FieldLevel : 0;
    const bool random = params != nullptr && params->StageKind == StageKind::NormalRandom;
    AnalyticsService::LogEvent(
        "lvl_Giveup", {{"Level", FourDigits(level)}, {"IngameType", random ? "NormalRandom" : "Normal"}});
}

}  // namespace

SceneInGame::SceneInGame(IngameSceneHooks hooks) : hooks_(std::move(hooks)) {}

SceneInGame::~SceneInGame() = default;

// Null until LoadMainScreen has stored a screen, after a failed creation, and again once OnRelease
// has reset the ref, so callers check the result.
KXUIIngameMain* SceneInGame::MainScreen() const {
    return dynamic_cast<KXUIIngameMain*>(mainScreen_.Get());
}

KXIngameSoundSystem* SceneInGame::SoundSystem() const {
    return dynamic_cast<KXIngameSoundSystem*>(soundSystem_.Get());
}

void SceneInGame::OnSceneInitialize(const SceneEnterDataPtr& data) {
    SetSceneNames(kSceneName);
    // Enter data of another type, or start parameters holding another type, leave startParams_
    // empty instead of throwing. OnStartRoutine then turns back to the field.
    if (const auto* enter = dynamic_cast<const IngameSceneEnterData*>(data.get())) {
        if (const auto* params = std::any_cast<IngameStartParams>(&enter->StartParams)) {
            startParams_ = *params;
        }
        playFieldToIngameBackground_ = enter->FromField;
    }
    // Must come before the load steps, since LoadMainScreen creates the screen from a template.
    IngameViews::Register();
    if (hooks_.pictureFolder) {
        std::string error;
        if (!IngameViews::DrawPictures(*hooks_.pictureFolder, &error)) {
            engine::Log::Warning("in-game pictures are drawn as placeholders: " + error);
        }
    }
    // Only constructed here; LoadLogic initialises it once the services it borrows exist.
    controller_ = std::make_unique<IngameLogicController>();
    // OnRelease unsubscribes the same kinds, so a kind added here has to be added there too.
    for (SceneMessageKind kind :
         {SceneMessageKind::EndStage, SceneMessageKind::StartStageImmediate,
          SceneMessageKind::TutorialFocusBlock, SceneMessageKind::InAppShopBuySuccess}) {
        RegistReceiver(KindValue(kind));
    }
    RegistReceiver(kClearTutorialKind);
    if (hooks_.refreshAds) {
        hooks_.refreshAds();
    }
    if (startParams_ && hooks_.setPlace) {
        hooks_.setPlace(startParams_->StageKind, startParams_->FieldLevel);
    }
}

engine::Routine SceneInGame::OnSceneEnumerator() {
    co_await engine::WaitEndOfFrame{};
}

// The order of the steps matters: the effects take the sound system and the screen, and the logic
// takes all three. Moving a step forward would hand null pointers to the ones that depend on it.
void SceneInGame::OnAddLoadFunctions(LoadFunctionList& loads) {
    loads.Add([this](const LoadArguments&) {
        LoadSoundSystem();
        return OneEndOfFrame();
    });
    loads.Add([this](const LoadArguments&) {
        LoadMainScreen();
        return OneEndOfFrame();
    });
    loads.Add([this](const LoadArguments&) {
        LoadEffects();
        return OneEndOfFrame();
    });
    loads.Add([this](const LoadArguments&) {
        LoadLogic();
        return OneEndOfFrame();
    });
    loads.Add([this](const LoadArguments&) {
        if (hooks_.setUpGoodsBar) {
            hooks_.setUpGoodsBar();
        }
        return OneEndOfFrame();
    });
    loads.Add([this](const LoadArguments&) {
        FinishLoad();
        return OneEndOfFrame();
    });
}

void SceneInGame::LoadSoundSystem() {
    engine::Node* node = engine::Node::Create(KXIngameSoundSystem::kIngameNodeName);
    auto* sound = node->AddComponent<KXIngameSoundSystem>();
    sound->Initialize();
    // The node is kept beside its component because OnRelease deactivates the node after releasing
    // the sound system.
    soundNode_ = node;
    soundSystem_ = sound;
}

void SceneInGame::LoadMainScreen() {
    KXUIIngameMain* screen = KXUIIngameMain::Create();
    // A missing template does not stop the load. mainScreen_ stays null and the later steps pass
    // that null on or skip their screen work.
    if (screen == nullptr) {
        engine::Log::Error(std::string("the in-game screen template is missing: ") +
                           KXUIIngameMain::TemplatePath);
        return;
    }
    // The hook's parent comes first, then the UI root's own node; with neither, SetParent receives
    // null.
    engine::Node* parent = hooks_.screenParent ? hooks_.screenParent() : nullptr;
    if (parent == nullptr) {
        if (engine::ui::UIRoot* root = UIRootAccess::GetToolkitRoot()) {
            parent = &root->GetNode();
        }
    }
    screen->SetParent(parent);
    screen->SetActive(true);
    IngameMainCallbacks callbacks;
    // An empty function rather than an unset one, so the screen can call it although the scene
    // does nothing on a changed setting.
    callbacks.settingChanged = [] {};
    callbacks.giveUp = [this] { OnGiveUp(); };
    callbacks.restart = [this] { OnRestart(); };
    callbacks.option = [this] { OnOptionButton(); };
    callbacks.showBuildingInfo = [this] { OnShowBuildingInfo(); };
    screen->Initialize(std::move(callbacks));
    // Stored last, so MainScreen() still returns null to anything that runs during the screen's
    // Initialize.
    mainScreen_ = screen;
}

void SceneInGame::LoadEffects() {
    KXUIIngameMain* screen = MainScreen();
    engine::Node* parent = screen != nullptr ? screen->GetEffectParent() : nullptr;
    effects_.Init(SoundSystem(), parent, parent, screen);
}

// Connects the controller and the render manager to each other: the manager gets the controller's
// board, session and input selection by address, and the controller gets the manager back as a
// service. The manager is initialised first because StartStage, at the end of this step, already
// sets up a board.
void SceneInGame::LoadLogic() {
    KXUIIngameMain* screen = MainScreen();
    RenderManagerServices services;
    services.uiBoard = screen != nullptr ? screen->GetUIBoard() : nullptr;
    services.sound = SoundSystem();
    // One effect manager fills all three effect roles.
    services.directEffects = &effects_;
    services.actionEffects = &effects_;
    services.skillEffects = &effects_;
    services.mainUI = screen;
    services.inputSelection = &controller_->InputSelection();
    services.buildingPopups = hooks_.buildingPopups.get();
    // Without a screen the cell sizes keep the defaults of RenderManagerServices.
    if (screen != nullptr) {
        services.cellWidth = screen->GetUICellSizeX();
        services.cellHeight = screen->GetUICellSizeY();
    }
    renderManager_.Init(&controller_->Board(), &controller_->Session(), services);
    // Made before the controller's services are filled, because they borrow raw pointers from
    // tutorial_.
    if (hooks_.makeTutorial) {
        tutorial_ = hooks_.makeTutorial();
    }
    IngameControllerServices controllerServices;
    controllerServices.Host = this;
    controllerServices.RenderManager = &renderManager_;
    controllerServices.Tutorial = tutorial_.get();
    controllerServices.TutorialSteps = tutorial_.get();
    controllerServices.BoxSkillPool = GameConstants::SelectableSkillUIDs;
    // Runs after the scene's own values are set, so the hook can replace any of them. The StateUI
    // fallback comes later and applies only if the hook left that service null.
    if (hooks_.lendControllerServices) {
        hooks_.lendControllerServices(*this, controllerServices);
    }
    if (controllerServices.StateUI == nullptr) {
        controllerServices.StateUI = screen;
    }
    // Taken before the services are moved into the controller. The scene only borrows the store
    // and never deletes it.
    resumeStore_ = controllerServices.ResumeStore;
    controller_->Initialize(std::move(controllerServices));
    // Sets the stage up during loading; play itself waits for OnStartRoutine.
    StartStage();
}

// Runs as the last load step, after StartStage, so the effects and block focus it clears include
// those the set-up may have left. The restart count begins at zero for this visit.
void SceneInGame::FinishLoad() {
    restartCount_ = 0;
    engine::Time::SetTimeScale(1);
    DeactivateAllUIEffects();
    controller_->UnfocusBlocks();
    controller_->EnableTutorial();
}

// Starts play in one of three ways: back to the field without parameters, a fresh start, or a
// resumed stage. SetReady matters in each of them because OnUpdate does not tick the controller
// before it.
engine::Routine SceneInGame::OnStartRoutine() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->AddLast(this);
    }
    if (hooks_.cacheShop) {
        hooks_.cacheShop();
    }
    if (KXUIGlobalTextureLight* light = SingletonHelper<KXUIGlobalTextureLight>::Instance()) {
        light->StopAndPlay();
    }
    if (!startParams_) {
        // Nothing to play: back to the field rather than an empty board without a way out.
        engine::Log::Error("the in-game scene was entered without a stage to play");
        SetReady(true);
        GoToField();
        co_return;
    }
    const bool resumed = startParams_ && startParams_->StartMode == StartMode::LoadLastStage;
    // A fresh start records its level as the last stage before play begins; a resumed one leaves
    // the record alone.
    if (!resumed) {
        if (resumeStore_ != nullptr) {
            resumeStore_->SetLastStage(startParams_->FieldLevel);
        }
        SetReady(true);
        BeginPlay();
        if (playFieldToIngameBackground_) {
            if (KXUIIngameMain* screen = MainScreen()) {
                const ILoadingScreen* loading = ILoadingScreen::Current();
                // Without a loading screen the transition starts from white with zero alpha.
                screen->PlayBGFieldToIngameDirect(loading != nullptr
                                                      ? loading->GetBGTextureColor()
                                                      : engine::ui::Color{1.0f, 1.0f, 1.0f, 0.0f});
            }
        }
    } else {
        PopupHelper::CloseAllPopups();
        // Readiness is handed to the controller as a callback, so ticking waits until the
        // controller calls it. This branch closes the popups itself because it does not pass
        // through BeginPlay, which would start the game without that callback.
        controller_->StartGame([this] { SetReady(true); });
    }
    co_await engine::WaitEndOfFrame{};
}

void SceneInGame::OnUpdate() {
    if (IsReady() && controller_) {
        controller_->TickFrame();
    }
}

// Shared by the first load and by restarts. The time scale returns to 1 even without parameters,
// and the stageStarted hook runs only after the controller has set the stage up.
void SceneInGame::StartStage() {
    engine::Time::SetTimeScale(1);
    if (controller_ && startParams_) {
        controller_->StartStage(*startParams_);
        if (hooks_.stageStarted) {
            hooks_.stageStarted(*this);
        }
    }
}

// Needs a preceding StartStage, which sets up the stage that StartGame plays.
void SceneInGame::BeginPlay() {
    PopupHelper::CloseAllPopups();
    if (controller_ && startParams_) {
        controller_->StartGame();
    }
}

// Brings the view in line with the controller's current board. The old actors go first, then the
// mapper takes the new board size, since the screen borrows that mapper and the blocks are rebuilt
// last. Without a screen nothing is touched, not even the actors.
void SceneInGame::RefreshBoardView(IngameLogicController& controller) {
    KXUIIngameMain* screen = MainScreen();
    if (screen == nullptr) {
        return;
    }
    BoardModel& board = controller.Board();
    IngameSessionInfo& session = controller.Session();
    renderManager_.ReleaseAllActors();
    renderManager_.Mapper().Setup(board.SizeX, board.SizeY, screen->GetUICellSizeX(),
                                  screen->GetUICellSizeY());
    screen->Settings(&controller.InputSelection(), &renderManager_.Mapper(), &board, &session,
                     &controller.Players());
    if (KXUIActorObject* actor = screen->GetUIActorObject()) {
        actor->Initialize(&controller.InputSelection(), &session, &controller.Players());
    }
    screen->SetBoardInfo(session, board);
    renderManager_.RebuildAllBlocks();
}

void SceneInGame::TickTutorial() {
    if (tutorial_) {
        tutorial_->Tick();
    }
}

// Null when there is no screen, so the controller then has no component to run routines on.
engine::Component* SceneInGame::RoutineHost() {
    return mainScreen_.Get();
}

void SceneInGame::DeactivateAllUIEffects() {
    KXUIEffect::DeactiveActiveListAll();
}

void SceneInGame::SetIgnoreDirect(bool ignore) {
    if (KXUIIngameMain* screen = MainScreen()) {
        screen->SetIgnoreDirect(ignore);
    }
}

void SceneInGame::SetActiveMissionIconAll(bool active) {
    if (KXUIIngameMain* screen = MainScreen()) {
        screen->SetActiveMissionIconAll(active);
    }
}

void SceneInGame::UnFocusBlockAll() {
    if (KXUIIngameMain* screen = MainScreen()) {
        screen->UnFocusBlockAll();
    }
}

// Messages of kinds not handled here are ignored. The payload is checked with dynamic_cast, so a
// matching kind with another message type cannot be read as the wrong class.
void SceneInGame::OnMessageProc(const BusMessagePtr& message) {
    if (!message) {
        return;
    }
    switch (static_cast<SceneMessageKind>(message->Kind())) {
        case SceneMessageKind::EndStage:
            OnEndStage(*message);
            return;
        case SceneMessageKind::StartStageImmediate:
            OnStartStageImmediate(*message);
            return;
        case SceneMessageKind::InAppShopBuySuccess:
            OnInAppShopBuySuccess(*message);
            return;
        case SceneMessageKind::TutorialFocusBlock:
            if (const auto* focus = dynamic_cast<const TutorialFocusBlockMessage*>(message.get());
                focus && controller_) {
                controller_->SetTutorialFocus(focus->Show, focus->IncHighPanelDepth, focus->FocusCells,
                                              focus->Delay);
            }
            return;
        default:
            if (message->Kind() == kClearTutorialKind && controller_) {
                controller_->CancelInput();
            }
            return;
    }
}

void SceneInGame::ForgetLastStage() {
    if (resumeStore_ != nullptr) {
        resumeStore_->ClearLastStage();
    }
}

// The resume record goes first, so a finished stage is not offered again. ImmediateField skips the
// hide animation and the ad; any other mode, or a message of another type, takes the delayed way
// with an ad.
void SceneInGame::OnEndStage(const BusMessage& message) {
    ForgetLastStage();
    const auto* end = dynamic_cast<const EndStageMessage*>(&message);
    if (end != nullptr && end->EndMode == EndStageMode::ImmediateField) {
        GoToField();
    } else {
        StartRoutine(DelayGoToField(true));
    }
}

void SceneInGame::OnInAppShopBuySuccess(const BusMessage& message) {
    const auto* bought = dynamic_cast<const InAppShopBuySuccessMessage*>(&message);
    if (bought == nullptr || !controller_ || !hooks_.boughtItemCounts) {
        return;
    }
    const std::optional<std::array<std::int32_t, 3>> counts = hooks_.boughtItemCounts(bought->Reward);
    if (!counts) {
        return;
    }
    // Pairs each count with the item id at the same index and drops counts that are not positive:
    // {2, 0, 1} gives 2 of the first item and 1 of the third. When none is left the controller is
    // not called.
    std::vector<IngameValueRecord> records;
    for (std::size_t i = 0; i < counts->size() && i < GameConstants::ConsumeItemUIDs.size(); ++i) {
        if ((*counts)[i] > 0) {
            records.push_back({GameConstants::ConsumeItemUIDs[i], (*counts)[i]});
        }
    }
    if (!records.empty()) {
        controller_->AddBoughtItems(records);
    }
}

// Without the hook, done runs inside this call. With it, done may run much later, so the callback
// holds a weak reference to alive_ and does nothing once OnRelease has reset it.
void SceneInGame::ShowInterstitialIfDue(std::function<void()> done) {
    if (!hooks_.showInterstitialIfDue) {
        done();
        return;
    }
    hooks_.showInterstitialIfDue([alive = std::weak_ptr<bool>(alive_), done = std::move(done)] {
        if (!alive.expired()) {
            done();
        }
    });
}

// Replaces the running stage without leaving the scene. A message without usable parameters is
// treated as the end of the stage and leads to the field, with an ad if one is due.
void SceneInGame::OnStartStageImmediate(const BusMessage& message) {
    const auto* restart = dynamic_cast<const StartStageImmediateMessage*>(&message);
    const auto* params =
        restart != nullptr ? std::any_cast<IngameStartParams>(&restart->StartParams) : nullptr;
    if (params == nullptr) {
        ForgetLastStage();
        StartRoutine(DelayGoToField(true));
        return;
    }
    // Replaced before StartStage, which reads its parameters from here.
    startParams_ = *params;
    // The attempt left by a restart is given up: only the new one (or, after a clear, the next level
    // that Retry plays in this scene) may come back after a kill.
    if (resumeStore_ != nullptr) {
        resumeStore_->ClearStageInfo();
        resumeStore_->SetLastStage(startParams_->FieldLevel);
    }
    // A restart of the same board keeps the cell views' type objects for the new set-up.
    KXBlockPropertyData* property = SingletonHelper<KXBlockPropertyData>::Instance();
    if (property != nullptr && restart->ReuseBoardObjects) {
        property->SetUIBlockObjectCache(true);
    }
    // With kRestartsPerUnload at 5, four restarts raise the count to 4 and the fifth sets it back
    // to 0 and unloads unused resources, which spreads that cost over several restarts.
    if (++restartCount_ >= kRestartsPerUnload) {
        restartCount_ = 0;
        engine::Resources::UnloadUnused();
    }
    StartStage();
    BeginPlay();
    // Switched off only after StartStage and BeginPlay, so the cache covers the whole set-up and
    // does not stay on during play.
    if (property != nullptr) {
        property->SetUIBlockObjectCache(false);
    }
    if (controller_) {
        // Ticks the new stage once at once instead of leaving it untouched until the next
        // OnUpdate.
        controller_->TickFrame();
    }
}

void SceneInGame::GoToField() {
    // The field's entry starts from the stage's background colour.
    if (ILoadingScreen* loading = ILoadingScreen::Current()) {
        loading->SetLoadingType(LoadingType::FieldToSingle);
        if (const KXUIIngameMain* screen = MainScreen()) {
            loading->SetBGTextureColor(screen->GetCommonBGColor());
        }
    }
    // Plain enter data stands in both when the hook is missing and when it returns null.
    SceneEnterDataPtr data = hooks_.fieldEnterData ? hooks_.fieldEnterData() : nullptr;
    NextScene(SceneType::InField, data ? data : std::make_shared<DefaultSceneEnterData>(), false,
              LoadingShowType::None);
}

// Leaves with the hide animation, keeping input locked meanwhile so that the player cannot act on
// a stage that is closing. The lock and unlock use the same key, and the unlock comes before any
// ad, so an ad that never reports back does not leave this lock behind.
engine::Routine SceneInGame::DelayGoToField(bool showAd) {
    KXInputLocker* locker = SingletonHelper<KXInputLocker>::Instance();
    if (locker != nullptr) {
        locker->DirectLock(kDelayGoToFieldLock);
    }
    float hide = 0.0f;
    if (KXUIIngameMain* screen = MainScreen()) {
        screen->PlayIngameHideAnimation();
        hide = screen->GetIngameHideAnimationDuration();
    }
    // Without a screen, or with an animation of no length, only the end of the frame is awaited.
    if (hide > 0) {
        co_await engine::WaitSeconds{hide};
    }
    co_await engine::WaitEndOfFrame{};
    // The locker is looked up again because the singleton may have changed during the waits.
    if (KXInputLocker* unlock = SingletonHelper<KXInputLocker>::Instance()) {
        unlock->DirectUnLock(kDelayGoToFieldLock);
    }
    if (showAd) {
        ShowInterstitialIfDue([this] { GoToField(); });
    } else {
        GoToField();
    }
}

// Returns true for every event, including those it does nothing with.
bool SceneInGame::OnInputEvent(InputEventKind kind) {
    if (kind == InputEventKind::Escape && IsLoaded()) {
        OnBackKey();
    }
    return true;
}

// The option screen needs both checks to pass: CanHandleBackKey here and CanOpenPause in
// OnOptionButton.
bool SceneInGame::OnBackKey() {
    if (!IsTutorialRunning() && controller_ && controller_->CanHandleBackKey()) {
        OnOptionButton();
    }
    return true;
}

void SceneInGame::OnOptionButton() {
    if (!IsTutorialRunning() && controller_ && controller_->CanOpenPause()) {
        if (KXUIIngameMain* screen = MainScreen()) {
            screen->ShowOptionUI();
        }
    }
}

void SceneInGame::OnShowBuildingInfo() {
    if (!IsTutorialRunning() && controller_ && controller_->CanShowBuildingInfo()) {
        controller_->ShowBuildingInfoUI();
    }
}

void SceneInGame::OnGiveUp() {
    if (controller_) {
        controller_->GiveUp();
    }
    LogGiveUp(StartParams());
}

void SceneInGame::OnRestart() {
    // Logged before the ad and the restart, while startParams_ still describes the attempt being
    // left.
    LogGiveUp(StartParams());
    // If the scene is released while the ad is open, the restart is dropped.
    ShowInterstitialIfDue([this] {
        if (controller_) {
            controller_->RestartStage();
        }
    });
}

// Acts only on the return to the app, and only once the scene is ready, so no ad appears during
// loading.
void SceneInGame::OnPause(bool paused) {
    if (!paused && IsReady() && hooks_.showInterstitialWithSkip) {
        hooks_.showInterstitialWithSkip();
    }
}

// Takes the scene apart in dependency order: input and messages first so that no new events
// arrive, then the controller before the effects and the tutorial it borrows, then the sound and
// the screen.
void SceneInGame::OnRelease() {
    if (KXInputHelper* helper = SingletonHelper<KXInputHelper>::Instance()) {
        helper->Remove(this);
    }
    engine::Time::SetTimeScale(1);
    for (SceneMessageKind kind :
         {SceneMessageKind::EndStage, SceneMessageKind::StartStageImmediate,
          SceneMessageKind::TutorialFocusBlock, SceneMessageKind::InAppShopBuySuccess}) {
        UnregistReceiver(KindValue(kind));
    }
    UnregistReceiver(kClearTutorialKind);
    startParams_.reset();
    // Expires the weak references held by pending ad callbacks, which then skip their work.
    alive_.reset();
    resumeStore_ = nullptr;
    if (controller_) {
        controller_->Release();
        controller_.reset();
    }
    renderManager_.Release();
    effects_.Release();
    if (tutorial_) {
        tutorial_->Release();
        tutorial_.reset();
    }
    // The sound system and the screen are released through their refs, so each ref is reset only
    // after its object has been dealt with.
    if (KXIngameSoundSystem* sound = SoundSystem()) {
        sound->Release();
    }
    if (engine::Node* node = soundNode_.Get()) {
        node->SetActive(false);
    }
    soundSystem_.Reset();
    if (KXUIIngameMain* screen = MainScreen()) {
        screen->Clear();
        screen->SetActive(false);
    }
    mainScreen_.Reset();
    UIBlockPool::DestroyAllBlockObjects();
    DeactivateAllUIEffects();
}

}  // namespace kx
