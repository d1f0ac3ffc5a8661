/*
 * Describes the tutorial rows to the tag system and exports each tutorial to its own binary file.
 * The builders form a tree: a category lists tutorials, a tutorial holds a start condition,
 * rewards and sequences, and a sequence holds its operator, indicator, prefabs and focus blocks.
 * Export starts at KXTutorialCategory::SaveBinaryDataAll, which empties the output folder, sets up
 * one writer and hands it to each non-null row. Saving is destructive in memory: a row drops its
 * sequences once its file is written, so anything that needs them must run before the export.
 */
#include "tables/records/TutorialRecords.h"

#include "tables/ByteWriter.h"
#include "tables/ITableFileSource.h"
#include "tables/TagBinaryWriter.h"
#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

// Each builder call ties a column name to a member, and these rules apply to the definitions below
// as well. The column string is separate from the C++ name, so renaming a member does not rename
// the column. The P:: kind is given by hand and has to suit the member: here all four values are
// UInt, while Value2 of the start reward is Int. ClassTag drops the KX prefix of the type name.
// Translation takes a third argument naming the text column it belongs to, so "DialogUID" must
// follow any rename of "Dialog".
KX_TAG_ROW_DEFINE(KXTutorialStartConditionData,
                  TagTypeBuilder<KXTutorialStartConditionData>("KXTutorialStartConditionData",
                                                               DataRow::StaticType())
                      .ClassTag("TutorialStartConditionData")
                      .Enum("TutorialStartConditionType",
                            &KXTutorialStartConditionData::TutorialStartConditionType)
                      .Field(P::UInt, "Value1", &KXTutorialStartConditionData::Value1)
                      .Field(P::UInt, "Value2", &KXTutorialStartConditionData::Value2)
                      .Field(P::UInt, "Value3", &KXTutorialStartConditionData::Value3)
                      .Field(P::UInt, "Value4", &KXTutorialStartConditionData::Value4))

KX_TAG_ROW_DEFINE(KXTutorialStartRewardData,
                  TagTypeBuilder<KXTutorialStartRewardData>("KXTutorialStartRewardData",
                                                            DataRow::StaticType())
                      .ClassTag("TutorialStartRewardData")
                      .Enum("TutorialStartRewardType", &KXTutorialStartRewardData::TutorialStartRewardType)
                      .Field(P::UInt, "Value1", &KXTutorialStartRewardData::Value1)
                      .Field(P::Int, "Value2", &KXTutorialStartRewardData::Value2))

KX_TAG_ROW_DEFINE(
    KXTutorialSequenceOperatorData,
    TagTypeBuilder<KXTutorialSequenceOperatorData>("KXTutorialSequenceOperatorData", DataRow::StaticType())
        .ClassTag("TutorialSequenceOperatorData")
        .Field(P::Bool, "IsShow", &KXTutorialSequenceOperatorData::IsShow)
        .Field(P::Bool, "IsTextBox", &KXTutorialSequenceOperatorData::IsTextBox)
        .Enum("TextboxAnchorType", &KXTutorialSequenceOperatorData::TextboxAnchorType)
        .Field(P::Bool, "IsActiveCollider", &KXTutorialSequenceOperatorData::IsActiveCollider)
        .Field(P::Bool, "IsActiveColliderBG", &KXTutorialSequenceOperatorData::IsActiveColliderBG)
        .Field(P::String, "Dialog", &KXTutorialSequenceOperatorData::Dialog)
        .Translation("DialogUID", &KXTutorialSequenceOperatorData::DialogUID, "Dialog")
        .Field(P::Float, "LocalPositionX", &KXTutorialSequenceOperatorData::LocalPositionX)
        .Field(P::Float, "LocalPositionY", &KXTutorialSequenceOperatorData::LocalPositionY)
        .Enum("AppearType", &KXTutorialSequenceOperatorData::AppearType)
        .Enum("DisappearType", &KXTutorialSequenceOperatorData::DisappearType)
        .Field(P::Int, "BalloonEmptyHeight", &KXTutorialSequenceOperatorData::BalloonEmptyHeight))

