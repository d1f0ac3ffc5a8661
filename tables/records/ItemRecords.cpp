#include "tables/records/ItemRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

KX_TAG_ROW_DEFINE(KXItemData, TagTypeBuilder<KXItemData>("KXItemData", DataRow::StaticType())
                                  .ClassTag("ItemData")
                                  .Field(P::UniqueID, "UID", &KXItemData::UID)
                                  .Translation("NameUID", &KXItemData::NameUID, "Name")
                                  .Translation("DescriptionUID", &KXItemData::DescriptionUID, "Description")
                                  .Field(P::Atlas, "IconAtlas", &KXItemData::IconAtlas)
                                  .Field(P::Sprite, "IconSprite", &KXItemData::IconSprite)
                                  .Unstored("Name", &KXItemData::Name)
                                  .Unstored("Description", &KXItemData::Description))

KX_TAG_ROW_DEFINE(KXItemData_Building,
                  TagTypeBuilder<KXItemData_Building>("KXItemData_Building", KXItemData::StaticType())
                      .ClassTag("ItemData_Building")
                      .Enum("BuildingGradeType", &KXItemData_Building::BuildingGradeType)
                      .Field(P::Float, "IncGoldAmount", &KXItemData_Building::IncGoldAmountPerSec)
                      .Field(P::Float, "MaxGoldGetTimeSec", &KXItemData_Building::MaxGoldGetTimeSec))

KX_TAG_ROW_DEFINE(KXItemData_Consume,
                  TagTypeBuilder<KXItemData_Consume>("KXItemData_Consume", KXItemData::StaticType())
                      .ClassTag("ItemData_Consume")
                      .Field(P::UInt, "SkillRefUID", &KXItemData_Consume::SkillRefUID))

KX_TAG_ROW_DEFINE(
    KXItemData_Gold,
    TagTypeBuilder<KXItemData_Gold>("KXItemData_Gold", KXItemData::StaticType()).ClassTag("ItemData_Gold"))

KX_TAG_ROW_DEFINE(KXItemData_Material,
                  TagTypeBuilder<KXItemData_Material>("KXItemData_Material", KXItemData::StaticType())
                      .ClassTag("ItemData_Material"))

KX_TAG_ROW_DEFINE(KXItemData_UpgradeFreeMakeBuilding,
                  TagTypeBuilder<KXItemData_UpgradeFreeMakeBuilding>("KXItemData_UpgradeFreeMakeBuilding",
                                                                     KXItemData::StaticType())
                      .ClassTag("ItemData_UpgradeFreeMakeBuilding"))

KX_TAG_ROW_DEFINE(KXItemCategory, TagTypeBuilder<KXItemCategory>("KXItemCategory", DataRow::StaticType())
                                      .CategoryTag("ItemCategory")
                                      .Map("Datas", &KXItemCategory::Datas))

std::unique_ptr<KXItemData> ItemDataFactory::CreateItemData(ItemType type) {
    switch (type) {
        case ItemType::Building: {
            auto item = std::make_unique<KXItemData_Building>();
            item->BuildingGradeType = BuildingGradeType::MaxCount;
            return item;
        }
        case ItemType::Consume:
            return std::make_unique<KXItemData_Consume>();
        case ItemType::Gold:
            return std::make_unique<KXItemData_Gold>();
        case ItemType::Material:
            return std::make_unique<KXItemData_Material>();
        case ItemType::UpgradeFreeMakeBuilding:
            return std::make_unique<KXItemData_UpgradeFreeMakeBuilding>();
        default:
            return nullptr;
    }
}

}  // namespace kx
