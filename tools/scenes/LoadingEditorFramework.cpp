#include "tools/scenes/LoadingEditorFramework.h"

#include "app/core/messages/LoadingSimulateDataMessage.h"
#include "engine/Destroy.h"
#include "foundation/resources/ResourceCache.h"
#include "tools/scenes/EditorUiRoot.h"

namespace kx {

void LoadingEditorFramework::OnSceneInitialize(const SceneEnterDataPtr&) {
    SetSceneNames(kSceneName);
    RegistReceiver(static_cast<int32_t>(SceneMessageKind::LoadingSimulateData));
}

engine::Routine LoadingEditorFramework::OnSceneEnumerator() {
    co_await engine::WaitNextFrame{};
}

engine::Routine LoadingEditorFramework::OnStartRoutine() {
    uiRoot_ = EditorUiRoot::Create();
    parent_ = EditorUiRoot::Parent(uiRoot_.Get())->CreateChild(kParentName);
    SetReady(true);
    co_await engine::WaitNextFrame{};
}

void LoadingEditorFramework::OnMessageProc(const BusMessagePtr& message) {
    const auto* simulate =
        message == nullptr || message->Kind() != static_cast<int32_t>(SceneMessageKind::LoadingSimulateData)
            ? nullptr
            : static_cast<const LoadingSimulateDataMessage*>(message.get());
    engine::Node* parent = parent_.Get();
    if (simulate == nullptr || parent == nullptr) {
        return;
    }
    if (parent->GetChildCount() > 0) {
        engine::DestroyImmediate(parent->GetChild(0));
    }
    if (const auto view = ResourceCache::Load<engine::Node>(simulate->TemplatePath)) {
        engine::Node::Instantiate(*view, parent);
    }
}

void LoadingEditorFramework::OnRelease() {
    UnregistReceiver(static_cast<int32_t>(SceneMessageKind::LoadingSimulateData));
}

}  // namespace kx
