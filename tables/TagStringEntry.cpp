#include "tables/TagStringEntry.h"

#include "tables/TagStringTable.h"

namespace kx {

TagStringEntryMulti::TagStringEntryMulti(LanguageType current)
    : TagStringEntry(TagStringMode::EditorTranslate), m_Language(current) {
    for (int32_t i = 0; i < static_cast<int32_t>(LanguageType::Max_Count); ++i) {
        m_Texts.emplace_back(static_cast<LanguageType>(i), std::string());
    }
}

std::optional<std::string_view> TagStringEntryMulti::TextView() const {
    for (const auto& [language, text] : m_Texts) {
        if (language == m_Language) {
            return text;
        }
    }
    return TagStringTable::EmptyText;
}

const std::string& TagStringEntryMulti::GetTextFor(LanguageType language) {
    for (auto& [l, text] : m_Texts) {
        if (l == language) {
            return text;
        }
    }
    m_Texts.emplace_back(language, std::string());
    return m_Texts.back().second;
}

void TagStringEntryMulti::SetTextFor(LanguageType language, const std::string& text) {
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
