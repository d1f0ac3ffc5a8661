#include "app/boot/KXEmptyScene.h"

#include "app/ui/KXResolutionChanger.h"
#include "engine/FrameRate.h"
#include "engine/SceneManager.h"
#include "foundation/env/AppEnvironment.h"
#include "uikit/screen/ScreenMetrics.h"

namespace kx {

void KXEmptyScene::Start() {
    engine::FrameRate::SetTargetFrameRate(kTargetFrameRate);
    ScreenMetrics::InitNotch();
    AppEnvironment::InitTelephoneRegion();
}

void KXEmptyScene::Update() {
    if (!firstUpdate_) {
        return;
    }
    firstUpdate_ = false;
    KXResolutionChanger::Create();
    StartRoutine(DelayStartNextScene());
}

engine::Routine KXEmptyScene::DelayStartNextScene() {
    for (int i = 0; i < m_NextSceneDelayFrameCount; ++i) {
        co_await engine::WaitEndOfFrame{};
    }
    // Loaded next frame: this node goes with its scene and must not be mid-routine then.
    engine::SceneManager::LoadSceneAsync(m_NextSceneName);
}

}  // namespace kx
