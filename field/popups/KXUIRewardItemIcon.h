#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace kx {

// The picture of a received item with its count (no count for a single one).
class KXUIRewardItemIcon : public engine::Cloneable<KXUIRewardItemIcon> {
public:
    engine::Ref<engine::ui::UISprite> m_IconSprite;
    engine::Ref<engine::ui::UILabel> m_CountLabel;

    void Set(const std::string& spriteName, uint32_t itemId, int32_t count);
    void SetCountText(int32_t count);
    void Clear();
    uint32_t GetItemId() const { return itemId_; }
    int32_t GetCount() const { return count_; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    uint32_t itemId_ = 0;
    int32_t count_ = 0;
};

}  // namespace kx
