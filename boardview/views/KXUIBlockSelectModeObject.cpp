/*
 * Remembers an object's parent and panel depth once, before the first move, so that later moves
 * cannot overwrite the home.
 */
#include "boardview/views/KXUIBlockSelectModeObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"

namespace kx {

void KXUIBlockSelectModeObject::RemapReferences(const engine::CloneMap& map) {
    m_Panel = map.Remap(m_Panel);
}

void KXUIBlockSelectModeObject::CaptureHome() {
    if (!homeCaptured_) {
        homeParent_ = GetNode().GetParent();
        homeCaptured_ = true;
    }
    // Captured apart from the parent, so a panel assigned later still gets its depth recorded.
    if (m_Panel && homeDepth_ == -1) {
        homeDepth_ = m_Panel->GetDepth();
    }
}

void KXUIBlockSelectModeObject::SetParent(engine::Node* parent) {
    CaptureHome();
    GetNode().SetParent(parent);
}

void KXUIBlockSelectModeObject::ReturnToParent() {
    // Without an earlier capture, the current place becomes home.
    CaptureHome();
    GetNode().SetParent(homeParent_.Get());
    SetPanelDepth(homeDepth_);
}

void KXUIBlockSelectModeObject::SetPanelDepth(int depth) {
    if (engine::ui::UIPanel* panel = m_Panel.Get()) {
        panel->SetDepth(depth);
    }
}

}  // namespace kx
