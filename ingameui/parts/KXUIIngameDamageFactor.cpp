/*
 * Writes a factor into a label as a percentage and lets callers show, hide and query the node.
 */
#include "ingameui/parts/KXUIIngameDamageFactor.h"

#include <string>

#include "engine/CloneMap.h"
#include "engine/Node.h"
#include "foundation/nodes/NodeUtil.h"

namespace kx {

void KXUIIngameDamageFactor::Set(float factor) {
    if (engine::ui::UILabel* label = m_DamageFactorLabel.Get()) {
        // Cut, not rounded: 0.257 shows 25%.
        const int percent = static_cast<int>(factor * 100.0f);
        // The cast drops the fraction towards zero, so a factor of 0.005 reads 0%.
        label->SetText(std::to_string(percent) + "%");
    }
}

void KXUIIngameDamageFactor::SetActive(bool active) {
    NodeUtil::SetActive(GetNode(), active);
}

bool KXUIIngameDamageFactor::GetActive() const {
    // Reports the node's own flag, which can be true while a parent is hidden.
    return GetNode().IsActiveSelf();
}

void KXUIIngameDamageFactor::RemapReferences(const engine::CloneMap& map) {
    m_DamageFactorLabel = map.Remap(m_DamageFactorLabel);
}

}  // namespace kx
