/*
 * Builds one row per achievement in the table, then keeps the rows in step with the local save.
 * Initialize creates the rows and gives each its listener and id; UpdateUIState later fills them
 * with the step under way. A tap runs from the row through Claim to the server, and a successful
 * reply refreshes that single row from the save.
 */
#include "popups/achievement/KXUIAchievementItemList.h"

#include <cstdio>

#include "engine/CloneMap.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/AchievementRecords.h"
#include "uikit/grid/ScrollListParts.h"

namespace kx {

bool KXUIAchievementItemList::Initialize(bool useResizer) {
    if (KXScrollViewResizer* resizer = m_ResizeScrollView.Get()) {
        resizer->SetEnabled(useResizer);
    }
    const auto* achievements = SingletonHelper<KXAchievementCategory>::Instance();
    // Without a grid the rows hang directly under the list's own node.
    engine::Node* grid = m_ItemListGrid.Get() != nullptr ? &m_ItemListGrid->GetNode() : &GetNode();
    // A missing table leaves the list empty but still counts as initialized.
    if (achievements == nullptr) {
        return true;
    }
    for (const auto& [uid, achievement] : achievements->Datas) {
        const bool highLevel = achievement->AchievementType == AchievementType::BuildingHighLevel;
        KXUIAchievementItemObject* row = highLevel ? KXUIAchievementItemObject::CreateBuildingHighLevel(grid)
                                                   : KXUIAchievementItemObject::Create(grid);
        // Null when the row's template is not registered; that achievement is left out and the
        // rest still appear.
        if (row == nullptr) {
            continue;
        }
        row->SetEventListener(
            [this](KXUIAchievementItemObject& r, uint32_t id, uint32_t step) { Claim(r, id, step); });
        row->GetNode().SetActive(true);
        char name[16];
        // Zero padding makes the names compare as text in the same order as the numbers, for 0
        // through 999: 7 becomes "007" and comes before "012". Sixteen bytes hold any 32-bit int
        // with its sign and terminator.
        std::snprintf(name, sizeof(name), "%03d", achievement->UIOrder);
        row->GetNode().SetName(name);
        // Rows of this type carry the fixed focus name, so a tutorial can point at their claim
        // button.
        if (achievement->AchievementType == AchievementType::AccumGold) {
            row->AddTutorialFocusComponent(kRewardFocusName);
        }
        // Must be set before the first refresh, which finds the saved record by this id.
        row->SetAchievementID(achievement->UID);
        rows_.emplace_back(row);
    }
    Reposition();
    return true;
}

bool KXUIAchievementItemList::ResizerEnabled() const {
    const KXScrollViewResizer* resizer = m_ResizeScrollView.Get();
    return resizer != nullptr && resizer->IsEnabled();
}

// Has no effect while the resizer is absent or disabled, so Initialize(true) has to come first for
// the factors to be stored.
void KXUIAchievementItemList::SetScrollviewResizeFactor(float positionFactor, float regionFactor) {
    if (ResizerEnabled()) {
        m_ResizeScrollView->m_AdjustIphoneXPosMulFactor = positionFactor;
        m_ResizeScrollView->m_AdjustIphoneXRegionHeightMulFactor = regionFactor;
    }
}

// The depth is applied in either case; sortingOrder is ignored unless useSortingOrder is true.
void KXUIAchievementItemList::SetPanelDepth(int sortingOrder, bool useSortingOrder, int depth) {
    if (engine::ui::UIPanel* panel = m_ScrollViewPanel.Get()) {
        if (useSortingOrder) {
            panel->SetSortingOrder(sortingOrder);
        }
        panel->SetDepth(depth);
    }
}

void KXUIAchievementItemList::SetScrollViewRegionW(float height) {
    if (engine::ui::UIPanel* panel = m_ScrollViewPanel.Get()) {
        engine::ui::ClipRegion region = panel->GetBaseClipRegion();
        region.height = height;
        panel->SetBaseClipRegion(region);
    }
}

// The scroll region is settled before the rows are laid out in it. Pass false to refresh the
// contents without a new layout.
void KXUIAchievementItemList::UpdateUIState(bool reposition) {
    if (ResizerEnabled()) {
        m_ResizeScrollView->UpdateScrollviewRegion();
    }
    for (const auto& ref : rows_) {
        if (KXUIAchievementItemObject* row = ref.Get()) {
            Refresh(*row);
        }
    }
    if (reposition) {
        Reposition();
    }
}

// The saved record names the step under way. An achievement with no record leaves its row as it
// was.
void KXUIAchievementItemList::Refresh(KXUIAchievementItemObject& row) {
    const KXLocalAchievementData* saved =
        LocalSaveManager::Get().GetAccount().UserData.FindAchievement(row.AchievementUID());
    if (saved != nullptr) {
        row.UpdateUI(saved->DuringItemUID);
    }
}

void KXUIAchievementItemList::Claim(KXUIAchievementItemObject& row, uint32_t achievementId, uint32_t stepId) {
    // The reply may come after the row is gone, so the callback holds a Ref and checks it on use.
    // It does not capture the list either, which works because Refresh is static.
    engine::Ref<KXUIAchievementItemObject> rowRef(&row);
    // The server pays only the step under way once its goal is reached; anything else is refused.
    ServerRequestApi::GetAchievementReward(achievementId, stepId, [rowRef](ServerPacket& packet) {
        // A refused claim changes nothing on screen; the cast below is made only for a successful
        // reply.
        if (!packet.IsSuccess) {
            return;
        }
        auto& response = static_cast<GetAchievementRewardResponse&>(packet);
        std::vector<ItemGetDisplayEntry> entries = GameUtil::BuildItemGetEntries(&response.RewardInfo);
        // Reads the save again rather than the reply, so the row shows whichever step is now under
        // way. It is handed to the result popup, or run directly when none is shown.
        const auto refresh = [rowRef] {
            if (KXUIAchievementItemObject* r = rowRef.Get()) {
                Refresh(*r);
            }
        };
        // Without a result popup the row still moves on to its next step.
        if (!PopupHelper::ShowItemGetResult(&entries, refresh, false)) {
            refresh();
        }
    });
}

void KXUIAchievementItemList::Reposition() {
    ScrollListParts::Relayout(m_ItemListGrid.Get(), m_ItemListScrollView.Get());
}

void KXUIAchievementItemList::RemapReferences(const engine::CloneMap& map) {
    m_ResizeScrollView = map.Remap(m_ResizeScrollView);
    m_ItemListGrid = map.Remap(m_ItemListGrid);
    m_ItemListScrollView = map.Remap(m_ItemListScrollView);
    m_ScrollViewPanel = map.Remap(m_ScrollViewPanel);
    for (auto& row : rows_) {
        row = map.Remap(row);
    }
}

}  // namespace kx
