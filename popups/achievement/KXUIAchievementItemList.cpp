#include "popups/achievement/KXUIAchievementItemList.h"

#include <algorithm>
#include <cstdio>

#include "engine/CloneMap.h"
#include "foundation/singleton/SingletonHelper.h"
#include "localserver/packets/StagePackets.h"
#include "localserver/rules/GameUtil.h"
#include "localserver/save/LocalSaveManager.h"
#include "localserver/server/ServerRequestApi.h"
#include "popups/core/helper/PopupHelper.h"
#include "tables/records/AchievementRecords.h"

namespace kx {

bool KXUIAchievementItemList::Initialize(bool) {
    const auto* achievements = SingletonHelper<KXAchievementCategory>::Instance();
    engine::Node* grid = m_ItemListGrid.Get() != nullptr ? m_ItemListGrid.Get() : &GetNode();
    if (achievements == nullptr) {
        return true;
    }
    for (const auto& [uid, achievement] : achievements->Datas) {
        const bool highLevel = achievement->AchievementType == AchievementType::BuildingHighLevel;
        KXUIAchievementItemObject* row = highLevel ? KXUIAchievementItemObject::CreateBuildingHighLevel(grid)
                                                   : KXUIAchievementItemObject::Create(grid);
        if (row == nullptr) {
            continue;
        }
        row->SetEventListener(
            [this](KXUIAchievementItemObject& r, uint32_t id, uint32_t step) { Claim(r, id, step); });
        row->GetNode().SetActive(true);
        char name[16];
        std::snprintf(name, sizeof(name), "%03d", achievement->UIOrder);
        row->GetNode().SetName(name);
        if (achievement->AchievementType == AchievementType::AccumGold) {
            row->AddTutorialFocusComponent(kRewardFocusName);
        }
        row->SetAchievementID(achievement->UID);
        rows_.emplace_back(row);
    }
    Reposition();
    return true;
}

void KXUIAchievementItemList::UpdateUIState(bool reposition) {
    for (const auto& ref : rows_) {
        if (KXUIAchievementItemObject* row = ref.Get()) {
            Refresh(*row);
        }
    }
    if (reposition) {
        Reposition();
    }
}

void KXUIAchievementItemList::Refresh(KXUIAchievementItemObject& row) {
    const KXLocalAchievementData* saved =
        LocalSaveManager::Get().GetAccount().UserData.FindAchievement(row.AchievementUID());
    if (saved != nullptr) {
        row.UpdateUI(saved->DuringItemUID);
    }
}

void KXUIAchievementItemList::Claim(KXUIAchievementItemObject& row, uint32_t achievementId, uint32_t stepId) {
    engine::Ref<KXUIAchievementItemObject> rowRef(&row);
    // The server pays only the step under way once its goal is reached; anything else is refused.
    ServerRequestApi::GetAchievementReward(achievementId, stepId, [rowRef](ServerPacket& packet) {
        if (!packet.IsSuccess) {
            return;
        }
        auto& response = static_cast<GetAchievementRewardResponse&>(packet);
        std::vector<ItemGetDisplayEntry> entries = GameUtil::BuildItemGetEntries(&response.RewardInfo);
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
    std::vector<KXUIAchievementItemObject*> shown;
    for (const auto& ref : rows_) {
        if (KXUIAchievementItemObject* row = ref.Get(); row != nullptr && row->GetNode().IsActiveSelf()) {
            shown.push_back(row);
        }
    }
    // The table orders its rows by node name.
    std::stable_sort(shown.begin(), shown.end(),
                     [](auto* a, auto* b) { return a->GetNode().GetName() < b->GetNode().GetName(); });
    float y = kFirstRowY;
    for (KXUIAchievementItemObject* row : shown) {
        row->GetNode().GetTransform().SetLocalPosition({0, y, 0});
        y -= kRowSpacing;
    }
}

void KXUIAchievementItemList::RemapReferences(const engine::CloneMap& map) {
    m_ItemListGrid = map.Remap(m_ItemListGrid);
    for (auto& row : rows_) {
        row = map.Remap(row);
    }
}

}  // namespace kx
