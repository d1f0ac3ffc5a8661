#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/core/input/InputEventHandler.h"
#include "app/core/scenes/SceneFramework.h"
#include "boardview/render/IngameRenderManager.h"
#include "engine/ui/Color.h"
#include "ingame/controller/IIngameControllerHost.h"
#include "ingame/controller/IngameControllerServices.h"
#include "ingame/controller/IngameLogicController.h"
#include "ingame/setup/IngameStartParams.h"
#include "ingame/states/IIngameTutorial.h"
#include "ingameui/effects/IngameEffectManager.h"

namespace engine {
class Node;
}

namespace kx {

class IBuildingPopups;
class KXIngameSoundSystem;
class KXUIIngameMain;
class SceneInGame;

// What the composition root lends the in-game scene.
struct IngameSceneHooks {
    // The UI root's in-game parent for the screen; none: the screen stays at the top of the scene.
    std::function<engine::Node*()> screenParent;
    // Where the generated art is painted so the SDL renderer can draw it; none when nothing is drawn.
    std::optional<std::filesystem::path> pictureFolder;
    // After every stage set-up (the first and each restart): the composition binds the stage's end and,
    // when asked to, lets the auto-play advisor play it.
    std::function<void(SceneInGame&)> stageStarted;
    // The enter data of the way back to the field; none: plain enter data.
    std::function<SceneEnterDataPtr()> fieldEnterData;
    // The scene's tutorial manager, made in a load step before the logic; none: the stage runs without one.
    std::function<std::unique_ptr<IIngameTutorial>()> makeTutorial;
    // Fills in the logic's services that sit in later layers (the input state's popups and server
    // requests, the stage-enter requests of a restart, the data-error popup) before the logic starts.
    std::function<void(SceneInGame&, IngameControllerServices&)> lendControllerServices;
    // The ads around a stage: refreshed when the scene starts, an interstitial when one is due after the
    // stage is left (`done` runs after it, or at once without one), and the chance of one when the app
    // returns. None: no ads, and `done` runs at once.
    std::function<void()> refreshAds;
    std::function<void(std::function<void()> done)> showInterstitialIfDue;
    std::function<void()> showInterstitialWithSkip;
    // The building balloon and list that the board opens; none: they do not open.
    std::shared_ptr<IBuildingPopups> buildingPopups;
    // Records in the player's account that a stage of that kind and level is being played.
    std::function<void(StageKind kind, std::int32_t fieldLevel)> setPlace;
    // The counts of the first, second and third consumable item that a granted purchase added; none when
    // the message carries no reward.
    std::function<std::optional<std::array<std::int32_t, 3>>(const std::any& reward)> boughtItemCounts;
    // The goods bar made ready for the stage: all hidden, the player's gold and material shown without
    // counting up; none: the bar is left as it is.
    std::function<void()> setUpGoodsBar;
    // The shop's offers built ahead of time, so a shop opened from the stage opens at once.
    std::function<void()> cacheShop;
};

// The framework of the in-game scene: makes the sound system and the in-game screen, owns the board
// presentation and the logic controller, starts or resumes the stage, ticks it every frame and leaves
// for the field at the end of a stage or after a give-up, or into the same stage again for a restart.
class SceneInGame final : public SceneFramework, public InputEventHandler, public IIngameControllerHost {
public:
    static constexpr const char* kSceneName = "40.Scene_InGame";
    static constexpr const char* kDelayGoToFieldLock = "DelayGoToField";
    static constexpr int kRestartsPerUnload = 5;

    explicit SceneInGame(IngameSceneHooks hooks = {});
    ~SceneInGame() override;

    void OnMessageProc(const BusMessagePtr& message) override;
    void OnSceneSetup() override {}
    void OnSceneInitialize(const SceneEnterDataPtr& data) override;
    engine::Routine OnSceneEnumerator() override;
    void OnAddLoadFunctions(LoadFunctionList& loads) override;
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnRelease() override;
    void OnPause(bool paused) override;
    bool OnInputEvent(InputEventKind kind) override;

    void StartStage();
    void BeginPlay();
    void GoToField();
    engine::Routine DelayGoToField(bool showAd);
    bool OnBackKey();
    void OnOptionButton();
    void OnShowBuildingInfo();
    void OnGiveUp();
    void OnRestart();

    // IIngameControllerHost.
    engine::Component* RoutineHost() override;
    void SetIgnoreDirect(bool ignore) override;
    void RefreshBoardView(IngameLogicController& controller) override;
    void SetActiveMissionIconAll(bool active) override;
    void UnFocusBlockAll() override;
    void DeactivateAllUIEffects() override;
    void TickRenderBlocks() override { renderManager_.TickBlocks(); }
    void ReleaseAllRenderActors() override { renderManager_.ReleaseAllActors(); }
    void TickTutorial() override;

    IngameLogicController* Controller() const { return controller_.get(); }
    KXUIIngameMain* MainScreen() const;
    KXIngameSoundSystem* SoundSystem() const;
    IngameRenderManager& RenderManager() { return renderManager_; }
    IngameEffectManager& EffectManager() { return effects_; }
    const IngameStartParams* StartParams() const { return startParams_ ? &*startParams_ : nullptr; }
    int GetRestartCount() const { return restartCount_; }
    IIngameTutorial* Tutorial() const { return tutorial_.get(); }

private:
    void LoadSoundSystem();
    void LoadMainScreen();
    void LoadEffects();
    void LoadLogic();
    void FinishLoad();
    void OnStartStageImmediate(const BusMessage& message);
    void OnEndStage(const BusMessage& message);
    void OnInAppShopBuySuccess(const BusMessage& message);
    void ShowInterstitialIfDue(std::function<void()> done);
    void ForgetLastStage();
    bool IsTutorialRunning() const { return tutorial_ && tutorial_->IsRunning(); }

    IngameSceneHooks hooks_;
    std::unique_ptr<IIngameTutorial> tutorial_;
    std::unique_ptr<IngameLogicController> controller_;
    // Where the stage-resume record is kept; lent with the controller's services, none in bare tests.
    IStageResumeStore* resumeStore_ = nullptr;
    IngameEffectManager effects_;
    IngameRenderManager renderManager_;
    std::optional<IngameStartParams> startParams_;
    engine::Ref<engine::Node> soundNode_;
    engine::Ref<engine::Component> soundSystem_;
    engine::Ref<engine::Component> mainScreen_;
    int restartCount_ = 0;
    bool playFieldToIngameBackground_ = false;
    // An ad may close after the scene is gone; its callback then finds this expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace kx
