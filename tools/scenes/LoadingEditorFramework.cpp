#include "tools/scenes/LoadingEditorFramework.h"

#include "app/core/messages/LoadingSimulateDataMessage.h"
#include "app/core/scenes/ILoadingScreen.h"
#include "engine/Node.h"
#include "foundation/resources/ResourceCache.h"

namespace kx {

void LoadingEditorFramework::OnSceneInitialize(const SceneEnterDataPtr&) {
    SetSceneNames(kSceneName);
    RegistReceiver(static_cast<int32_t>(SceneMessageKind::LoadingSimulateData));
}

engine::Routine LoadingEditorFramework::OnSceneEnumerator() {
    co_await engine::WaitNextFrame{};
}

engine::Routine LoadingEditorFramework::OnStartRoutine() {
    SetReady(true);
    co_await engine::WaitNextFrame{};
}

void LoadingEditorFramework::OnMessageProc(const BusMessagePtr& message) {
    const auto* simulate =
        message == nullptr || message->Kind() != static_cast<int32_t>(SceneMessageKind::LoadingSimulateData)
            ? nullptr
            : static_cast<const LoadingSimulateDataMessage*>(message.get());
    ILoadingScreen* screen = ILoadingScreen::Current();
    if (simulate == nullptr || screen == nullptr) {
        return;
    }
    if (const auto view = ResourceCache::Load<engine::Node>(simulate->TemplatePath)) {
        screen->ShowSimulatedView(*view);
    }
}

void LoadingEditorFramework::OnRelease() {
    UnregistReceiver(static_cast<int32_t>(SceneMessageKind::LoadingSimulateData));
}

}  // namespace kx
