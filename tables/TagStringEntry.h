#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/env/AppKinds.h"
#include "tables/TagTextArena.h"

namespace kx {

enum class TagStringMode : int32_t { Single = 0, EditorTranslate = 1 };

class TagStringEntry {
public:
    explicit TagStringEntry(TagStringMode mode) : m_Mode(mode) {}
    virtual ~TagStringEntry() = default;
    TagStringMode Mode() const { return m_Mode; }
    // None when the entry holds no text in its language.
    std::optional<std::string> GetText() const {
        const std::optional<std::string_view> text = TextView();
        return text ? std::optional<std::string>(*text) : std::nullopt;
    }
    // The same without a copy; valid until the entry or its table changes.
    virtual std::optional<std::string_view> TextView() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void Clear() = 0;

private:
    TagStringMode m_Mode;
};

// The run-time entry: the text of the current language only, and whether the English text is empty too.
// An empty text is a text only where the English one is empty as well (a date's day has no English
// suffix); anywhere else it is a translation that is missing, and answers none. The text itself is a
// view of its table's arena, where the table's texts lie side by side.
class TagStringEntrySingle : public TagStringEntry {
public:
    explicit TagStringEntrySingle(TagTextArena& arena)
        : TagStringEntry(TagStringMode::Single), m_Arena(&arena) {}
    std::optional<std::string_view> TextView() const override {
        if (!m_HasText || (m_Text.empty() && !m_KeyTextEmpty)) {
            return std::nullopt;
        }
        return m_Text;
    }
    void SetText(const std::string& text) override { AssignKept(m_Arena->Keep(text)); }
    // A text kept in the table's arena already.
    void AssignKept(std::string_view kept) {
        m_Text = kept;
        m_HasText = true;
    }
    void NoteKeyText(std::string_view keyText) { m_KeyTextEmpty = keyText.empty(); }
    void Clear() override { AssignKept({}); }

private:
    TagTextArena* m_Arena;
    std::string_view m_Text;
    bool m_HasText = false;
    bool m_KeyTextEmpty = false;
};

// The editing entry: a text per language, in insertion order.
class TagStringEntryMulti : public TagStringEntry {
public:
    explicit TagStringEntryMulti(LanguageType current);
    std::optional<std::string_view> TextView() const override;
    void SetText(const std::string& text) override { SetTextFor(m_Language, text); }
    void Clear() override { m_Texts.clear(); }

    const std::string& GetTextFor(LanguageType language);
    void SetTextFor(LanguageType language, const std::string& text);
    int32_t LanguageCount() const { return static_cast<int32_t>(m_Texts.size()); }
    std::string GetKeyText() const;
    const std::vector<std::pair<LanguageType, std::string>>& GetTexts() const { return m_Texts; }
    void SetLanguage(LanguageType language) { m_Language = language; }

    uint32_t UID = 0;

private:
    std::vector<std::pair<LanguageType, std::string>> m_Texts;
    LanguageType m_Language;
};

}  // namespace kx
