/*
 * Binds the loading rows and their category to TagTypeBuilder, pairing a name string with a member
 * pointer and the kind of value it holds. The types nest: the category binds a map of groups, a
 * group binds its list of KXLoadingData rows, and the category also binds a separate list of
 * default descriptions. The name strings are plain literals, independent of the C++ member names,
 * so renaming a member does not change the name it is bound under.
 */
#include "tables/records/LoadingRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// LoadingDescriptionUID is bound as a translation whose last argument names "LoadingDescription",
// the text member bound with Unstored further down. The link between the two is a string, which
// the compiler cannot check, so a new spelling has to be put in both places. The start and end
// level lists are bound as two independent value lists, so code that walks them together cannot
// take equal lengths from this binding.
KX_TAG_ROW_DEFINE(KXLoadingData,
                  TagTypeBuilder<KXLoadingData>("KXLoadingData", DataRow::StaticType())
                      .ClassTag("LoadingData")
                      .Field(P::UInt, "TargetStageID", &KXLoadingData::TargetStageID)
                      .ValueList("RangeStartStageLevelList", &KXLoadingData::RangeStartStageLevelList)
                      .ValueList("RangeEndStageLevelList", &KXLoadingData::RangeEndStageLevelList)
                      .Translation("LoadingDescriptionUID", &KXLoadingData::LoadingDescriptionUID,
                                   "LoadingDescription")
                      .Field(P::Prefab, "LoadingPrefab", &KXLoadingData::LoadingPrefab)
                      .Field(P::Bool, "IsCashShopLoading", &KXLoadingData::IsCashShopLoading)
                      .Unstored("LoadingDescription", &KXLoadingData::LoadingDescription))

KX_TAG_ROW_DEFINE(KXLoadingGroupData,
                  TagTypeBuilder<KXLoadingGroupData>("KXLoadingGroupData", DataRow::StaticType())
                      .ClassTag("LoadingGroupData")
                      .Field(P::String, "Name", &KXLoadingGroupData::Name)
                      .RowList("LoadingDataList", &KXLoadingGroupData::LoadingDataList))

KX_TAG_ROW_DEFINE(KXLoadingDescriptionData,
                  TagTypeBuilder<KXLoadingDescriptionData>("KXLoadingDescriptionData", DataRow::StaticType())
                      .ClassTag("LoadingDescriptionData")
                      .Translation("LoadingDescriptionUID", &KXLoadingDescriptionData::LoadingDescriptionUID,
                                   "LoadingDescription")
                      .Unstored("LoadingDescription", &KXLoadingDescriptionData::LoadingDescription))

KX_TAG_ROW_DEFINE(KXLoadingCategory,
                  TagTypeBuilder<KXLoadingCategory>("KXLoadingCategory", DataRow::StaticType())
                      .CategoryTag("LoadingCategory")
                      .Map("Datas", &KXLoadingCategory::Datas)
                      .RowList("DeafultDescriptionList", &KXLoadingCategory::DefaultDescriptionList))

}  // namespace kx
