#include "tables/TagStringEntry.h"

#include "tables/TagStringTable.h"

namespace kx {

TagStringEntryMulti::TagStringEntryMulti(TableLanguage current)
    : TagStringEntry(TagStringMode::EditorTranslate), m_Language(current) {
    for (int32_t i = 0; i < kTableLanguageCount; ++i) {
        m_Texts.emplace_back(static_cast<TableLanguage>(i), std::string());
    }
}

std::optional<std::string> TagStringEntryMulti::GetText() const {
    for (const auto& [language, text] : m_Texts) {
        if (language == m_Language) {
            return text;
        }
    }
    return std::string(TagStringTable::EmptyText);
}

const std::string& TagStringEntryMulti::GetTextFor(TableLanguage language) {
    for (auto& [l, text] : m_Texts) {
        if (l == language) {
            return text;
        }
    }
    m_Texts.emplace_back(language, std::string());
    return m_Texts.back().second;
}

void TagStringEntryMulti::SetTextFor(TableLanguage language, const std::string& text) {
    for (auto& [l, t] : m_Texts) {
        if (l == language) {
            t = text;
            return;
        }
    }
    m_Texts.emplace_back(language, text);
}

std::string TagStringEntryMulti::GetKeyText() const {
    for (const auto& [language, text] : m_Texts) {
        if (language == TagStringTable::KeyLanguage) {
            return text;
        }
    }
    return std::string(TagStringTable::EmptyText);
}

}  // namespace kx
