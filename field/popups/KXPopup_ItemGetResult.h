#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "field/popups/KXUIRewardItemIcon.h"
#include "foundation/display/LabelColorStyle.h"
#include "foundation/sound/players/KXUISound.h"
#include "popups/core/data/ItemGetDisplayEntry.h"
#include "popups/core/data/RewardPopupData.h"
#include "popups/core/framework/KXPopupObject.h"

namespace kx {

// Shows what the player received. When it closes, gold and material fly from the icons to the goods bar.
// The single form also tells every open screen to refresh; the list form shows several items.
class KXPopup_ItemGetResult : public engine::Cloneable<KXPopup_ItemGetResult, KXPopupObject> {
public:
    static constexpr float kGoldFlySeconds = 1.9f;
    static constexpr float kMaterialFlySeconds = 1.46f;

    // The request PopupHelper opens it with.
    using ItemGetResultData = kx::ItemGetResultData;

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_ItemNameLabel;
    engine::Ref<engine::ui::UILabel> m_ItemDescLabel;
    engine::Ref<engine::Node> m_RewadItemIconParent;
    engine::Ref<KXUISound> m_Sound;

    // The icon made at initialise; none before.
    KXUIRewardItemIcon* RewardIcon() const { return rewardIcon_.Get(); }

    void RemapReferences(const engine::CloneMap& map) override;
    // Gold of a shown icon flies to the goods bar from the icon, material from its picture.
    static void FlyGoods(const KXUIRewardItemIcon& icon);
    // Fills an icon with an entry's item (the entry's picture where it names one) at scale 1; false
    // when the item is not in the item table.
    static bool SetIconFromEntry(KXUIRewardItemIcon& icon, const ItemGetDisplayEntry& entry);

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    bool OnBackKey() override { return data_ != nullptr; }

private:
    std::shared_ptr<ItemGetResultData> data_;
    engine::Ref<KXUIRewardItemIcon> rewardIcon_;
    LabelColorStyle defaultCountStyle_;
};

class KXPopup_ItemListGetResult : public engine::Cloneable<KXPopup_ItemListGetResult, KXPopupObject> {
public:
    using ItemListGetResultData = kx::ItemListGetResultData;

    // Template settings.
    engine::Ref<engine::ui::UILabel> m_ItemNameLabel;
    engine::Ref<engine::ui::UILabel> m_ItemDescLabel;
    engine::Ref<KXUISound> m_Sound;
    std::vector<engine::Ref<KXUIRewardItemIcon>> m_RewardItemIconList;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override { return true; }
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override;
    bool OnBackKey() override { return data_ != nullptr; }

private:
    void CentreShownIcons(size_t shown);

    std::shared_ptr<ItemListGetResultData> data_;
    // The first icon's place and the pitch of the template's icon row, read before any icon moves.
    bool slotsRead_ = false;
    engine::Vec3 firstSlot_{};
    float pitch_ = 0;
};

}  // namespace kx
