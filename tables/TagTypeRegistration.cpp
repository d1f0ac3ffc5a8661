/*
 * Fills TagTypeRegistry with the types that a table can name, then asks TagClassInfoCache for the
 * class info of each listed record type. Control runs from Initialize, which lets only its first
 * call through, into RegisterAll, which takes the primitives, then the records with the list and
 * map types their members declare, then the class infos. The registry holds bare pointers and
 * keeps the first type under a name, so the types must outlive it and registering one again
 * changes nothing. Run this before code that looks types up by name.
 */
#include "tables/TagTypeRegistration.h"

#include <vector>

#include "tables/TagClassInfo.h"
#include "tables/TagTypeRegistry.h"
#include "tables/records/AIRecords.h"
#include "tables/records/AchievementRecords.h"
#include "tables/records/ContentsRecords.h"
#include "tables/records/EventRecords.h"
#include "tables/records/FieldRecords.h"
#include "tables/records/ItemRecords.h"
#include "tables/records/LoadingRecords.h"
#include "tables/records/RewardDropRecords.h"
#include "tables/records/ShopRecords.h"
#include "tables/records/SkillRecords.h"
#include "tables/records/SoundRecords.h"
#include "tables/records/StageCategory.h"
#include "tables/records/StageRecords.h"
#include "tables/records/TutorialRecords.h"

