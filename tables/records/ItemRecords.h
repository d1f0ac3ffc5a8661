/*
 * Item rows share the base KXItemData, and each subclass constructor passes its own fixed ItemType
 * up to it, so the type of a row follows from the class that was created. KXItemCategory keeps the
 * rows in Datas under a uint32_t key and answers lookups from there. BuildingItemList is a second
 * view of the same data: it holds plain pointers to rows that live in Datas, so it is usable only
 * as long as those rows stay in the map.
 */
#pragma once

#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXItemData : public DataRow {
    KX_TAG_ROW()
public:
    // Leaves itemType at None, unlike the subclass constructors, so a row made this way has the
    // shared fields but no kind.
    KXItemData() = default;

    uint32_t UID = 0;
    uint32_t NameUID = 0;
    uint32_t DescriptionUID = 0;
    std::string IconAtlas;
    std::string IconSprite;
    std::string Name;
    std::string Description;
    // Follows from the subclass that the file names.
    kx::ItemType itemType = kx::ItemType::None;

protected:
    // Protected, so code outside the hierarchy cannot pair the base class with a type of its
    // choice.
    explicit KXItemData(kx::ItemType type) : itemType(type) {}
};

class KXItemData_Building : public KXItemData {
    KX_TAG_ROW()
public:
    KXItemData_Building() : KXItemData(kx::ItemType::Building) {}
    // The member has the same name as its enum, so the type is written with kx:: here. Inside the
    // class the plain name means the member from this point on.
    kx::BuildingGradeType BuildingGradeType = kx::BuildingGradeType::Building_001;
    float IncGoldAmountPerSec = 0;
    float MaxGoldGetTimeSec = 0;
};

class KXItemData_Consume : public KXItemData {
    KX_TAG_ROW()
public:
    KXItemData_Consume() : KXItemData(kx::ItemType::Consume) {}
    uint32_t SkillRefUID = 0;
};

// Adds no fields to the base. The class exists so that its constructor can fix the type, as with
// Material and UpgradeFreeMakeBuilding.
class KXItemData_Gold : public KXItemData {
    KX_TAG_ROW()
public:
    KXItemData_Gold() : KXItemData(kx::ItemType::Gold) {}
};

class KXItemData_Material : public KXItemData {
    KX_TAG_ROW()
public:
    KXItemData_Material() : KXItemData(kx::ItemType::Material) {}
};

class KXItemData_UpgradeFreeMakeBuilding : public KXItemData {
    KX_TAG_ROW()
public:
    KXItemData_UpgradeFreeMakeBuilding() : KXItemData(kx::ItemType::UpgradeFreeMakeBuilding) {}
};

class KXItemCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXItemCategory() = default;
    explicit KXItemCategory(std::string name) : DataCategory(std::move(name)) {}

    // Gives null when no row has this uid. The row still belongs to Datas, so a caller must not
    // delete it, and must not keep the pointer past the removal of the row.
    KXItemData* GetItemByUID(uint32_t uid) const { return Datas.Find(uid); }

    OrderedMap<uint32_t, KXItemData> Datas;
    // The Building rows of Datas in map order; filled after the tables are registered.
    std::vector<KXItemData*> BuildingItemList;
};

class ItemDataFactory {
public:
    static std::unique_ptr<KXItemData> CreateItemData(ItemType type);
};

}  // namespace kx
