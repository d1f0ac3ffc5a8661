/*
 * Shows the reward cycle, lets the player claim the current day and redraws the cells from the
 * rules once the answer is in. OnShow checks the data and lays out the cells; both claim buttons
 * end in Claim, whose answer goes through OnClaimAnswer to ShowResult. data_ holds the day and the
 * mode that the layout follows, and it is empty after hiding, so the later steps test it.
 * isClaiming_ stays set from the claim until the popup is shown again.
 */
#include "popups/daily/KXPopup_DailyReward.h"

#include <algorithm>

#include "engine/CloneMap.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/rules/GameDataQuery.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/rules/LocalUserDataRules.h"
#include "localserver/server/ServerRequestApi.h"
#include "popups/core/framework/PopupButtonBinding.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/EventRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/RewardDropRecords.h"

namespace kx {
namespace {

using CellState = KXUIDailyRewardItemObject::DailyRewardCellState;

// A function-local static, so it exists as soon as a caller needs it, and one shower serves every
// instance of the popup.
KXPopup_DailyReward::RewardedAdShower& AdShower() {
    static KXPopup_DailyReward::RewardedAdShower shower;
    return shower;
}

const KXDailyRewardCategory* DailyRewards() {
    return SingletonHelper<KXDailyRewardCategory>::Instance();
}

int32_t RowCount() {
    return DailyRewards() == nullptr ? 0 : static_cast<int32_t>(DailyRewards()->RewardList.size());
}

// Null when the table is absent or the drop is of another kind; LayoutCells then leaves that cell
// as it is.
const KXRewardDropAssign* AssignedDrop(uint32_t dropId) {
    const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
    return drops == nullptr ? nullptr : dynamic_cast<const KXRewardDropAssign*>(drops->GetByID(dropId));
}

}  // namespace

void KXPopup_DailyReward::SetRewardedAdShower(RewardedAdShower shower) {
    AdShower() = std::move(shower);
}

bool KXPopup_DailyReward::OnInitialize() {
    BindPopupButton(m_NormalRewardButton, "OnClickNormalRewardBtn", [this] { OnClickNormalRewardBtn(); });
    BindPopupButton(m_AdsRewardButton, "OnClickAdsRewardBtn", [this] { OnClickAdsRewardBtn(); });
    return true;
}

bool KXPopup_DailyReward::CanAcceptData(const PopupData* data) {
    return dynamic_cast<const DailyRewardData*>(data) != nullptr;
}

bool KXPopup_DailyReward::OnShow(PopupData&) {
    data_ = std::dynamic_pointer_cast<DailyRewardData>(GetPopupData());
    // DayIndex must point at an existing cell: with seven cells, 0 to 6 pass, while -1 and 7
    // return false.
    if (data_ == nullptr || data_->DayIndex < 0 ||
        data_->DayIndex >= static_cast<int32_t>(m_DailyRewardItemObjectList.size())) {
        return false;
    }
    // Leftovers of an earlier showing would keep the claim locked.
    entries_.clear();
    isClaiming_ = false;
    LayoutCells();
    ShowMode(data_->IsReceiveMode);
    return true;
}

void KXPopup_DailyReward::ShowMode(bool receiveMode) {
    if (auto* close = m_CloseButton.Get()) {
        close->SetActive(!receiveMode);
    }
    if (auto* confirm = m_ConfirmButton.Get()) {
        confirm->SetActive(receiveMode);
    }
}

void KXPopup_DailyReward::LayoutCells() {
    if (DailyRewards() == nullptr || data_ == nullptr) {
        return;
    }
    const auto* items = SingletonHelper<KXItemCategory>::Instance();
    const auto& rows = DailyRewards()->RewardList;
    for (size_t a = 0; a < rows.size() && a < m_DailyRewardItemObjectList.size(); ++a) {
        KXUIDailyRewardItemObject* cell = m_DailyRewardItemObjectList[a].Get();
        const KXRewardDropAssign* drop = AssignedDrop(rows[a]->RewardID);
        if (cell == nullptr || drop == nullptr) {
            continue;
        }
        const int32_t day = static_cast<int32_t>(a);
        // With DayIndex 2, cells 0 and 1 are taken, cell 2 is highlighted and the rest are still
        // to come.
        const CellState state = day == data_->DayIndex  ? CellState::TomorrowReward
                                : day < data_->DayIndex ? CellState::AlreadyGetReward
                                                        : CellState::OtherDay;
        for (size_t g = 0; g < drop->Datas.size(); ++g) {
            const auto& group = drop->Datas[g]->Datas;
            // Only a group with exactly one entry names a certain item; with several there is no
            // single icon to draw, so the group is skipped.
            const KXItemData* item =
                group.size() == 1 && items != nullptr ? items->GetItemByUID(group[0]->ItemRefUID) : nullptr;
            if (item == nullptr) {
                continue;
            }
            int32_t count = group[0]->MaxCount;
            if (g == 0) {
                const int32_t grade = LocalUserDataRules::GetDailyRewardGradeType();
                // The same material the server grants for the player's best building.
                if (item->itemType == ItemType::Material && grade >= 0) {
                    // The first day shows the plain amount and each later day twice that: 30 from
                    // the query reads 30 in cell 0 and 60 in cell 1.
                    count = GameDataQuery::GetClearRewardMaterial(static_cast<BuildingGradeType>(grade)) *
                            (a > 0 ? 2 : 1);
                }
                cell->Set(state, day, count, item->IconAtlas, item->IconSprite);
                cell->SetActiveEffect(data_->IsReceiveMode && day == data_->DayIndex);
            } else {
                cell->UpdateRewardIcon2(item->IconAtlas, item->IconSprite, count);
            }
        }
    }
}

void KXPopup_DailyReward::OnClickNormalRewardBtn() {
    Claim(false);
}

void KXPopup_DailyReward::OnClickAdsRewardBtn() {
    // Tested before the ad starts, so no ad is played for a claim that Claim would turn down. An
    // ad broken off leaves isClaiming_ unset, so either button can still be used.
    if (!AdShower() || isClaiming_) {
        return;
    }
    AdShower()([this](bool watched) {
        if (watched) {
            Claim(true);
        }
    });
}

void KXPopup_DailyReward::Claim(bool doubled) {
    // One claim per showing: a second tap while the answer is shown would only be refused.
    if (data_ == nullptr || isClaiming_) {
        return;
    }
    isClaiming_ = true;
    ServerRequestApi::GetDailyReward(doubled, [this](ServerPacket& packet) { OnClaimAnswer(packet); });
}

void KXPopup_DailyReward::OnClaimAnswer(ServerPacket& packet) {
    auto& response = static_cast<GetDailyRewardResponse&>(packet);
    entries_.clear();
    if (response.IsSuccess) {
        entries_ = GameUtil::BuildItemGetEntries(&response.DailyRewardInfo);
    }
    if (data_ != nullptr) {
        const bool accepted = LocalUserDataRules::IsDailyRewardAccepted();
        // After an accepted claim the highlight moves to the next day and wraps: index 6 of 7 rows
        // gives (6 + 1) % 7 = 0. The floor of 1 on rows avoids a division by zero when the table
        // is absent, and the outer max turns a negative index into 0.
        const int32_t rows = std::max(1, RowCount());
        data_->DayIndex =
            std::max(0, (LocalUserDataRules::GetTodayDailyRewardIndex() + (accepted ? 1 : 0)) % rows);
        data_->IsReceiveMode = !accepted;
        LayoutCells();
    }
    // The close button returns even after a refused claim, because the claim buttons do nothing
    // more in this showing.
    ShowMode(false);
    ShowResult();
}

void KXPopup_DailyReward::ShowResult() {
    if (entries_.empty()) {
        return;
    }
    if (entries_.size() == 1) {
        PopupHelper::ShowItemGetResult(&entries_[0], [] {});
        return;
    }
    std::string title;
    if (data_ != nullptr && DailyRewards() != nullptr) {
        const KXDailyRewardData* row = DailyRewards()->GetDailyRewardAt(data_->DayIndex);
        const auto* drops = SingletonHelper<KXRewardDropCategory>::Instance();
        const KXRewardDropBase* drop =
            row == nullptr || drops == nullptr ? nullptr : drops->GetByID(row->RewardID);
        title = drop == nullptr ? "" : drop->DisplayName;
    }
    PopupHelper::ShowItemGetListResult(title, entries_, [] {});
}

bool KXPopup_DailyReward::OnBackKey() {
    if (auto* close = m_CloseButton.Get(); close != nullptr && close->IsActiveSelf()) {
        return KXPopupObject::OnBackKey();
    }
    // In receive mode the back key takes the plain reward instead of closing.
    OnClickNormalRewardBtn();
    return true;
}

// A clone must refer to its own parts and not to those of its source; a new Ref field needs its
// line here too.
void KXPopup_DailyReward::RemapReferences(const engine::CloneMap& map) {
    KXPopupObject::RemapReferences(map);
    m_CloseButton = map.Remap(m_CloseButton);
    m_ConfirmButton = map.Remap(m_ConfirmButton);
    m_NormalRewardButton = map.Remap(m_NormalRewardButton);
    m_AdsRewardButton = map.Remap(m_AdsRewardButton);
    for (auto& cell : m_DailyRewardItemObjectList) {
        cell = map.Remap(cell);
    }
}

}  // namespace kx
