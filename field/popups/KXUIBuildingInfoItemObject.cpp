/*
 * Fills one row with a building's sprite and level, and switches it between picture and
 * silhouette. Both sprites get the same sprite name, so the switch only has to change which node
 * is active. A part whose reference is empty is skipped.
 */
#include "field/popups/KXUIBuildingInfoItemObject.h"

#include "engine/CloneMap.h"
#include "engine/Node.h"

namespace kx {

void KXUIBuildingInfoItemObject::Set(const std::string& spriteName, int32_t level) {
    if (auto* icon = m_IconSprite.Get()) {
        icon->spriteName = spriteName;
    }
    if (auto* silhouette = m_SilhouetteIconSprite.Get()) {
        silhouette->spriteName = spriteName;
    }
    if (auto* label = m_LevelLabel.Get()) {
        label->SetText(std::to_string(level));
    }
}

void KXUIBuildingInfoItemObject::SetSilhouette(bool on) {
    if (auto* silhouette = m_SilhouetteIconSprite.Get()) {
        silhouette->GetNode().SetActive(on);
    }
    if (auto* icon = m_IconSprite.Get()) {
        icon->GetNode().SetActive(!on);
    }
}

// Reads the state back from the silhouette node's own active flag, so there is no second flag to
// keep in step; without a silhouette sprite the answer is false.
bool KXUIBuildingInfoItemObject::IsSilhouette() const {
    const auto* silhouette = m_SilhouetteIconSprite.Get();
    return silhouette != nullptr && silhouette->GetNode().IsActiveSelf();
}

int KXUIBuildingInfoItemObject::GetIconHeight() const {
    const auto* icon = m_IconSprite.Get();
    return icon ? icon->GetHeight() : 0;
}

void KXUIBuildingInfoItemObject::RemapReferences(const engine::CloneMap& map) {
    m_IconSprite = map.Remap(m_IconSprite);
    m_SilhouetteIconSprite = map.Remap(m_SilhouetteIconSprite);
    m_LevelLabel = map.Remap(m_LevelLabel);
}

}  // namespace kx
