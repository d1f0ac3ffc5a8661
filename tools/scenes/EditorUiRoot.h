#pragma once

#include "engine/Node.h"
#include "engine/Ref.h"

namespace kx {

// The UI root a tool scene builds for itself: a root node with the UI camera and the parent under which
// its screens and popups are placed. It survives no scene load.
struct EditorUiRoot {
    static constexpr const char* kRootName = "UI Root";
    static constexpr const char* kParentName = "UIParent";

    static engine::Node* Create();
    static engine::Node* Parent(engine::Node* root);
    // The screens' parent of the game's current UI root; none while there is none.
    static engine::Node* CurrentParent();
};

}  // namespace kx
