/*
 * Builds the table type descriptions of the AI and actor classes, tying a field name and property
 * type to each listed C++ member. Row classes are marked with ClassTag and category classes with
 * CategoryTag, and all four builders are given the type of DataRow as their base. The RecordTypes
 * list takes up only the two AI types.
 */
#include "tables/records/AIRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// The quoted names are separate from the C++ member names, so renaming a member leaves the table
// name as it was. A new member needs its own line here, or the description will not include it.
KX_TAG_ROW_DEFINE(KXAIBlockPointData,
                  TagTypeBuilder<KXAIBlockPointData>("KXAIBlockPointData", DataRow::StaticType())
                      .ClassTag("AIBlockPointData")
                      .Field(P::Int, "Point", &KXAIBlockPointData::Point)
                      .Enum("PointType", &KXAIBlockPointData::PointType)
                      .Enum("VezidErereBlockType", &KXAIBlockPointData::VezidErereBlockType)
                      .Enum("BlockTypeExt", &KXAIBlockPointData::BlockTypeExt)
                      .Enum("BlockPropType", &KXAIBlockPointData::BlockPropType)
                      .Enum("CellTypeype", &KXAIBlockPointData::CellType)
                      .Field(P::Int, "Value01", &KXAIBlockPointData::Value01))

KX_TAG_ROW_DEFINE(KXAICategory, TagTypeBuilder<KXAICategory>("KXAICategory", DataRow::StaticType())
                                    .CategoryTag("AICategory")
                                    .Field(P::Float, "MissRate", &KXAICategory::MissRate)
                                    .Field(P::Int, "BestYLowPosPoint", &KXAICategory::BestYLowPosPoint)
                                    .Field(P::Int, "MissionAddBount", &KXAICategory::MissionAddBount)
                                    .RowList("AIBlockPointDataList", &KXAICategory::AIBlockPointDataList))

KX_TAG_ROW_DEFINE(KXActorData, TagTypeBuilder<KXActorData>("KXActorData", DataRow::StaticType())
                                   .ClassTag("ActorData")
                                   .Field(P::UniqueID, "UID", &KXActorData::UID)
                                   .Field(P::String, "Name", &KXActorData::Name))

KX_TAG_ROW_DEFINE(KXActorCategory, TagTypeBuilder<KXActorCategory>("KXActorCategory", DataRow::StaticType())
                                       .CategoryTag("ActorCategory")
                                       .Map("Datas", &KXActorCategory::Datas))

}  // namespace kx
