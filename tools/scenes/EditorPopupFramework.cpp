#include "tools/scenes/EditorPopupFramework.h"

#include "app/core/scenes/LoadFunctionList.h"
#include "tools/scenes/EditorUiRoot.h"

namespace kx {

void EditorPopupFramework::OnAddLoadFunctions(LoadFunctionList& loads) {
    loads.Add([this](const LoadArguments&) { return CreateUiRoot(); });
    loads.Add([this](const LoadArguments&) { return CreatePopupManager(); });
}

engine::Routine EditorPopupFramework::CreateUiRoot() {
    uiRoot_ = EditorUiRoot::Create();
    if (uiRoot_.Get() != nullptr) {
        co_await engine::WaitNextFrame{};
    }
}

engine::Routine EditorPopupFramework::CreatePopupManager() {
    popups_ = std::make_unique<PopupManager>();
    popups_->Initialize();
    popups_->SetRootTransform(EditorUiRoot::Parent(uiRoot_.Get()));
    co_await engine::WaitNextFrame{};
}

engine::Routine EditorPopupFramework::OnStartRoutine() {
    SetReady(true);
    co_await engine::WaitNextFrame{};
}

void EditorPopupFramework::OnRelease() {
    if (popups_ != nullptr) {
        popups_->Release();
        popups_.reset();
    }
    uiRoot_ = nullptr;
}

}  // namespace kx
