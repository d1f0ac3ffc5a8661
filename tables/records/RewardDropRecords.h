/*
 * Describes reward drops as a tree that is owned from the top down: the category holds drops by
 * uid, a drop owns its groups, and a group owns its items. Assign and Random drops share
 * KXRewardDropBase but have separate group and item types. Code that receives a KXRewardDropBase
 * pointer reads DropType to learn which subclass it has before it casts to reach Datas.
 * RewardDropFactory makes the separate pieces, which the caller then joins by moving them into the
 * lists.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/OrderedMap.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXRewardDropAssignItem : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t ItemRefUID = 0;
    float Rate = 0;
    int32_t MinCount = 0;
    int32_t MaxCount = 0;
    // The kx:: prefix is needed because the member has the same name as its enum type.
    kx::PaymentsType PaymentsType = kx::PaymentsType::Immediate;
};

class KXRewardDropAssignItemGroup : public DataRow {
    KX_TAG_ROW()
public:
    // Items are reached through two lists that are both called Datas: the second item in the first
    // group of an assign drop is drop->Datas[0]->Datas[1].
    std::vector<std::unique_ptr<KXRewardDropAssignItem>> Datas;
};

// Only made with its item type; no table path creates one.
class KXRewardDropRandomItemBase : public DataRow {
    KX_TAG_ROW()
public:
    explicit KXRewardDropRandomItemBase(RandomDropItemType type) : ItemType(type) {}
    float Rate = 0;
    kx::PaymentsType PaymentsType = kx::PaymentsType::Immediate;
    // Has no default value because the only constructor demands one, so the type is known for as
    // long as the item exists.
    RandomDropItemType ItemType;
};

class KXRewardDropRandomItemBaseGroup : public DataRow {
    KX_TAG_ROW()
public:
    std::vector<std::unique_ptr<KXRewardDropRandomItemBase>> Datas;
};

class KXRewardDropBase : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    std::string Description;
    uint32_t DisplayNameUID = 0;
    std::string IconAtlas;
    std::string IconSprite;
    int32_t RepeatMin = 0;
    int32_t RepeatMax = 0;
    std::string DisplayName;
    // Has no default value: the protected constructor requires one and the subclasses pass their
    // own. It has to go on matching the real class, because a cast chosen by this value would
    // otherwise reach the wrong Datas list.
    RewardDropType DropType;

protected:
    // Protected, so a drop can be created only through a subclass and always has a kind.
    explicit KXRewardDropBase(RewardDropType type) : DropType(type) {}
};

class KXRewardDropAssign : public KXRewardDropBase {
    KX_TAG_ROW()
public:
    KXRewardDropAssign() : KXRewardDropBase(RewardDropType::Assign) {}
    std::vector<std::unique_ptr<KXRewardDropAssignItemGroup>> Datas;
};

class KXRewardDropRandom : public KXRewardDropBase {
    KX_TAG_ROW()
public:
    KXRewardDropRandom() : KXRewardDropBase(RewardDropType::Random) {}
    std::vector<std::unique_ptr<KXRewardDropRandomItemBaseGroup>> Datas;
};

class KXRewardDropCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXRewardDropCategory() = default;
    explicit KXRewardDropCategory(std::string name) : DataCategory(std::move(name)) {}

    // Returns the base type, or null for an unknown uid. The drop remains the property of Datas.
    KXRewardDropBase* GetByID(uint32_t uid) const { return Datas.Find(uid); }
    std::vector<uint32_t> GetIDList() const;

    OrderedMap<uint32_t, KXRewardDropBase> Datas;
};

class RewardDropFactory {
public:
    static std::unique_ptr<KXRewardDropBase> CreateRewardDrop(uint32_t uid, RewardDropType type);
    static std::unique_ptr<KXRewardDropAssignItemGroup> CreateAssignItemGroup();
    static std::unique_ptr<KXRewardDropAssignItem> CreateAssignItem();
    static std::unique_ptr<KXRewardDropRandomItemBaseGroup> CreateRandomItemGroup();
    static std::unique_ptr<KXRewardDropRandomItemBase> CreateRandomItem(RandomDropItemType type);
};

}  // namespace kx
