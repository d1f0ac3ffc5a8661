#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace kx {

// One item a shop offer gives: its picture and count inside the offer's cell.
class KXUIGoldShopRewardItemObject : public engine::Cloneable<KXUIGoldShopRewardItemObject> {
public:
    // Template settings.
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::UILabel> m_CountLabel;

    // An empty atlas name leaves the sprite on the generated pictures.
    void Set(const std::string& atlasName, const std::string& spriteName, const std::string& countText,
             uint32_t itemUid, int32_t count);
    // Hidden, showing nothing.
    void Clear();

    uint32_t ItemUID() const { return itemUid_; }
    int32_t ItemCount() const { return itemCount_; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    uint32_t itemUid_ = 0;
    int32_t itemCount_ = 0;
};

}  // namespace kx