namespace kx {
namespace {

// Both passes of RegisterAll walk this list. A new record class has to be added here for
// RegisterAll to register it and request its class info. If two entries shared a full name, the
// earlier one would stay in the registry.
const std::vector<const TagType*>& RecordTypes() {
    // Built on the first call and not at program start, so the StaticType() calls do not depend on
    // the order in which other source files set up their statics. The entries are plain addresses
    // and own nothing.
    static const std::vector<const TagType*> types = {&KXBlockInfo::StaticType(),
                                                      &KXGenDataInfo::StaticType(),
                                                      &KXSupplyInfo::StaticType(),
                                                      &KXLayerWallInfo::StaticType(),
                                                      &KXLayerBalloonGenInfo::StaticType(),
                                                      &KXLayerFulldownDirInfo::StaticType(),
                                                      &KXLayerCellInfo::StaticType(),
                                                      &KXLayerAnimalInfo::StaticType(),
                                                      &KXLayerRandomAnimalInfo::StaticType(),
                                                      &KXLayerTrainRoadInfo::StaticType(),
                                                      &KXLayerTrainRoadCoordInfo::StaticType(),
                                                      &KXLayerMovingwalkInfo::StaticType(),
                                                      &KXLayerMovingwalkCoordInfo::StaticType(),
                                                      &KXLayerPortalInfo::StaticType(),
                                                      &KXLayerCarpetInfo::StaticType(),
                                                      &KXLayerCarpetMissionData::StaticType(),
                                                      &KXFindRandomSeedData::StaticType(),
                                                      &KXFindRandomSeedRateData::StaticType(),
                                                      &EmptyDataRow::StaticType(),
                                                      &KXLayerData::StaticType(),
                                                      &KXStageRoundData::StaticType(),
                                                      &KXStageCategory::StaticType(),
                                                      &KXStageData::StaticType(),
                                                      &KXStageVersionInfo::StaticType(),
                                                      &KXRoundMissionData::StaticType(),
                                                      &KXSkillCategory::StaticType(),
                                                      &KXSkillData::StaticType(),
                                                      &KXFieldCategory::StaticType(),
                                                      &KXFieldListData::StaticType(),
                                                      &KXFieldData::StaticType(),
                                                      &KXItemCategory::StaticType(),
                                                      &KXItemData::StaticType(),
                                                      &KXItemData_Building::StaticType(),
                                                      &KXItemData_Consume::StaticType(),
                                                      &KXItemData_Gold::StaticType(),
                                                      &KXItemData_Material::StaticType(),
                                                      &KXItemData_UpgradeFreeMakeBuilding::StaticType(),
                                                      &KXRewardDropAssign::StaticType(),
                                                      &KXRewardDropAssignItem::StaticType(),
                                                      &KXRewardDropAssignItemGroup::StaticType(),
                                                      &KXRewardDropBase::StaticType(),
                                                      &KXRewardDropCategory::StaticType(),
                                                      &KXRewardDropRandom::StaticType(),
                                                      &KXRewardDropRandomItemBase::StaticType(),
                                                      &KXRewardDropRandomItemBaseGroup::StaticType(),
                                                      &KXRouletteCategory::StaticType(),
                                                      &KXRouletteRewardData::StaticType(),
                                                      &KXAICategory::StaticType(),
                                                      &KXAIBlockPointData::StaticType(),
                                                      &KXShopCategory::StaticType(),
                                                      &KXShopData::StaticType(),
                                                      &KXShopItemData::StaticType(),
                                                      &KXLandBuyPriceData::StaticType(),
                                                      &KXFreeBuildingUpgradeData::StaticType(),
                                                      &KXContentsCommonCategory::StaticType(),
                                                      &KXIngameCommonCategory::StaticType(),
                                                      &KXTutorialCategory::StaticType(),
                                                      &KXTutorialData::StaticType(),
                                                      &KXTutorialFocusBlockData::StaticType(),
                                                      &KXTutorialSequenceData::StaticType(),
                                                      &KXTutorialSequenceIndicatorData::StaticType(),
                                                      &KXTutorialSequenceOperatorData::StaticType(),
                                                      &KXTutorialSequencePrefabData::StaticType(),
                                                      &KXTutorialSequenceTalkerData::StaticType(),
                                                      &KXTutorialStartConditionData::StaticType(),
                                                      &KXTutorialStartRewardData::StaticType(),
                                                      &KXSoundCategory::StaticType(),
                                                      &KXSoundData::StaticType(),
                                                      &KXLoadingCategory::StaticType(),
                                                      &KXLoadingGroupData::StaticType(),
                                                      &KXLoadingData::StaticType(),
                                                      &KXLoadingDescriptionData::StaticType(),
                                                      &KXDailyRewardCategory::StaticType(),
                                                      &KXDailyRewardData::StaticType(),
                                                      &KXChestCategory::StaticType(),
                                                      &KXChestData::StaticType(),
                                                      &KXQuestCategory::StaticType(),
                                                      &KXQuestData::StaticType(),
                                                      &KXAchievementCategory::StaticType(),
                                                      &KXAchievementData::StaticType(),
                                                      &KXAchievementItemData::StaticType(),
                                                      &KXStartConditionData::StaticType(),
                                                      &KXFestivalCategory::StaticType(),
                                                      &KXFestivalData::StaticType(),
                                                      &KXFestivalScoreClassData::StaticType(),
                                                      &KXFestivalScheduleData::StaticType(),
                                                      &KXOnecoinThemeGroup::StaticType(),
                                                      &KXBossEventThemeGroup::StaticType()};
    return types;
}

// Runs twice on the Initialize path, once directly and once through RegisterAll. The second run
// finds each name present and leaves the registry as it is.
void RegisterPrimitives() {
    for (const TagType* type : TagType::Primitives()) {
        // The result is not checked, since false only says that the name was there already, which
        // is normal on a repeat.
        TagTypeRegistry::Register(*type);
    }
}

}  // namespace

// Adds two container types to what RegisterAll covers. A caller that uses RegisterAll alone gets
// those two only if some record member declares them.
void TagTypeRegistration::Initialize() {
    // Neither this flag nor the map in the registry is locked, so the first call has to be
    // finished before other threads use the registry.
    static bool done = false;
    if (done) {
        return;
    }
    // Set before the work starts, so a call to Initialize made while registration is running
    // returns at once and does not start it over.
    done = true;
    RegisterPrimitives();
    // These two are named explicitly because RegisterAll picks up only containers that record
    // members declare. Register stores the address it is given, so ListOf and MapOf have to return
    // types that live as long as the registry.
    TagTypeRegistry::Register(TagType::ListOf(TagType::Text()));
    TagTypeRegistry::Register(TagType::MapOf(TagType::UInt32(), TagType::Text()));
    RegisterAll();
}

// Walks the record list twice, names first and class infos second. It has no guard of its own: a
// repeated call leaves the registry unchanged because the names are taken, but it asks for the
// class infos again.
void TagTypeRegistration::RegisterAll() {
    // Needed when RegisterAll is called without Initialize. Primitives go in ahead of the records,
    // so a record with the same full name could not take the place of one.
    RegisterPrimitives();
    for (const TagType* type : RecordTypes()) {
        TagTypeRegistry::Register(*type);
        // The container types of lists and maps are known by full name as their members are declared.
        for (const auto& member : type->OwnMembers()) {
            // Null for a member without an attribute, which then adds nothing. A member whose
            // attribute has no ValueType is passed over as well.
            const TagPropertyAttribute* attribute = member->Attribute();
            // The null tests stand first because the later operands read through the pointer. Only
            // List and Map get through, so the ValueType of an Enum member, which
            // TagValueConverter uses to look up names, is not registered here.
            if (attribute != nullptr && attribute->ValueType != nullptr &&
                (attribute->PropertyType == TagPropertyType::List ||
                 attribute->PropertyType == TagPropertyType::Map)) {
                // Members that share a container type arrive here with the same full name. The
                // first one adds it and the others change nothing.
                TagTypeRegistry::Register(*attribute->ValueType);
            }
        }
    }
    // A separate pass, because a record can hold rows of a type that stands later in the list.
    // KXAICategory comes just before KXAIBlockPointData, whose rows it holds; in a single pass its
    // class info would be requested while that row type was still unregistered.
    for (const TagType* type : RecordTypes()) {
        // The returned info is not used here; the call is made for its effect on the shared cache.
        TagClassInfoCache::GetInstance().GetClassInfo(type);
    }
}

}  // namespace kx
