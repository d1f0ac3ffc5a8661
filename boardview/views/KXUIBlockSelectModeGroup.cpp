/*
 * Moves the listed objects between their homes and the select-mode layer. Awake has to run before
 * SetActive, because it reads the layer's depth; without a panel the depth stays 0 and lifted
 * objects get 1.
 */
#include "boardview/views/KXUIBlockSelectModeGroup.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "engine/ui/UIPanel.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {

void KXUIBlockSelectModeGroup::Awake() {
    engine::Node* layer = m_ParentTransform.Get();
    if (const auto* panel = layer != nullptr ? layer->GetComponent<engine::ui::UIPanel>() : nullptr) {
        layerDepth_ = panel->GetDepth();
    }
}

void KXUIBlockSelectModeGroup::RemapReferences(const engine::CloneMap& map) {
    m_ParentTransform = map.Remap(m_ParentTransform);
    for (auto& object : m_SelectBlockModeObjectList) {
        object = map.Remap(object);
    }
}

void KXUIBlockSelectModeGroup::SetActive(bool on) {
    // The layer goes on before objects join it and off only after they have left.
    if (on) {
        NodeUtil::SetActive(GetNode(), true);
    }
    for (const auto& ref : m_SelectBlockModeObjectList) {
        KXUIBlockSelectModeObject* object = ref.Get();
        if (object == nullptr) {
            continue;
        }
        if (on && object->UseSelectModeFlag()) {
            object->SetParent(m_ParentTransform.Get());
            object->SetPanelDepth(layerDepth_ + 1);
        } else {
            // Unflagged objects go home even while the mode turns on.
            object->ReturnToParent();
        }
    }
    if (!on) {
        NodeUtil::SetActive(GetNode(), false);
    }
}

}  // namespace kx
