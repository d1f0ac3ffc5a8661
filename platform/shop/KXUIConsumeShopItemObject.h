#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/buttons/UIButton.h"
#include "uikit/grid/UIReuseScrollViewCell.h"

namespace kx {

// A cell of a recycling list of consumable offers: the item's picture, its count and its price; a tap
// reports the offer.
class KXUIConsumeShopItemObject : public engine::Cloneable<KXUIConsumeShopItemObject, UIReuseScrollViewCell> {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/Popup/ConsumeShop/UIConsumeShopItemObject";

    using ClickCallback = std::function<void(uint32_t shopUid, uint32_t shopItemUid)>;

    class ItemData : public ReuseCellData {
    public:
        int GetIndex() const override { return Index; }
        void SetIndex(int index) override { Index = index; }

        int Index = 0;
        ClickCallback OnClick;
        uint32_t ShopUID = 0;
        uint32_t ShopItemUID = 0;
        std::string AtlasName;
        std::string SpriteName;
        std::string CountText;
        int64_t Price = 0;
    };

    // Template settings.
    engine::Ref<engine::ui::UISprite> m_ItemSprite;
    engine::Ref<engine::ui::UILabel> m_ItemCountLabel;
    engine::Ref<engine::ui::UILabel> m_PriceLabel;
    engine::Ref<UIButton> m_Button;

    // Builds the cell's template on the node.
    static void BuildTemplate(engine::Node& root);

    // A record of this cell's own type is kept and shown; anything else clears what was kept.
    void UpdateData(ReuseCellData* item) override;
    void OnClickEnter();
    const ItemData* GetData() const { return data_ ? &*data_ : nullptr; }

    void Awake() override;
    void OnDestroy() override { data_.reset(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::optional<ItemData> data_;
};

}  // namespace kx
