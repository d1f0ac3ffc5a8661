#include "tables/records/AchievementRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

KX_TAG_ROW_DEFINE(KXAchievementItemData,
                  TagTypeBuilder<KXAchievementItemData>("KXAchievementItemData", DataRow::StaticType())
                      .ClassTag("AchievementItemData")
                      .Field(P::UniqueID, "UID", &KXAchievementItemData::UID)
                      .Field(P::Int64, "GoalValue01", &KXAchievementItemData::GoalValue01)
                      .Field(P::UInt, "RewardID", &KXAchievementItemData::RewardID))

KX_TAG_ROW_DEFINE(KXAchievementData,
                  TagTypeBuilder<KXAchievementData>("KXAchievementData", DataRow::StaticType())
                      .ClassTag("AchievementData")
                      .Field(P::UniqueID, "UID", &KXAchievementData::UID)
                      .Translation("DescriptionUID", &KXAchievementData::DescriptionUID, "Description")
                      .Enum("AchievementType", &KXAchievementData::AchievementType)
                      .Field(P::Int, "UIOrder", &KXAchievementData::UIOrder)
                      .RowList("AchievementItemDatas", &KXAchievementData::AchievementItemDatas)
                      .Unstored("Description", &KXAchievementData::Description))

KX_TAG_ROW_DEFINE(KXAchievementCategory,
                  TagTypeBuilder<KXAchievementCategory>("KXAchievementCategory", DataRow::StaticType())
                      .CategoryTag("AchievementCategory")
                      .Map("Datas", &KXAchievementCategory::Datas))

KXAchievementItemData* KXAchievementData::GetAchievementItemDataByID(uint32_t uid) const {
    int32_t index = GetAchievementItemDataIndexByID(uid);
    return index < 0 ? nullptr : AchievementItemDatas[static_cast<size_t>(index)].get();
}

KXAchievementItemData* KXAchievementData::GetAchievementItemDataByAt(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= AchievementItemDatas.size()) {
        return nullptr;
    }
    return AchievementItemDatas[static_cast<size_t>(index)].get();
}

int32_t KXAchievementData::GetAchievementItemDataIndexByID(uint32_t uid) const {
    for (size_t i = 0; i < AchievementItemDatas.size(); ++i) {
        if (AchievementItemDatas[i]->UID == uid) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

uint32_t KXAchievementData::GetNextAchievementItemDataByID(uint32_t uid) const {
    const KXAchievementItemData* next = GetAchievementItemDataByAt(GetAchievementItemDataIndexByID(uid) + 1);
    return next != nullptr ? next->UID : 0;
}

uint32_t KXAchievementData::GetPrevAchievementItemDataByID(uint32_t uid) const {
    int32_t index = GetAchievementItemDataIndexByID(uid) - 1;
    if (index < 0) {
        return 0;
    }
    return AchievementItemDatas[static_cast<size_t>(index)]->UID;
}

KXAchievementData* KXAchievementCategory::GetByAchievementType(AchievementType type) const {
    for (const auto& [uid, row] : Datas) {
        if (row->AchievementType == type) {
            return row.get();
        }
    }
    return nullptr;
}

}  // namespace kx
