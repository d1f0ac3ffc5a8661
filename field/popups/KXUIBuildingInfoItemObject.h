#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace kx {

// One row of the building ladder: the building's picture (or its silhouette) and its level.
class KXUIBuildingInfoItemObject : public engine::Cloneable<KXUIBuildingInfoItemObject> {
public:
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::UISprite> m_SilhouetteIconSprite;
    engine::Ref<engine::ui::UILabel> m_LevelLabel;

    void Set(const std::string& spriteName, int32_t level);
    void SetSilhouette(bool on);
    void SetActive(bool active) { GetNode().SetActive(active); }
    bool GetActive() const { return GetNode().IsActiveSelf(); }
    bool IsSilhouette() const;
    int GetIconHeight() const;

    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace kx
