#pragma once

#include <memory>

#include "app/core/scenes/SceneFramework.h"
#include "engine/Routine.h"

namespace kx {

class PopupManager;
class AppHostService;
class GoodsBarSideEffects;
class IngamePlayerState;

// The one sub-framework: the composition root of the process-wide services. Its set-up makes the services
// that must exist before anything loads; its boot load steps, collected once in the first switch, make
// and fill the rest one per frame under the loading screen; its tick drives the services with a clock;
// its release tears everything down in reverse.
class CommonFramework : public SceneFramework {
public:
    CommonFramework();
    ~CommonFramework() override;

    // The analytics back ends start only once the player may be counted: outside the EU at once, in the
    // EU after the consent was given. Later calls change nothing.
    static void StartAnalyticsIfAllowed();
    static constexpr const char* kFlurryApiKeySetting = "FlurryApiKey";

    void OnPreLoad() override;
    void OnSceneSetup() override;
    void OnSceneInitialize(const SceneEnterDataPtr& data) override {}
    void OnAddLoadFunctions(LoadFunctionList& loads) override;
    engine::Routine OnStartRoutine() override;
    void OnUpdate() override;
    void OnLateUpdate() override {}
    void OnRelease() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    // The tick's last step: the quit popups after a failed save.
    static void ShowSaveErrorIfAny();

private:
    void AddStep(LoadFunctionList& loads, void (CommonFramework::*step)());
    void LoadTables(LoadFunctionList& loads);
    engine::Routine LoadNextTableCategory();
    engine::Routine PreloadResources();

    void LoadVersion();
    void LoadPurchaseManager();
    void LoadPropertyRecords();
    void LoadInputLockerAndAds();
    void LoadOptionsAndSound();
    void LoadUserData();
    void LoadUIRoot();
    void LoadPopupManager();
    void LoadGoodsBar();
    void LoadBGMPlayer();
    void LoadUIEffectPool();
    void LoadUIBlockPool();
    void WarmBlockSnapshotPool();
    void WarmMatchGroupPool();
    void FinishTables();

    void ReleaseAll();
    // The analytics back ends write JSON lines under the data folder.
    static void UseAnalyticsFiles();
    static void CreateGlobalTextureLight();

    std::unique_ptr<PopupManager> popupManager_;
    std::unique_ptr<AppHostService> hostService_;
    std::unique_ptr<GoodsBarSideEffects> sideEffects_;
    std::unique_ptr<IngamePlayerState> playerState_;
    std::vector<std::string> preloadPaths_;
};

}  // namespace kx
