/*
 * Builds the node tree that tool scenes hang their UI on, and finds the node in it that takes the
 * content. Create and Parent share one name constant, which is how the lookup finds the child.
 */
#include "tools/scenes/EditorUiRoot.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "uikit/screen/UIRootAccess.h"

namespace kx {

engine::Node* EditorUiRoot::Create() {
    engine::Node* root = engine::Node::Create(kRootName);
    root->AddComponent<engine::ui::UIRoot>();
    root->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
    root->CreateChild(kParentName);
    return root;
}

engine::Node* EditorUiRoot::Parent(engine::Node* root) {
    // A null root passes through as null, so callers need not check it first.
    return root == nullptr ? nullptr : root->Find(kParentName);
}

engine::Node* EditorUiRoot::CurrentParent() {
    engine::ui::UIRoot* root = UIRootAccess::GetToolkitRoot();
    return root != nullptr ? Parent(&root->GetNode()) : nullptr;
}

}  // namespace kx