KX_TAG_ROW_DEFINE(
    KXTutorialSequenceIndicatorData,
    TagTypeBuilder<KXTutorialSequenceIndicatorData>("KXTutorialSequenceIndicatorData", DataRow::StaticType())
        .ClassTag("TutorialSequenceIndicatorData")
        .Field(P::Bool, "IsShow", &KXTutorialSequenceIndicatorData::IsShow)
        .Field(P::Bool, "IsHideTexture", &KXTutorialSequenceIndicatorData::IsHideTexture)
        .Enum("ShapeType", &KXTutorialSequenceIndicatorData::ShapeType)
        .Field(P::Float, "CenterPositionX", &KXTutorialSequenceIndicatorData::CenterPositionX)
        .Field(P::Float, "CenterPositionY", &KXTutorialSequenceIndicatorData::CenterPositionY)
        .Field(P::Float, "TargetOffsetPositionX", &KXTutorialSequenceIndicatorData::TargetOffsetPositionX)
        .Field(P::Float, "TargetOffsetPositionY", &KXTutorialSequenceIndicatorData::TargetOffsetPositionY)
        .Field(P::Float, "SizeX", &KXTutorialSequenceIndicatorData::SizeX)
        .Field(P::Float, "SizeY", &KXTutorialSequenceIndicatorData::SizeY)
        .Field(P::Float, "ColliderSizeX", &KXTutorialSequenceIndicatorData::ColliderSizeX)
        .Field(P::Float, "ColliderSizeY", &KXTutorialSequenceIndicatorData::ColliderSizeY)
        .Field(P::String, "TargetName", &KXTutorialSequenceIndicatorData::TargetName)
        .Enum("AnchorType", &KXTutorialSequenceIndicatorData::AnchorType))

KX_TAG_ROW_DEFINE(KXTutorialSequencePrefabData,
                  TagTypeBuilder<KXTutorialSequencePrefabData>("KXTutorialSequencePrefabData",
                                                               DataRow::StaticType())
                      .ClassTag("TutorialSequencePrefabData")
                      .Field(P::String, "PrefabPath", &KXTutorialSequencePrefabData::PrefabPath)
                      .Field(P::Float, "LocalPositionX", &KXTutorialSequencePrefabData::LocalPositionX)
                      .Field(P::Float, "LocalPositionY", &KXTutorialSequencePrefabData::LocalPositionY)
                      .Field(P::Float, "LocalRotationZ", &KXTutorialSequencePrefabData::LocalRotationZ))

KX_TAG_ROW_DEFINE(KXTutorialSequenceTalkerData,
                  TagTypeBuilder<KXTutorialSequenceTalkerData>("KXTutorialSequenceTalkerData",
                                                               DataRow::StaticType())
                      .ClassTag("TutorialSequenceTalkerData")
                      .Field(P::UInt, "CharacterLinkID", &KXTutorialSequenceTalkerData::CharacterLinkID)
                      .Field(P::String, "Dialog", &KXTutorialSequenceTalkerData::Dialog)
                      .Translation("DialogUID", &KXTutorialSequenceTalkerData::DialogUID, "Dialog")
                      .Field(P::Int, "AdjustOffsetX", &KXTutorialSequenceTalkerData::AdjustOffsetX)
                      .Enum("LocationType", &KXTutorialSequenceTalkerData::LocationType)
                      .Enum("EmoticonType", &KXTutorialSequenceTalkerData::EmoticonType)
                      .Enum("AnimationType", &KXTutorialSequenceTalkerData::AnimationType)
                      .Enum("AppearType", &KXTutorialSequenceTalkerData::AppearType)
                      .Enum("DisappearType", &KXTutorialSequenceTalkerData::DisappearType)
                      .Enum("FocusType", &KXTutorialSequenceTalkerData::FocusType))

KX_TAG_ROW_DEFINE(KXTutorialFocusBlockData,
                  TagTypeBuilder<KXTutorialFocusBlockData>("KXTutorialFocusBlockData", DataRow::StaticType())
                      .ClassTag("TutorialFocusBlockData")
                      .Field(P::Int, "CoordX", &KXTutorialFocusBlockData::CoordX)
                      .Field(P::Int, "CoordY", &KXTutorialFocusBlockData::CoordY))

KX_TAG_ROW_DEFINE(KXTutorialSequenceData,
                  TagTypeBuilder<KXTutorialSequenceData>("KXTutorialSequenceData", DataRow::StaticType())
                      .ClassTag("TutorialSequenceData")
                      .Field(P::String, "Name", &KXTutorialSequenceData::Name)
                      .Enum("CompleteType", &KXTutorialSequenceData::CompleteType)
                      .Field(P::Int, "CompleteValue1", &KXTutorialSequenceData::CompleteValue1)
                      .Field(P::Int, "CompleteValue2", &KXTutorialSequenceData::CompleteValue2)
                      .Field(P::Float, "DelayShowTime", &KXTutorialSequenceData::DelayShowTime)
                      .Field(P::Float, "DelayHideTime", &KXTutorialSequenceData::DelayHideTime)
                      .Field(P::Float, "ForceShowingTimeSec", &KXTutorialSequenceData::ForceShowingTimeSec)
                      .Field(P::Float, "TimeScale", &KXTutorialSequenceData::TimeScale)
                      .Field(P::Float, "RestoreTimeScaleDelayTimeSec",
                             &KXTutorialSequenceData::RestoreTimeScaleDelayTimeSec)
                      .Class("OperatorData", &KXTutorialSequenceData::OperatorData)
                      .Class("IndicatorData", &KXTutorialSequenceData::IndicatorData)
                      .RowList("PrefabDataList", &KXTutorialSequenceData::PrefabDataList)
                      .Field(P::Bool, "IsSkipButtonHide", &KXTutorialSequenceData::IsSkipButtonHide)
                      .Field(P::Bool, "IsBalloonPrefabList", &KXTutorialSequenceData::IsBalloonPrefabList)
                      .Field(P::Bool, "IncHighPanelDepth", &KXTutorialSequenceData::IncHighPanelDepth)
                      .RowList("FocusBlockList", &KXTutorialSequenceData::FocusBlockList))

