#include "tools/scenes/EditorUiRoot.h"

#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"

namespace kx {

engine::Node* EditorUiRoot::Create() {
    engine::Node* root = engine::Node::Create(kRootName);
    root->AddComponent<engine::ui::UIRoot>();
    root->CreateChild("Camera")->AddComponent<engine::ui::UICamera>();
    root->CreateChild(kParentName);
    return root;
}

engine::Node* EditorUiRoot::Parent(engine::Node* root) {
    return root == nullptr ? nullptr : root->Find(kParentName);
}

}  // namespace kx
