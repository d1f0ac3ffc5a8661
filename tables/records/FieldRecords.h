#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/records/TableEnums.h"

namespace kx {

class KXFieldData : public DataRow {
    KX_TAG_ROW()
public:
    uint32_t UID = 0;
    uint32_t NameUID = 0;
    int32_t Level = 0;
    bool UseRandomMode = false;
    uint32_t StageMapUID = 0;
    std::string Name;
};

class KXFieldListData : public DataRow {
    KX_TAG_ROW()
public:
    std::vector<std::unique_ptr<KXFieldData>> FieldList;
};

class KXFieldCategory : public DataCategory {
    KX_TAG_ROW()
public:
    KXFieldCategory() = default;
    explicit KXFieldCategory(std::string name) : DataCategory(std::move(name)) {}

    // The field list of a kind; none for a kind without entry.
    const std::vector<std::unique_ptr<KXFieldData>>* GetFieldList(FieldListKind kind) const;
    // The row at index level - 1 when its Level is that level; none otherwise.
    KXFieldData* GetFieldByLevel(FieldListKind kind, int32_t level) const;

    std::vector<std::unique_ptr<KXFieldListData>> Datas;
};

}  // namespace kx
