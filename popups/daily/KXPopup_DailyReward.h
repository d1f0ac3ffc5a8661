#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "localserver/packets/ServerPacket.h"
#include "popups/core/data/ItemGetDisplayEntry.h"
#include "popups/core/data/RewardPopupData.h"
#include "popups/core/framework/KXPopupObject.h"
#include "popups/daily/KXUIDailyRewardItemObject.h"
#include "uikit/buttons/UIButton.h"

namespace kx {

// The daily reward cycle as a row of day cells. In receive mode today's reward is taken here, plainly or
// doubled after a rewarded ad; the server's rule grants it, the popup asks, shows the result and moves
// the highlight on.
class KXPopup_DailyReward : public engine::Cloneable<KXPopup_DailyReward, KXPopupObject> {
public:
    using DailyRewardData = kx::DailyRewardData;
    // Shows a rewarded ad and answers whether it was watched to the end.
    using RewardedAdShower = std::function<void(std::function<void(bool)>)>;

    // Template settings.
    engine::Ref<engine::Node> m_CloseButton;
    engine::Ref<engine::Node> m_ConfirmButton;
    engine::Ref<UIButton> m_NormalRewardButton;
    engine::Ref<UIButton> m_AdsRewardButton;
    std::vector<engine::Ref<KXUIDailyRewardItemObject>> m_DailyRewardItemObjectList;

    // The rewarded ad of the doubled claim (the ads service); without one the doubled claim is refused.
    static void SetRewardedAdShower(RewardedAdShower shower);

    void OnClickNormalRewardBtn();
    void OnClickAdsRewardBtn();

    const DailyRewardData* Data() const { return data_.get(); }
    const std::vector<ItemGetDisplayEntry>& LastEntries() const { return entries_; }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    bool OnInitialize() override;
    bool CanAcceptData(const PopupData* data) override;
    bool OnShow(PopupData& data) override;
    void OnHide() override { data_.reset(); }
    bool OnBackKey() override;

private:
    void Claim(bool doubled);
    void OnClaimAnswer(ServerPacket& packet);
    void LayoutCells();
    void ShowMode(bool receiveMode);
    void ShowResult();

    std::shared_ptr<DailyRewardData> data_;
    std::vector<ItemGetDisplayEntry> entries_;
    bool isClaiming_ = false;
};

}  // namespace kx