KX_TAG_ROW_DEFINE(KXTutorialData, TagTypeBuilder<KXTutorialData>("KXTutorialData", DataRow::StaticType())
                                      .ClassTag("TutorialData")
                                      .Field(P::UniqueID, "UID", &KXTutorialData::UID)
                                      .Field(P::String, "Name", &KXTutorialData::Name)
                                      .Enum("CompleteSendType", &KXTutorialData::CompleteSendType)
                                      .Class("StartConditionData", &KXTutorialData::StartConditionData)
                                      .RowList("StartRewardDataList", &KXTutorialData::StartRewardDataList)
                                      .RowList("SequenceDataList", &KXTutorialData::SequenceDataList))

KX_TAG_ROW_DEFINE(KXTutorialCategory,
                  TagTypeBuilder<KXTutorialCategory>("KXTutorialCategory", DataRow::StaticType())
                      .CategoryTag("TutorialCategory")
                      .RowList("Datas", &KXTutorialCategory::Datas))

KXTutorialData* KXTutorialCategory::GetDataByUID(uint32_t uid) const {
    // Linear scan in list order, so the cost grows with the number of tutorials, and the first row
    // wins if two share a UID.
    for (const auto& row : Datas) {
        // The null test must come first, because an empty slot would otherwise be dereferenced.
        // With UIDs 3, null, 7 and a request for 7, the first row fails the comparison, the second
        // is skipped and the third is returned.
        if (row && row->UID == uid) {
            // The category keeps ownership. The pointer is valid only while the row stays in
            // Datas, and it lets the caller modify the row even though this method is const.
            return row.get();
        }
    }
    // Reached for an empty list or an unknown UID, so callers have to test the result.
    return nullptr;
}

// Builds the path without the extension, which the save step appends itself; a caller that needs
// the full file name must do the same.
std::string KXTutorialData::BinaryFilePath(uint32_t uid) {
    // The parts are joined with no separator, so any slash has to be part of the constants. The
    // number is plain decimal without padding: UID 12 ends in "12". Two rows with the same UID get
    // the same path.
    return std::string(ms_FilePath) + ms_FileName + std::to_string(uid);
}

// Writes this one tutorial, then releases its sequences. Returns false with the row unchanged by
// this method's own clearing step if the sink refuses the data.
bool KXTutorialData::SaveBinaryDataAll(TagBinaryWriter& writer, ITableFileSink& sink) {
    // A new buffer per call keeps the bytes of one tutorial out of the next one's file, even
    // though the writer is shared.
    ByteWriter bytes;
    writer.WriteRecordFile(*this, bytes);
    if (!sink.Write(BinaryFilePath(UID) + ms_Ext, bytes.Bytes())) {
        return false;
    }
    // Must stay after the write, since the record is serialized from this list. From here on the
    // row in memory has no sequences, and saving it again would write a file without them.
    SequenceDataList.clear();
    return true;
}

// Acts on the whole tutorial folder, not on one row. Calling it between row saves would remove
// files that were just written.
bool KXTutorialData::DeleteBinaryDataAll(ITableFileSink& sink) {
    return sink.DeleteFolderFiles(ms_FilePath);
}

// Exports the whole category and stops at the first failure. By then the old files have been
// deleted and earlier rows have been written and emptied, so a retry needs the rows loaded again.
// An empty category still clears the folder and returns true.
bool KXTutorialCategory::SaveBinaryDataAll(ITableFileSink& sink, TagStringTable* strings) {
    // Deleting first means tutorials no longer in Datas leave no file behind; it has to precede
    // the loop, or it would take the new files with it.
    if (!KXTutorialData::DeleteBinaryDataAll(sink)) {
        return false;
    }
    TagBinaryWriter writer;
    // Set before the loop so that all rows are written against the same string table.
    writer.SetStringTable(strings);
    for (const auto& row : Datas) {
        // Null slots are skipped and do not count as failures; only a row that could not be saved
        // ends the export.
        if (row && !row->SaveBinaryDataAll(writer, sink)) {
            return false;
        }
    }
    return true;
}

}  // namespace kx
