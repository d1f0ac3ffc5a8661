/*
 * Binds the reward drop rows to their tag names and implements the factory that makes such rows in
 * code. A drop is built in three levels: KXRewardDropAssign or KXRewardDropRandom binds a list of
 * groups, and a group binds a list of items. The two drop classes name KXRewardDropBase as their
 * base type, so the shared fields such as UID and RepeatMin are bound once, on the base, while the
 * subclasses add just their Datas list. DropType has no binding, because the subclass constructors
 * set it.
 */
#include "tables/records/RewardDropRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// The item and group rows name DataRow as their base type, while the two concrete drops name
// KXRewardDropBase. The second builder argument has to follow the C++ inheritance in this way,
// since the shared drop fields are bound on the base alone. "Datas" is used as a name at several
// levels, for the drops of the category, the groups of a drop and the items of a group, so its
// meaning depends on the class it is bound in.
KX_TAG_ROW_DEFINE(KXRewardDropAssignItem,
                  TagTypeBuilder<KXRewardDropAssignItem>("KXRewardDropAssignItem", DataRow::StaticType())
                      .ClassTag("RewardDropAssignItem")
                      .Field(P::UInt, "ItemRefUID", &KXRewardDropAssignItem::ItemRefUID)
                      .Field(P::Float, "Rate", &KXRewardDropAssignItem::Rate)
                      .Field(P::Int, "MinCount", &KXRewardDropAssignItem::MinCount)
                      .Field(P::Int, "MaxCount", &KXRewardDropAssignItem::MaxCount)
                      .Enum("PaymentsType", &KXRewardDropAssignItem::PaymentsType))

KX_TAG_ROW_DEFINE(KXRewardDropAssignItemGroup,
                  TagTypeBuilder<KXRewardDropAssignItemGroup>("KXRewardDropAssignItemGroup",
                                                              DataRow::StaticType())
                      .ClassTag("RewardDropAssignItemGroup")
                      .RowList("Datas", &KXRewardDropAssignItemGroup::Datas))

KX_TAG_ROW_DEFINE(KXRewardDropRandomItemBase,
                  TagTypeBuilder<KXRewardDropRandomItemBase>("KXRewardDropRandomItemBase",
                                                             DataRow::StaticType())
                      .ClassTag("RewardDropRandomItemBase")
                      .Field(P::Float, "Rate", &KXRewardDropRandomItemBase::Rate)
                      .Enum("PaymentsType", &KXRewardDropRandomItemBase::PaymentsType))

KX_TAG_ROW_DEFINE(KXRewardDropRandomItemBaseGroup,
                  TagTypeBuilder<KXRewardDropRandomItemBaseGroup>("KXRewardDropRandomItemBaseGroup",
                                                                  DataRow::StaticType())
                      .ClassTag("RewardDropRandomItemBaseGroup")
                      .RowList("Datas", &KXRewardDropRandomItemBaseGroup::Datas))

KX_TAG_ROW_DEFINE(KXRewardDropBase,
                  TagTypeBuilder<KXRewardDropBase>("KXRewardDropBase", DataRow::StaticType())
                      .ClassTag("RewardDropBase")
                      .Field(P::UniqueID, "UID", &KXRewardDropBase::UID)
                      .Field(P::String, "Description", &KXRewardDropBase::Description)
                      .Translation("DisplayNameUID", &KXRewardDropBase::DisplayNameUID, "DisplayName")
                      .Field(P::Atlas, "IconAtlas", &KXRewardDropBase::IconAtlas)
                      .Field(P::Sprite, "IconSprite", &KXRewardDropBase::IconSprite)
                      .Field(P::Int, "RepeatMin", &KXRewardDropBase::RepeatMin)
                      .Field(P::Int, "RepeatMax", &KXRewardDropBase::RepeatMax)
                      .Unstored("DisplayName", &KXRewardDropBase::DisplayName))

KX_TAG_ROW_DEFINE(KXRewardDropAssign,
                  TagTypeBuilder<KXRewardDropAssign>("KXRewardDropAssign", KXRewardDropBase::StaticType())
                      .ClassTag("RewardDropAssign")
                      .RowList("Datas", &KXRewardDropAssign::Datas))

KX_TAG_ROW_DEFINE(KXRewardDropRandom,
                  TagTypeBuilder<KXRewardDropRandom>("KXRewardDropRandom", KXRewardDropBase::StaticType())
                      .ClassTag("RewardDropRandom")
                      .RowList("Datas", &KXRewardDropRandom::Datas))

KX_TAG_ROW_DEFINE(KXRewardDropCategory,
                  TagTypeBuilder<KXRewardDropCategory>("KXRewardDropCategory", DataRow::StaticType())
                      .CategoryTag("RewardDropCategory")
                      .Map("Datas", &KXRewardDropCategory::Datas))

std::vector<uint32_t> KXRewardDropCategory::GetIDList() const {
    // Collects the map keys in the order in which Datas iterates. The keys are copied, so the list
    // stays usable when the map changes later, though an id in it may then no longer be found by
    // GetByID. An empty category gives an empty list.
    std::vector<uint32_t> ids;
    for (const auto& entry : Datas) {
        ids.push_back(entry.first);
    }
    return ids;
}

// Makes the subclass that fits the type and hands it to the caller, who owns it; the drop is not
// put into any category here. For example, uid 7 with RewardDropType::Random gives a
// KXRewardDropRandom whose UID is 7, whose DropType is Random and whose Datas list is empty.
std::unique_ptr<KXRewardDropBase> RewardDropFactory::CreateRewardDrop(uint32_t uid, RewardDropType type) {
    std::unique_ptr<KXRewardDropBase> drop;
    if (type == RewardDropType::Random) {
        drop = std::make_unique<KXRewardDropRandom>();
    } else if (type == RewardDropType::Assign) {
        drop = std::make_unique<KXRewardDropAssign>();
    } else {
        // A type other than Random or Assign has no class to create, so the result is null and the
        // uid is not used. Callers have to test for null before they touch the drop.
        return nullptr;
    }
    // The constructors take no uid, so it is set here, after the subclass is chosen, through the
    // base pointer that both branches share.
    drop->UID = uid;
    return drop;
}

// The group starts empty and belongs to no drop until the caller moves it into the Datas of a
// KXRewardDropAssign.
std::unique_ptr<KXRewardDropAssignItemGroup> RewardDropFactory::CreateAssignItemGroup() {
    return std::make_unique<KXRewardDropAssignItemGroup>();
}

// The item starts with a rate and counts of zero and with immediate payment, so the caller has to
// fill in its values before moving it into a group.
std::unique_ptr<KXRewardDropAssignItem> RewardDropFactory::CreateAssignItem() {
    return std::make_unique<KXRewardDropAssignItem>();
}

// Like CreateAssignItemGroup, but the result fits the Datas list of a KXRewardDropRandom; the two
// group types are unrelated classes and cannot be exchanged.
std::unique_ptr<KXRewardDropRandomItemBaseGroup> RewardDropFactory::CreateRandomItemGroup() {
    return std::make_unique<KXRewardDropRandomItemBaseGroup>();
}

std::unique_ptr<KXRewardDropRandomItemBase> RewardDropFactory::CreateRandomItem(RandomDropItemType) {
    return nullptr;
}

}  // namespace kx
