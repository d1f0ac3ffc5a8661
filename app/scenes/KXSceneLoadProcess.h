#pragma once

#include "app/core/scenes/KXSceneBaseLoadProcess.h"
#include "app/loading/KXUILoading.h"
#include "engine/Ref.h"

namespace kx {

// The game's load process: the switch's loading-screen operations act on the process-wide loading
// screen, which it creates (with the logo view, hidden) when it is initialised.
class KXSceneLoadProcess : public engine::Cloneable<KXSceneLoadProcess, KXSceneBaseLoadProcess> {
public:
    KXSceneLoadProcess() = default;
    KXSceneLoadProcess(const KXSceneLoadProcess& other) : Cloneable(other) {}

    bool Initialize() override;
    void ShowLoading() override;
    void HideLoading() override;
    bool PlayHideAnimation() override;
    float GetHideAnimationDuration() override;
    bool PlayShowAnimation() override;
    float GetShowAnimationDuration() override;
    void OnStartLoad(SceneFramework& framework) override {}
    void OnLoadProgress(int total, int done) override {}

    KXUILoading* GetLoadingScreen() const { return loading_.Get(); }

private:
    void CreateLoadingScreen();

    engine::Ref<KXUILoading> loading_;
};

}  // namespace kx
