#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "uikit/grid/UIReuseScrollViewCell.h"

namespace kx {

// One cell of a consumable shop's recycling list: the item's picture, its count and its price. The list
// hands each cell the record it shows as it scrolls; a tap reports the record's shop and shop item.
class KXUIConsumeShopItemObject : public engine::Cloneable<KXUIConsumeShopItemObject, UIReuseScrollViewCell> {
public:
    using ClickCallback = std::function<void(uint32_t shopUid, uint32_t shopItemUid)>;

    // What one cell shows; the list's position of the record is set by the grid.
    struct ItemData : ReuseCellData {
        int index = 0;
        ClickCallback onClick;
        uint32_t shopUid = 0;
        uint32_t shopItemUid = 0;
        // An empty atlas name leaves the sprite on the generated pictures.
        std::string atlasName;
        std::string spriteName;
        std::string countText;
        int64_t price = 0;

        int GetIndex() const override { return index; }
        void SetIndex(int value) override { index = value; }
    };

    // Template settings.
    engine::Ref<engine::ui::UISprite> m_ItemSprite;
    engine::Ref<engine::ui::UILabel> m_ItemCountLabel;
    engine::Ref<engine::ui::UILabel> m_PriceLabel;

    // A cell node of `width` x `height` units under the parent (none: a root node), tapped through its
    // collider.
    static engine::Node* Build(engine::Node* parent, int width, int height);

    // A record of this cell's kind is kept and shown; anything else clears the kept record.
    void UpdateData(ReuseCellData* item) override;
    void OnClickEnter();
    // The record shown, none after another kind of record.
    const std::optional<ItemData>& GetData() const { return data_; }

    void Awake() override;
    void OnDestroy() override { data_.reset(); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    std::optional<ItemData> data_;
};

}  // namespace kx
