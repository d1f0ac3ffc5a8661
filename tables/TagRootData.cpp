#include "tables/TagRootData.h"

#include <algorithm>

#include "tables/TagNames.h"

namespace kx {

bool TagRootData::Init(LanguageType language, bool editing, uint8_t categoryByte) {
    Release();
    if (!m_StringTable) {
        m_StringTable = std::make_unique<TagStringTable>();
    }
    return m_StringTable->Init(language, editing, categoryByte);
}

void TagRootData::Release() {
    if (m_StringTable) {
        m_StringTable->Release();
    }
    for (auto& category : m_Categories) {
        category->Release();
    }
    m_Categories.clear();
}

DataCategory* TagRootData::FindCategory(std::string_view name) const {
    for (const auto& category : m_Categories) {
        if (SameName(category->Name, name)) {
            return category.get();
        }
    }
    return nullptr;
}

bool TagRootData::AddCategory(std::unique_ptr<DataCategory> category, bool bumpVersion) {
    if (!category || FindCategory(category->Name) != nullptr) {
        return false;
    }
    if (std::none_of(m_CategoryNames.begin(), m_CategoryNames.end(),
                     [&](const std::string& known) { return SameName(known, category->Name); })) {
        m_CategoryNames.push_back(category->Name);
    }
    m_Categories.push_back(std::move(category));
    if (bumpVersion) {
        m_Version.IncrementMinor();
    }
    return true;
}

DataCategory* TagRootData::GetCategoryAt(int32_t index) const {
    if (index < 0 || index >= GetCategoryCount()) {
        return nullptr;
    }
    return m_Categories[static_cast<size_t>(index)].get();
}

}  // namespace kx
