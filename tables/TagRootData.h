#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tables/DataCategory.h"
#include "tables/TagStringTable.h"
#include "tables/TagUID.h"

namespace kx {

// A loaded table set: its version, string table, categories in load order and category names.
class TagRootData {
public:
    explicit TagRootData(std::string name)
        : m_StringTable(std::make_unique<TagStringTable>()), m_Name(std::move(name)) {}

    bool Init(LanguageType language, bool editing, uint8_t categoryByte);
    void Release();

    DataCategory* FindCategory(std::string_view name) const;
    // False for none or a name present already.
    bool AddCategory(std::unique_ptr<DataCategory> category, bool bumpVersion);
    int32_t GetCategoryCount() const { return static_cast<int32_t>(m_Categories.size()); }
    DataCategory* GetCategoryAt(int32_t index) const;

    const std::string& Name() const { return m_Name; }
    TagVersion& Version() { return m_Version; }
    const TagVersion& Version() const { return m_Version; }
    TagStringTable* StringTable() const { return m_StringTable.get(); }
    std::vector<std::string>& CategoryNames() { return m_CategoryNames; }
    const std::vector<std::string>& CategoryNames() const { return m_CategoryNames; }

private:
    TagVersion m_Version;
    std::unique_ptr<TagStringTable> m_StringTable;
    std::vector<std::unique_ptr<DataCategory>> m_Categories;
    std::vector<std::string> m_CategoryNames;
    std::string m_Name;
};

}  // namespace kx
