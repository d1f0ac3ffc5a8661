#include "tables/records/FieldRecords.h"

#include "tables/TagTypeBuilder.h"

namespace kx {

using P = TagPropertyType;

KX_TAG_ROW_DEFINE(KXFieldData, TagTypeBuilder<KXFieldData>("KXFieldData", DataRow::StaticType())
                                   .ClassTag("FieldData")
                                   .Field(P::UniqueID, "UID", &KXFieldData::UID)
                                   .Translation("NameUID", &KXFieldData::NameUID, "Name")
                                   .Field(P::Int, "Level", &KXFieldData::Level)
                                   .Field(P::Bool, "UseRandomMode", &KXFieldData::UseRandomMode)
                                   .Field(P::UInt, "StageMapUID", &KXFieldData::StageMapUID)
                                   .Unstored("Name", &KXFieldData::Name))

KX_TAG_ROW_DEFINE(KXFieldListData, TagTypeBuilder<KXFieldListData>("KXFieldListData", DataRow::StaticType())
                                       .ClassTag("FieldListData")
                                       .RowList("FieldList", &KXFieldListData::FieldList))

KX_TAG_ROW_DEFINE(KXFieldCategory, TagTypeBuilder<KXFieldCategory>("KXFieldCategory", DataRow::StaticType())
                                       .CategoryTag("FieldCategory")
                                       .RowList("Datas", &KXFieldCategory::Datas))

const std::vector<std::unique_ptr<KXFieldData>>* KXFieldCategory::GetFieldList(FieldListKind kind) const {
    auto index = static_cast<int32_t>(kind);
    if (index < 0 || static_cast<size_t>(index) >= Datas.size() || !Datas[static_cast<size_t>(index)]) {
        return nullptr;
    }
    return &Datas[static_cast<size_t>(index)]->FieldList;
}

KXFieldData* KXFieldCategory::GetFieldByLevel(FieldListKind kind, int32_t level) const {
    const auto* list = GetFieldList(kind);
    if (list == nullptr) {
        return nullptr;
    }
    int64_t index = static_cast<int64_t>(level) - 1;
    if (index < 0 || static_cast<size_t>(index) >= list->size()) {
        return nullptr;
    }
    KXFieldData* row = (*list)[static_cast<size_t>(index)].get();
    return row != nullptr && row->Level == level ? row : nullptr;
}

}  // namespace kx
