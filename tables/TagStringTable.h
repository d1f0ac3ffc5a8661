#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/env/AppKinds.h"
#include "foundation/text/ITranslationTable.h"
#include "tables/ByteReader.h"
#include "tables/ByteWriter.h"
#include "tables/TagIdIndex.h"
#include "tables/TagStringEntry.h"
#include "tables/TagTextArena.h"

namespace kx {

// The translation texts of a table set by translation id. At run time one text per id in the current
// language; in editing mode all languages, new ids and both file forms.
class TagStringTable : public ITranslationTable {
public:
    static constexpr const char* EmptyText = "[EmptyString]";
    static constexpr LanguageType KeyLanguage = LanguageType::ENG;
    static constexpr uint32_t NoId = 0xFFFFFFFF;

    TagStringTable() = default;
    // Its entries view texts in its own arena.
    TagStringTable(const TagStringTable&) = delete;
    TagStringTable& operator=(const TagStringTable&) = delete;

    bool Init(LanguageType language, bool editing, uint8_t categoryByte);
    void Release();

    // EmptyText for an id without entry; none for an entry without text in the current language (at run
    // time also an empty text where the English one is not empty).
    std::optional<std::string> GetText(uint32_t uid) const override;
    // The same without a copy; valid until the table changes.
    std::optional<std::string_view> FindText(uint32_t uid) const;
    // At run time the entry is valid until the next one is added.
    TagStringEntry& GetOrAddEntry(uint32_t uid);
    bool Contains(uint32_t uid) const { return m_Index.Find(uid) != m_Index.kNone; }
    int32_t Count() const { return static_cast<int32_t>(m_Editing ? m_Entries.size() : m_Singles.size()); }
    LanguageType GetLanguage() const { return m_Language; }
    // The all-language entries of editing mode, in order; none at run time.
    const std::vector<std::pair<uint32_t, std::unique_ptr<TagStringEntry>>>& Entries() const {
        return m_Entries;
    }
    void SetLanguage(LanguageType language);
    bool IsEditing() const { return m_Editing; }

    void SetText(uint32_t uid, const std::string& text);
    void SetText(LanguageType language, uint32_t uid, const std::string& text);
    void RemoveEntry(uint32_t uid);
    // Throws std::logic_error("Is Not EditorMode") outside editing mode.
    uint32_t CreateUID();
    uint32_t AddText(const std::string& text);
    uint32_t AddText(LanguageType language, const std::string& keyText, const std::string& text);
    TagStringEntry* GetEntryByText(const std::string& text);

    bool ReadBinary(ByteReader& reader);
    bool WriteBinary(ByteWriter& writer) const;
    // False for a malformed text form, keeping what was entered before the fault; TagFormatError for an
    // id that does not fit 32 bits or an unclosed quote.
    bool ParseText(const std::string& text, const std::string& fileName = {});
    std::string ToText();

    uint32_t HeaderWord() const { return m_HeaderWord; }

private:
    TagStringEntry* Find(uint32_t uid) const;
    std::unique_ptr<TagStringEntry> NewEntry() const;
    void Enter(uint32_t uid, std::unique_ptr<TagStringEntry> entry);
    void NoteIndex(uint32_t uid);

    // Editing mode: entries of their own, which the tool adds, changes and removes.
    std::vector<std::pair<uint32_t, std::unique_ptr<TagStringEntry>>> m_Entries;
    // Run time: one entry per id side by side, each viewing its text in the arena.
    std::vector<TagStringEntrySingle> m_Singles;
    TagTextArena m_Arena;
    // Id to position in the mode's entries.
    TagIdIndex<uint32_t> m_Index;
    std::unordered_map<std::string, uint32_t> m_TextIds;
    std::map<uint8_t, uint32_t> m_HighestIndex;
    LanguageType m_Language = LanguageType::KOR;
    bool m_Editing = false;
    uint8_t m_CategoryByte = 0;
    uint32_t m_HeaderWord = 0;
};

}  // namespace kx
